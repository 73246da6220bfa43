/*
 * Checks the pure helpers behind the equipment-correction window, which need no real window or
 * font. compWindowLayout turns per-row column text widths and the screen size into column widths
 * and a window rectangle. TfCompFormShow measures the grid's text through the function it is given
 * and applies the widths to the grid. gCompDrawCell decides a cell's colours and frame.
 * gCompSelectCell and gCompColumnResized keep the hint and the column widths in step with the
 * selected cell.
 */
#include "equipment/comp_window.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

using Widths = std::vector<std::array<int, kCompColumns>>;

// Each column is its widest text plus 5. The width is the column sum plus 19, at most the screen
// width less 100, plus 22 for a scroll bar when the table is too tall; it is never below 300. For
// example, 420 + 19 gives 439, left at (1280 - 439) / 2 = 420. In the fifth case 1440 is capped to
// 924 and becomes 946 with the scroll bar, left at 39. A text width of 900 is held to 724, the
// screen less 300, before the 5 is added. Too tall gives height 688 at top 40.
TEST(CompWindowLayout, SizesColumnsAndWindowWithinTheScreen) {
    const struct {
        const char* name;
        Widths widths;
        int screenWidth, screenHeight;
        CompWindowLayout expected;
    } cases[] = {
        {"small table: 300 by 300, centred",
         {{100, 50, 40, 30}, {10, 10, 10, 10}, {0, 0, 0, 0}},
         1024,
         768,
         {{105, 55, 45, 35}, 362, 234, 300, 300}},
        {"between the bounds",
         Widths(20, {300, 100, 0, 0}),
         1280,
         1024,
         {{305, 105, 5, 5}, 420, 333, 439, 358}},
        {"too wide: screen width less 100",
         Widths(10, {600, 200, 100, 60}),
         1024,
         768,
         {{605, 205, 105, 65}, 50, 234, 924, 300}},
        {"column wider than the screen less 300, too tall: scroll-bar room",
         Widths(50, {900, 10, 10, 10}),
         1024,
         768,
         {{729, 15, 15, 15}, 104, 40, 815, 688}},
        {"too wide and too tall",
         Widths(60, {700, 700, 10, 10}),
         1024,
         768,
         {{705, 705, 15, 15}, 39, 40, 946, 688}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CompWindowLayout got = compWindowLayout(c.widths, c.screenWidth, c.screenHeight);
        EXPECT_EQ(got.colWidths, c.expected.colWidths);
        EXPECT_EQ(got.left, c.expected.left);
        EXPECT_EQ(got.top, c.expected.top);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
    }
}

// At ten pixels a character, "abcdef" gives 65 and "2010" gives 45, an empty column gets 5, and
// the fifth entry stays 0. The columns add up to 150, so the window is raised to the 300 minimum.
TEST(CompWindowLayout, MeasuresTheGridAndSetsItsColumns) {
    Grid gComp(4, 2);
    gComp.setCell(0, 0, "abcdef");
    gComp.setCell(0, 1, "ab");
    gComp.setCell(1, 1, "abc");
    gComp.setCell(3, 0, "2010");
    // Ten pixels a character.
    const CompWindowLayout got = TfCompFormShow(
        gComp, [](const std::string& t) { return static_cast<int>(t.size()) * 10; }, 1024, 768);
    EXPECT_EQ(got.colWidths, (std::array<int, 5>{65, 35, 5, 45, 0}));
    for (int c = 0; c < 4; ++c) EXPECT_EQ(gComp.colWidth(c), got.colWidths[c]);
    EXPECT_EQ(got.width, 300);
    EXPECT_EQ(got.height, 300);
}

// A row is painted as a heading only when its column 0 starts with the equipment-heading text. Row
// 3 carries that text only in column 1, so it is not a heading. Every column of a heading row gets
// the same colours.
TEST(GCompDrawCell, PaintsHeadingRowsBlueGreyWithYellowText) {
    Grid gComp(4, 4);
    gComp.setCell(0, 0, cp(u8"ABS"));
    gComp.setCell(0, 1, cp(u8"Дополнительное оборудование, устанавливаемое на Audi"));
    gComp.setCell(3, 1, "2010");
    gComp.setCell(0, 2, cp(u8"Дополнительное оборудование, устанавливаемое"));
    gComp.setCell(1, 3, cp(u8"Дополнительное оборудование, устанавливаемое"));  // not column 0
    const struct {
        int row;
        bool heading;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& c : cases) {
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE("row " + std::to_string(c.row) + ", column " + std::to_string(column));
            const CompCellLook look = gCompDrawCell(gComp, column, c.row);
            EXPECT_EQ(look.heading, c.heading);
            if (c.heading) {
                EXPECT_EQ(look.background, ShownColour(0x7F9DB9u));
                EXPECT_EQ(look.text, ShownColour(0xFFFF00u));
            } else {
                // The desktop's colours.
                EXPECT_EQ(look.background, ShownColour(SchemeColour::HintBackground));
                EXPECT_EQ(look.text, ShownColour(SchemeColour::WindowText));
            }
            EXPECT_FALSE(look.bold);
            EXPECT_EQ(look.textLeft, 2);
            EXPECT_EQ(look.textTop, 2);
        }
    }
    // The selected row has no colours of its own; a frame shows where the keys are.
    gComp.setSelectionSilently(1);
    // Selection adds only a frame. Once that frame is cleared, the selected heading row looks
    // exactly like the unselected one.
    CompCellLook selected = gCompDrawCell(gComp, 0, 1);
    EXPECT_TRUE(selected.framed);
    EXPECT_FALSE(gCompDrawCell(gComp, 0, 2).framed);
    selected.framed = false;
    EXPECT_EQ(selected, gCompDrawCell(gComp, 0, 2));
    // The top row, which holds the year, is drawn like an ordinary row.
    EXPECT_EQ(gCompDrawCell(gComp, 0, 0), gCompDrawCell(gComp, 0, 3));
}

