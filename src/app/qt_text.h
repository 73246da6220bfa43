// cp1251 text of the core to and from QString, at the view boundary only.
#pragma once

#include <QString>
#include <string>

#include "data/cp1251.h"

namespace cenoskop {

inline QString qs(const std::string& cp1251) {
    return QString::fromStdString(toUtf8(cp1251));
}

// A text typed by the user, in cp1251; characters the code page lacks become "?".
inline std::string fromQs(const QString& text) {
    std::string out;
    for (const char32_t c : text.toStdU32String()) {
        const auto b = unicodeToCp1251(c);
        out += b ? static_cast<char>(*b) : '?';
    }
    return out;
}

}  // namespace cenoskop
