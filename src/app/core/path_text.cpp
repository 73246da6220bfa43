#include "path_text.h"

#include "data/cp1251.h"

namespace cenoskop {

namespace {
// Length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}
}  // namespace

std::string pathText(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    const std::string utf8(u8.begin(), u8.end());
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t n =
            std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const auto one = fromUtf8(std::string_view(utf8).substr(i, n));
        if (one && one->size() == 1) {
            out += *one;
            i += n;
        } else {
            out += '?';
            i += one ? n : 1;
        }
    }
    return out;
}

std::string fileSystemName(const std::string& cp1251Name) {
    return toUtf8(cp1251Name);
}

std::string fileNameFor(std::string_view title) {
    std::string name;
    for (size_t i = 0; i < title.size(); ++i) {
        const char c = title[i];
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
