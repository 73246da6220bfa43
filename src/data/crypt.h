// Data line decipherment. Every stored line is the tag ("ЦС60") in plain text followed by a
// body whose odd positions are XORed with one key byte and even positions with another.
#pragma once

#include <string>
#include <string_view>

namespace cenoskop {

// The key bytes, shared by the program and the packer. They are chosen so that no enciphered
// byte is CR, LF or 0x1A for any plain text byte except the three rare Serbian letters each key
// forbids at its positions (see cipherForbidsPlainByte).
inline constexpr unsigned char kOddKey = 0x90;
inline constexpr unsigned char kEvenKey = 0x95;

// The tag of this data lines, in cp1251: IssueCipherTag().
const std::string& DataLineTag();

// Deciphers one stored line into `plain`. Raises ECryptError "UnCryptString failed" when the
// line does not begin with the tag; `plain` has then been resized but not filled.
void UnCryptString(std::string stored, std::string& plain);

// UnCryptString for the loaders, without the copy of the stored line: the same plain text and
// the same error. `stored` must not view the text of `plain`.
void UnCryptLine(std::string_view stored, std::string& plain);

// UnCryptString where the stored line [line, line + size) lies: the same tag check and error,
// and the body deciphered in place, so that the plain text is the size − 4 bytes after the tag.
void UnCryptInPlace(char* line, size_t size);

// The reverse, for the packer: the tag followed by the enciphered plain text.
std::string CryptString(std::string_view plain);

// True when enciphering `byte` at body position `position` (from 1) would give CR, LF or 0x1A,
// which would break the line structure of a data file.
bool cipherForbidsPlainByte(unsigned char byte, size_t position);

}  // namespace cenoskop
