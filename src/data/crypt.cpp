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
    UnCryptLine(stored, plain);
}

void UnCryptLine(std::string_view stored, std::string& plain) {
    const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(stored.size()) - 4;
    plain.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (stored.substr(0, 4) != DataLineTag()) throw ECryptError("UnCryptString failed");
    // Body positions 1, 2, 3 … take the odd and the even key in turn, so the bytes go in
    // pairs; plain pointers keep the loop free of per-byte checks, and the compiler vectorises it.
    const auto* in = reinterpret_cast<const unsigned char*>(stored.data()) + 4;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    const size_t size = plain.size();
    size_t i = 0;
    for (; i + 1 < size; i += 2) {
        out[i] = in[i] ^ kOddKey;
        out[i + 1] = in[i + 1] ^ kEvenKey;
    }
    if (i < size) out[i] = in[i] ^ kOddKey;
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
