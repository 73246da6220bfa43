/*
 * Scans a plain cp1251 record byte by byte and names the first byte that would break its data-file
 * line or its text line, with its position from 1.
 */
#include "record_text.h"

#include "crypt.h"

namespace cenoskop {

std::string recordTextFault(std::string_view plain) {
    for (size_t i = 0; i < plain.size(); ++i) {
        const auto byte = static_cast<unsigned char>(plain[i]);
        const auto at = [i] { return " at position " + std::to_string(i + 1); };
        switch (byte) {
            case 0:
                return "a NUL byte" + at();
            case '\n':
                return "a line feed" + at();
            case '\r':
                return "a carriage return" + at();
            case 0x1A:
                return "byte 0x1A (end of file)" + at();
            case 0x98:
                return "byte 0x98 (no character in cp1251)" + at();
            default:
                break;
        }
        // This check runs after the fixed bytes, so those get their own message. The cipher's
        // check receives the position counted from 1.
        if (cipherForbidsPlainByte(byte, i + 1))
            return "a character that cannot be enciphered" + at();
    }
    return {};
}

}  // namespace cenoskop
