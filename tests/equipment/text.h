// UTF-8 test texts against the cp1251 texts of the core.
#pragma once

#include <string>
#include <string_view>

#include "data/cp1251.h"

namespace cenoskop::testing {

// A u8 literal as a plain UTF-8 string, for readable comparisons and failure messages.
inline std::string utf8(std::u8string_view s) {
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

// cp1251 bytes shown as UTF-8.
inline std::string shown(std::string_view cp1251) {
    return toUtf8(cp1251);
}

}  // namespace cenoskop::testing
