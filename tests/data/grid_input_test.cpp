/*
 * Checks that the copied text of the selected row joins, with tabs, the cells of columns whose
 * width is not zero, leaving out empty cells at the end but keeping empty ones between filled
 * cells.
 */
#include "data/grid_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cenoskop {
namespace {

TEST(GridInput, TheCopiedRowHoldsTheCellsOfColumnsWithAWidth) {
    Grid g(5, 3);
    const char* cells[] = {"2008", "9000", "8500", "", ""};
    for (int c = 0; c < 5; ++c) g.setCell(c, 1, cells[c]);
    g.setCell(2, 2, "x");
    g.selectRow(1);
    EXPECT_EQ(SelectedRowText(g), "2008\t9000\t8500") << "empty cells at the end are left out";
    g.setColWidth(1, 0);  // a key column the user does not see
    EXPECT_EQ(SelectedRowText(g), "2008\t8500");
    g.selectRow(2);
    EXPECT_EQ(SelectedRowText(g), "\tx") << "an empty cell inside the row keeps its place";
    // Row 2 then reads "", hidden, "x", "", "y", so the empty fourth cell now keeps its tab.
    g.setCell(4, 2, "y");
    EXPECT_EQ(SelectedRowText(g), "\tx\t\ty");
}

}  // namespace
}  // namespace cenoskop
