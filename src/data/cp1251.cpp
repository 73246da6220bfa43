/*
 * Converts between Windows-1251 bytes and Unicode, and upper-cases cp1251 text. Decoding indexes
 * kHigh by byte, and encoding searches the same table for a code point, so both directions agree.
 * fromUtf8 reads one sequence at a time through nextCodePoint and fails the whole text at the
 * first bad sequence or unmappable character. Upper-casing reads kUpper, which makeUpperTable
 * fills once.
 */
#include "cp1251.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace cenoskop {
namespace {

// Code points of the bytes 0x80–0xFF.
constexpr std::array<char32_t, 128> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Upper-case partner of every cp1251 byte, built once from the code page's letter pairs.
std::array<unsigned char, 256> makeUpperTable() {
    std::array<unsigned char, 256> t{};
    // Every byte starts as its own partner, so digits, punctuation and upper-case letters stay
    // unchanged; the lines below overwrite only the lower-case letters.
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) t[b] = static_cast<unsigned char>(b - 32);
    // The bytes 0xE0–0xFF sit exactly 32 above their upper-case forms; for example, 0xE0 maps to
    // 0xC0.
    for (int b = 0xE0; b <= 0xFF; ++b) t[b] = static_cast<unsigned char>(b - 32);  // а–я
    // Letters outside the two contiguous alphabets: ё і ї є ґ ў ј ѕ ђ ѓ љ њ ќ ћ џ.
    constexpr unsigned char pairs[][2] = {
        {0xB8, 0xA8}, {0xB3, 0xB2}, {0xBF, 0xAF}, {0xBA, 0xAA}, {0xB4, 0xA5},
        {0xA2, 0xA1}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0x90, 0x80}, {0x83, 0x81},
        {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F},
    };
    for (const auto& p : pairs) t[p[0]] = p[1];
    return t;
}

const std::array<unsigned char, 256> kUpper = makeUpperTable();

void appendUtf8(std::string& out, char32_t cp) {
    // Only the one-, two- and three-byte forms are written, because every value passed here is
    // below 0x80 or comes from kHigh, whose entries are all below 0x10000. For example, U+0410
    // gives 0xD0 0x90.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `pos`; nothing when it is malformed.
std::optional<char32_t> nextCodePoint(std::string_view s, size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++pos;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return std::nullopt;
    }
    // The last continuation byte sits at pos + extra, which must lie inside the string, so a
    // sequence cut off at the end fails.
    if (pos + extra >= s.size()) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, values past U+10FFFF and surrogates are rejected. For example, C0 80 decodes
    // to 0, which is below the two-byte minimum of 0x80.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += extra + 1;
    return cp;
}

}  // namespace

char32_t cp1251ToUnicode(unsigned char byte) {
    // Bytes below 0x80 are their own code point; the other bytes index kHigh from 0.
    return byte < 0x80 ? char32_t{byte} : kHigh[byte - 0x80];
}

std::optional<unsigned char> unicodeToCp1251(char32_t codePoint) {
    if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
    // This check comes first so that U+FFFD, which kHigh stores for the unassigned byte, is never
    // mapped back to a byte.
    if (codePoint == 0xFFFD) return std::nullopt;
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string toUtf8(std::string_view cp1251) {
    std::string out;
    // The reserve is only a starting capacity: each byte needs one to three UTF-8 bytes, and the
    // string grows past it as needed.
    out.reserve(cp1251.size() * 2);
    for (char c : cp1251) appendUtf8(out, cp1251ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> fromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t pos = 0;
    // Empty input gives an empty string rather than nothing, and any failure discards all the
    // output built so far.
    while (pos < utf8.size()) {
        const auto cp = nextCodePoint(utf8, pos);
        if (!cp) return std::nullopt;
        const auto byte = unicodeToCp1251(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string cp(std::u8string_view utf8) {
    auto r = fromUtf8(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
    if (!r) {
        std::fputs("cenoskop: a text constant has no cp1251 form\n", stderr);
        // A constant without a cp1251 form ends the process at once instead of returning a value.
        std::abort();
    }
    return *r;
}

char upperCp1251(char c) {
    return static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

std::string upperCase(std::string_view cp1251) {
    std::string out(cp1251);
    for (char& c : out) c = upperCp1251(c);
    return out;
}

bool upperBeginsWith(std::string_view text, std::string_view upperPrefix) {
    // An empty prefix always matches, and a text shorter than the prefix never does.
    if (text.size() < upperPrefix.size()) return false;
    for (size_t i = 0; i < upperPrefix.size(); ++i) {
        if (kUpper[static_cast<unsigned char>(text[i])] !=
            static_cast<unsigned char>(upperPrefix[i])) {
            return false;
        }
    }
    return true;
}

std::string upperCaseAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Cyrillic letters and every other byte outside a–z are left as they are.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    return out;
}

}  // namespace cenoskop