// The hint always holds the cell's text, but it is shown only when the text is strictly wider than
// its column: 100 in a column of 100 is not cut.
TEST(GCompSelectCell, ShowsTheTextAsHintOnlyWhenItIsCut) {
    const struct {
        int textWidth;
        bool shown;
    } cases[] = {{99, false}, {100, false}, {101, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textWidth);
        Grid gComp(4, 2);
        gComp.setColWidth(2, 100);
        gComp.setCell(2, 1, "text");
        EXPECT_TRUE(gCompSelectCell(gComp, 2, 1, c.textWidth));
        EXPECT_EQ(gComp.hint, "text");
        EXPECT_EQ(gComp.showHint, c.shown);
        EXPECT_EQ(gComp.selectedRow(), 1);
    }
}

// The hint follows the cell within one row, and a dragged border changes what counts as cut.
TEST(GCompSelectCell, FollowsTheCellWithinARowAndTheColumnsWidth) {
    Grid gComp(4, 3);
    for (int c = 0; c < 4; ++c) gComp.setColWidth(c, 50);
    gComp.setCell(0, 0, "long item text");
    gComp.setCell(3, 0, "2010");
    // 20 fits in 50, so no hint is shown; 80 in column 0 does not fit, so it is.
    gCompSelectCell(gComp, 3, 0, 20);
    EXPECT_EQ(gComp.hint, "2010");
    EXPECT_FALSE(gComp.showHint);
    gCompSelectCell(gComp, 0, 0, 80);
    EXPECT_EQ(gComp.hint, "long item text");
    EXPECT_TRUE(gComp.showHint);
    EXPECT_EQ(gComp.selectedRow(), 0);

    // After the border is dragged to 90, the same 80-pixel text fits and the hint is hidden.
    gCompColumnResized(gComp, 0, 90);
    EXPECT_EQ(gComp.colWidth(0), 90);
    gCompSelectCell(gComp, 0, 0, 80);
    EXPECT_FALSE(gComp.showHint);
    // Indices outside 0 to 3 are ignored, and every other width stays 50.
    gCompColumnResized(gComp, 4, 10);  // no such column: nothing changes
    gCompColumnResized(gComp, -1, 10);
    for (int c = 1; c < 4; ++c) EXPECT_EQ(gComp.colWidth(c), 50);
}

}  // namespace
}  // namespace cenoskop
