/*
 * Turns a CP1251 name into the UTF-8 text used for file paths.
 */
#include "path_text.h"

#include "data/cp1251.h"

namespace cenoskop {

std::string fileSystemName(const std::string& cp1251Name) {
    return toUtf8(cp1251Name);
}

}  // namespace cenoskop
