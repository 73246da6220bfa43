// Windows-1251 text: the single-byte code page of every data file and screen text.
// The core keeps text as cp1251 bytes in std::string; UTF-8 appears only at the edges
// (source-code constants, the Qt view, JSON output).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cenoskop {

// Unicode code point of a cp1251 byte; 0xFFFD for the one unassigned byte (0x98).
char32_t cp1251ToUnicode(unsigned char byte);

// cp1251 byte for a code point, or nothing when the code page lacks the character.
std::optional<unsigned char> unicodeToCp1251(char32_t codePoint);

// cp1251 bytes to UTF-8 (the unassigned byte becomes U+FFFD).
std::string toUtf8(std::string_view cp1251);

// UTF-8 to cp1251; nothing when the text is not valid UTF-8 or holds a character cp1251 lacks.
std::optional<std::string> fromUtf8(std::string_view utf8);

// UTF-8 source constant to cp1251; the constant must be representable (checked, aborts if not).
std::string cp(std::u8string_view utf8);

// Upper case by the code page's rules for Latin and Cyrillic letters (ё→Ё, і→І, ґ→Ґ …).
char upperCp1251(char c);
std::string upperCase(std::string_view cp1251);

// Upper case of the Latin letters a–z only; every other byte stays.
std::string upperCaseAscii(std::string_view text);

// True when `text`, upper-cased, begins with `upperPrefix` (already upper-cased). The same as
// beginsWith(upperCase(text), upperPrefix) without building the upper-cased copy.
bool upperBeginsWith(std::string_view text, std::string_view upperPrefix);

// True when `text` begins with `prefix`, byte for byte.
inline bool beginsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace cenoskop
