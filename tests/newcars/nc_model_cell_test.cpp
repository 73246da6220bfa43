/*
 * Tests the helpers behind a cell of the new-vehicle model list. SplitNCDescription cuts a long
 * description in two and joins the parts with a fixed separator. RejoinNCDescription removes that
 * separator for display, and paintNCModelCell decides the lines, heading look, colours and offsets
 * used to draw the cell. A split result fed back to RejoinNCDescription must give the original
 * text, so the pair is checked together. Every test is table-driven, with SCOPED_TRACE naming the
 * failing case.
 */
#include "newcars/nc_model_cell.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

// This exact ten-character string is what the splitter must insert and what the rejoiner must take
// out.
const std::string kSep = ";         ";  // ";" and nine spaces

std::string repeat(char c, size_t n) {
    return std::string(n, c);
}

// For texts over 115 characters, the cut falls just after the last space at index 114 or lower.
// For example, 50 'a', a space and 65 'b' make 116 characters; the only space is at index 50, so
// the first part is 51 long. With no space at all, the cut comes after character 115.
TEST(SplitNCDescription, CutsAfterTheLastSpaceUpToCharacter115) {
    const struct {
        const char* name;
        std::string description;
        size_t firstPartLength;  // 0: stored unchanged
    } cases[] = {
        {"exactly 115 characters stay whole", repeat('a', 50) + " " + repeat('b', 64), 0},
        {"short text stays whole", "A4 2.0 TFSI", 0},
        {"116 characters, cut after the last space", repeat('a', 50) + " " + repeat('b', 65), 51},
        {"character 115 is a space", repeat('a', 114) + " x", 115},
        {"space at 114, not 115: cut after 114", repeat('a', 113) + " " + repeat('b', 10), 114},
        {"a space after 115 does not count", repeat('a', 10) + " " + repeat('b', 110) + " c", 11},
        {"space at 116, none at 115: cut at the space before",
         repeat('a', 10) + " " + repeat('b', 104) + " " + repeat('c', 10), 11},
        {"no space at all: cut after 115", repeat('a', 200), 115},
        {"only space is the first character", " " + repeat('a', 130), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string cell = SplitNCDescription(c.description);
        // A zero length means the text must come back unchanged. The rejoin check is skipped for
        // these cases.
        if (c.firstPartLength == 0) {
            EXPECT_EQ(cell, c.description);
            continue;
        }
        EXPECT_EQ(cell, c.description.substr(0, c.firstPartLength) + kSep +
                            c.description.substr(c.firstPartLength));
        // The label shows the description whole again.
        EXPECT_EQ(RejoinNCDescription(cell), c.description);
    }
}

// Length is measured in bytes of the cp1251 string, where each Cyrillic letter is one byte, not
// two as in UTF-8.
TEST(SplitNCDescription, CyrillicTextCountsBytes) {
    // 115 cp1251 characters (230 bytes in UTF-8) stay whole; one more is cut at the space.
    const std::string word = cp(u8"Автобус");  // 7 characters
    std::string text;
    while (text.size() + 8 <= 115) text += word + " ";
    text += repeat('x', 115 - text.size());
    ASSERT_EQ(text.size(), 115u);
    EXPECT_EQ(SplitNCDescription(text), text);
    const std::string longer = text + "y";
    // At 116 bytes, the text must be cut just after that space at index 111.
    const size_t lastSpace = text.rfind(' ');
    EXPECT_EQ(SplitNCDescription(longer),
              longer.substr(0, lastSpace + 1) + kSep + longer.substr(lastSpace + 1));
}

// A semicolon followed by at least eight spaces is taken for the separator, and then ten
// characters are removed. Seven spaces leave the text alone. Only the first separator is removed.
TEST(RejoinNCDescription, RemovesTheSeparatorOnly) {
    const struct {
        const char* name;
        std::string cell;
        std::string shown;
    } cases[] = {
        {"plain text", "A4 2.0 TFSI", "A4 2.0 TFSI"},
        {"own semicolon stays", "E-2; 2 doors", "E-2; 2 doors"},
        {"semicolon with seven spaces stays", ";       x", ";       x"},
        {"separator removed", "first part " + kSep + "second", "first part second"},
        {"separator at the end", "abc" + kSep, "abc"},
        // Eight spaces are enough to be taken for the separator, and ten characters go.
        {"semicolon with eight spaces", "abc;        xyz", "abcyz"},
        {"first of two separators", "a" + kSep + "b" + kSep + "c", "ab" + kSep + "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RejoinNCDescription(c.cell), c.shown);
    }
}

// The first semicolon splits the text into two lines and is itself dropped. A "::" on the first
// line marks a heading, which is drawn bold; a "::" only on the second line does not. A trailing
// semicolon still gives an empty second line.
TEST(PaintNCModelCell, LinesAndHeadingLook) {
    const struct {
        const char* name;
        std::string text;
        std::string line1;
        bool hasLine2;
        std::string line2;
        bool heading;
    } cases[] = {
        {"plain", "A4 2.0 TFSI", "A4 2.0 TFSI", false, "", false},
        {"heading", cp(u8"Богдан::"), cp(u8"Богдан::"), false, "", true},
        {"heading with text after the marks", "Tourismo:: coaches", "Tourismo:: coaches", false, "",
         true},
        {"own semicolon", "E-2; 2 doors", "E-2", true, " 2 doors", false},
        {"split description", "first " + kSep + "second", "first ", true, "         second", false},
        {"marks on the second line only", "abc;def::", "abc", true, "def::", false},
        {"split at the first of two semicolons", "a;b;c", "a", true, "b;c", false},
        {"empty cell", "", "", false, "", false},
        {"trailing semicolon", "abc;", "abc", true, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NCModelCellPaint p = paintNCModelCell(c.text);
        EXPECT_EQ(p.line1, c.line1);
        EXPECT_EQ(p.hasLine2, c.hasLine2);
        EXPECT_EQ(p.line2, c.line2);
        EXPECT_EQ(p.heading, c.heading);
        EXPECT_EQ(p.addBold, c.heading);
        // A heading keeps its colours when selected; another cell is navy on the hint
        // background, in the selection's colours when selected.
        const NCModelCellPaint selected = paintNCModelCell(c.text, kNCModelFontCharHeight, true);
        if (c.heading) {
            for (const NCModelCellPaint& q : {p, selected}) {
                EXPECT_EQ(q.background, ShownColour(0xB9E3B9u));  // RGB(185, 227, 185)
                EXPECT_EQ(q.textColor, ShownColour(0x800000u));   // RGB(128, 0, 0)
            }
        } else {
            EXPECT_EQ(p.background, ShownColour(SchemeColour::HintBackground));
            EXPECT_EQ(p.textColor, ShownColour(0x000080u));
            EXPECT_EQ(selected.background, ShownColour(SchemeColour::Selection));
            EXPECT_EQ(selected.textColor, ShownColour(SchemeColour::SelectedText));
        }
        EXPECT_EQ(p.left, 0);
        EXPECT_EQ(p.line1Top, 2);
        EXPECT_EQ(p.line2Top, 14);  // 3 + the 11-pixel character height of the list's font
    }
    // With a character height of 16, the second line starts at 3 + 16 = 19.
    EXPECT_EQ(paintNCModelCell("a;b", 16).line2Top, 19);
}

}  // namespace
}  // namespace cenoskop
