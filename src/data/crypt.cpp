/*
 * Wraps and unwraps data lines. Each line is the plain tag followed by a body XORed byte by byte
 * with two alternating keys. UnCryptString and UnCryptLine decipher into a separate string, while
 * UnCryptInPlace overwrites the stored bytes. All three run decipherBody after the same tag check.
 */
#include "crypt.h"

#include "cp1251.h"
#include "errors.h"
#include "issue.h"
#include "ui_text.h"

namespace cenoskop {

const std::string& DataLineTag() {
    return IssueCipherTag();
}

namespace {
constexpr unsigned char keyFor(size_t position) {
    // Body position 1, the first byte after the tag, takes the odd key, and position 2 takes the
    // even key.
    return position % 2 == 1 ? kOddKey : kEvenKey;
}
}  // namespace

void UnCryptString(std::string stored, std::string& plain) {
    UnCryptLine(stored, plain);
}

namespace {

// Body positions 1, 2, 3 … take the odd and the even key in turn, so the bytes go in pairs;
// plain pointers keep the loop free of per-byte checks, and the compiler vectorises it.
// `in` may be `out`.
void decipherBody(const char* in, char* out, size_t size) {
    const auto* from = reinterpret_cast<const unsigned char*>(in);
    auto* to = reinterpret_cast<unsigned char*>(out);
    size_t i = 0;
    for (; i + 1 < size; i += 2) {
        to[i] = from[i] ^ kOddKey;
        to[i + 1] = from[i + 1] ^ kEvenKey;
    }
    // An odd-sized body leaves one last byte at an odd position, so that byte takes the odd key.
    if (i < size) to[i] = from[i] ^ kOddKey;
}

}  // namespace

void UnCryptLine(std::string_view stored, std::string& plain) {
    const std::string& tag = DataLineTag();
    const std::ptrdiff_t n =
        static_cast<std::ptrdiff_t>(stored.size()) - static_cast<std::ptrdiff_t>(tag.size());
    plain.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (stored.substr(0, tag.size()) != tag)
        throw ECryptError(uiText("Errors", "UnCryptString failed"));
    decipherBody(stored.data() + tag.size(), plain.data(), plain.size());
}

void UnCryptInPlace(char* line, size_t size) {
    const std::string& tag = DataLineTag();
    if (std::string_view(line, size).substr(0, tag.size()) != tag) {
        throw ECryptError(uiText("Errors", "UnCryptString failed"));
    }
    // Passing the tag check means size is at least the tag's length, so the subtraction cannot
    // wrap.
    decipherBody(line + tag.size(), line + tag.size(), size - tag.size());
}

std::string CryptString(std::string_view plain) {
    std::string out = DataLineTag();
    out.reserve(out.size() + plain.size());
    for (size_t p = 1; p <= plain.size(); ++p) {
        // For example, the plain byte "a" (0x61) at position 1 becomes 0x61 ^ 0x90 = 0xF1.
        out += static_cast<char>(static_cast<unsigned char>(plain[p - 1]) ^ keyFor(p));
    }
    return out;
}

bool cipherForbidsPlainByte(unsigned char byte, size_t position) {
    const unsigned char c = byte ^ keyFor(position);
    return c == '\r' || c == '\n' || c == 0x1A;
}

}  // namespace cenoskop
