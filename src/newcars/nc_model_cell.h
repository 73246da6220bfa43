// The text rules of the new-vehicle model list: how a long description is stored in a cell in
// two parts, how the label gets it back whole, and how a cell is painted (which line goes where,
// and the look of group headings).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/controls.h"

namespace cenoskop {

// Descriptions longer than this many characters are stored in two parts.
inline constexpr size_t kNCDescriptionLineLength = 115;

// The separator between the two parts: ";" followed by nine spaces.
const std::string& NCSplitSeparator();

// The cell text of a description. Up to 115 characters it is the description itself. A longer
// one is cut after the 115th character when that is a space, else after the last space before
// it, or after the 115th character when there is no space at all; the parts are joined by the
// separator.
std::string SplitNCDescription(std::string_view description);

// The cell text as the model label shows it: where ";" and eight spaces occur, the ten
// characters of the separator starting at that ";" are removed; other texts stay as they are.
std::string RejoinNCDescription(std::string_view cellText);

// What the painter does with one cell of the model list.
struct NCModelCellPaint {
    std::string line1;      // the text before the first ";" (or the whole text)
    bool hasLine2 = false;  // whether the text holds a ";"
    std::string line2;      // the text after the first ";"
    bool heading = false;   // line 1 holds "::": a group heading
    // A heading's own colours, selected or not; other cells navy on the hint background, or in
    // the selection's colours when selected.
    ShownColour background = SchemeColour::HintBackground;
    ShownColour textColor = kNavy;
    bool addBold = false;  // bold is added to the list's font
    // Offsets from the cell rectangle's top-left corner, in pixels; the rectangle is filled
    // with the background first.
    int left = 0;
    int line1Top = 2;
    int line2Top = 0;  // 3 + the character height of the font
};

// Light green background and maroon text of a group heading.
inline constexpr uint32_t kNCHeadingBackground = 0xB9E3B9;  // RGB(185, 227, 185)
inline constexpr uint32_t kNCHeadingText = 0x800000;        // RGB(128, 0, 0)
// Character height of the model list's font (11 pixels), which puts line 2 14 pixels down.
inline constexpr int kNCModelFontCharHeight = 11;

NCModelCellPaint paintNCModelCell(std::string_view text,
                                  int fontCharHeight = kNCModelFontCharHeight,
                                  bool selected = false);

}  // namespace cenoskop
