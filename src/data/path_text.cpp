/*
 * Converts cp1251 names to UTF-8 for the file system, and turns titles into portable file names
 * byte by byte.
 */
#include "path_text.h"

#include "cp1251.h"

namespace cenoskop {

std::string fileSystemName(const std::string& cp1251Name) {
    return toUtf8(cp1251Name);
}

std::string fileNameFor(std::string_view title) {
    std::string name;
    for (size_t i = 0; i < title.size(); ++i) {
        const char c = title[i];
        // Only a colon before a blank becomes " -", so "A: B" gives "A - B"; any other colon
        // becomes "-".
        if (c == ':' && i + 1 < title.size() && title[i + 1] == ' ') {
            name += " -";
        } else if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) {
            name += '-';
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace cenoskop
