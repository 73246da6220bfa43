/*
 * Checks recordTextFault, which names the first byte of a plain record that either the stored or
 * the enciphered form cannot carry, with its position counted from 1; an empty result means the
 * record fits. Checks forEachTextLine too, which splits a text into lines.
 */
#include "data/record_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace cenoskop {
namespace {

// Positions count from 1: in "1#", NUL, tab, "#" the NUL is reported at position 3.
TEST(RecordTextFault, NamesTheFirstByteNeitherFormCarries) {
    const struct {
        const char* name;
        std::string plain;
        std::string fault;
    } cases[] = {
        {"a plain record", "1#101#A4 1.8 T MT#", ""},
        {"the empty record", "", ""},
        {"a tab is carried", "1#\t#", ""},
        // The program would show a record cut at its NUL.
        {"a NUL byte", std::string("1#\0\t#", 5), "a NUL byte at position 3"},
        {"a line feed", "A\nB#", "a line feed at position 2"},
        {"a carriage return", "AB\r", "a carriage return at position 3"},
        {"the end mark", "\x1A", "byte 0x1A (end of file) at position 1"},
        {"no character in cp1251", "AB\x98", "byte 0x98 (no character in cp1251) at position 3"},
        // 0x9A at an odd position enciphers to a line feed; at an even one it is carried.
        {"enciphers to LF", "\x9A", "a character that cannot be enciphered at position 1"},
        {"the same byte at an even position", "A\x9A", ""},
        {"only the first fault", "A\n\r", "a line feed at position 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recordTextFault(c.plain), c.fault);
    }
}

TEST(ForEachTextLine, NoByteEndsATextEarly) {
    std::vector<std::string> lines;
    // Only LF and CR LF end a line. A lone CR stays inside the line, 0x1A does not stop the text,
    // and "\n\n" yields an empty line.
    forEachTextLine(
        "a\x1A"
        "b\r\nc\rd\n\ne",
        [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_EQ(lines, (std::vector<std::string>{"a\x1A"
                                               "b",
                                               "c\rd", "", "e"}));
}

}  // namespace
}  // namespace cenoskop
