#include "data/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cenoskop {
namespace {

TEST(Grid, SelectingFromCodeAsksThenClicksOnlyWhenTheRowChanges) {
    Grid g(2, 5);
    std::vector<std::string> events;
    g.onSelectCell = [&](int, int row) {
        events.push_back("select " + std::to_string(row));
        return true;
    };
    g.onClick = [&] { events.push_back("click " + std::to_string(g.selectedRow())); };
    g.selectRow(2);
    g.selectRow(2);
    g.clickRow(3);
    EXPECT_EQ(events, (std::vector<std::string>{"select 2", "click 2", "select 3", "click 3"}));

    g.onSelectCell = [](int, int) { return false; };  // a refused selection changes nothing
    g.selectRow(1);
    EXPECT_EQ(g.selectedRow(), 3);
}

TEST(Grid, AUserClickAlwaysClicksButAsksOnlyWhenTheRowChanges) {
    Grid g(2, 5);
    g.setFixedRows(1);
    std::vector<std::string> events;
    g.onSelectCell = [&](int, int row) {
        events.push_back("select " + std::to_string(row));
        return true;
    };
    g.onClick = [&] { events.push_back("click " + std::to_string(g.selectedRow())); };
    g.clickRow(1);  // the selected row: clicked again, not asked
    g.clickRow(2);
    g.clickRow(0);  // the fixed row and rows outside the grid are no place to click
    g.clickRow(5);
    g.clickRow(-1);
    EXPECT_EQ(events, (std::vector<std::string>{"click 1", "select 2", "click 2"}));

    events.clear();
    g.onSelectCell = [](int, int) { return false; };  // a refused move raises no click either
    g.clickRow(3);
    EXPECT_EQ(g.selectedRow(), 2);
    EXPECT_TRUE(events.empty());
}

TEST(Grid, FixedRowsStayBelowTheRowCountAndCannotBeSelected) {
    Grid g(1, 3);
    g.setFixedRows(1);
    EXPECT_EQ(g.selectedRow(), 1);  // moved off the fixed row
    g.selectRow(0);
    EXPECT_EQ(g.selectedRow(), 1);
    g.setRowCount(1);  // the caption row alone is not fixed
    EXPECT_EQ(g.fixedRows(), 0);
    EXPECT_EQ(g.selectedRow(), 0);
}

TEST(Grid, CellsOutsideTheStoredOnesReadEmpty) {
    Grid g(2, 2);
    g.setCell(1, 4, "x");  // beyond the row count, kept as a string grid keeps it
    EXPECT_EQ(g.cell(1, 4), "x");
    EXPECT_EQ(g.cell(0, 9), "");
    EXPECT_EQ(g.cell(-1, 0), "");
    g.clearCells();
    EXPECT_EQ(g.cell(1, 4), "");
}

// A label and a grid show their hint by the same rule: while the switch is on, and only then.
TEST(Grid, ALabelAndAGridShowTheirHintOnlyWhileItsSwitchIsOn) {
    const struct {
        const char* name;
        std::string hint;
        bool showHint;
        std::string_view shown;
    } cases[] = {
        {"switched on", "Volkswagen Transporter", true, "Volkswagen Transporter"},
        {"switched off", "Volkswagen Transporter", false, ""},
        {"on, without a hint", "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Label label;
        label.hint = c.hint;
        label.showHint = c.showHint;
        EXPECT_EQ(shownHint(label), c.shown);
        Grid grid(2);
        grid.hint = c.hint;
        grid.showHint = c.showHint;
        EXPECT_EQ(shownHint(grid), c.shown);
    }
}

}  // namespace
}  // namespace cenoskop
