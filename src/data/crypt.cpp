#include "crypt.h"

#include "cp1251.h"
#include "errors.h"

namespace cenoskop {

const std::string& DataLineTag() {
    static const std::string tag = cp(u8"ЦС60");
    return tag;
}

namespace {
constexpr unsigned char keyFor(size_t position) { return position % 2 == 1 ? kOddKey : kEvenKey; }
}  // namespace

void UnCryptString(std::string stored, std::string& plain) {
    const std::string& tag = DataLineTag();
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(stored.size()) - 4;
    plain.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (stored.compare(0, 4, tag) != 0) throw ECryptError("UnCryptString failed");
    for (size_t p = 1; p <= plain.size(); ++p) {
        plain[p - 1] = static_cast<char>(static_cast<unsigned char>(stored[p + 3]) ^ keyFor(p));
    }
}

std::string CryptString(std::string_view plain) {
    std::string out = DataLineTag();
    out.reserve(4 + plain.size());
    for (size_t p = 1; p <= plain.size(); ++p) {
        out += static_cast<char>(static_cast<unsigned char>(plain[p - 1]) ^ keyFor(p));
    }
    return out;
}

bool cipherForbidsPlainByte(unsigned char byte, size_t position) {
    const unsigned char c = byte ^ keyFor(position);
    return c == '\r' || c == '\n' || c == 0x1A;
}

}  // namespace cenoskop
