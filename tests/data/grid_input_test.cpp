#include "data/grid_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cenoskop {
namespace {

TEST(GridInput, AClickAlwaysClicksButAsksOnlyWhenTheRowChanges) {
    Grid g(2, 5);
    g.setFixedRows(1);
    std::vector<std::string> events;
    g.onSelectCell = [&](int, int row) {
        events.push_back("select " + std::to_string(row));
        return true;
    };
    g.onClick = [&] { events.push_back("click " + std::to_string(g.selectedRow())); };
    ClickRow(g, 1);  // the selected row: clicked again, not asked
    ClickRow(g, 2);
    ClickRow(g, 0);  // the fixed row and rows outside the grid are no place to click
    ClickRow(g, 5);
    ClickRow(g, -1);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "select 2", "click 2"}));

    events.clear();
    g.onSelectCell = [](int, int) { return false; };  // a refused move raises no click either
    ClickRow(g, 3);
    EXPECT_EQ(g.selectedRow(), 2);
    EXPECT_TRUE(events.empty());
}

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
    g.setCell(4, 2, "y");
    EXPECT_EQ(SelectedRowText(g), "\tx\t\ty");
}

}  // namespace
}  // namespace cenoskop
