#include "data/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

// A grid that selects single cells keeps the column chosen as well as the row.
TEST(Grid, ACellClickOrKeyMoveSelectsTheCellItself) {
    Grid g(2, 4);
    g.setFixedRows(1);
    std::vector<std::string> events;
    g.onSelectCell = [&](int column, int row) {
        events.push_back("select " + std::to_string(column) + "," + std::to_string(row));
        return true;
    };
    g.onClick = [&] {
        events.push_back("click " + std::to_string(g.selectedCol()) + "," +
                         std::to_string(g.selectedRow()));
    };
    g.clickCell(1, 1);   // another column of the selected row is another cell
    g.clickCell(1, 1);   // the selected cell: clicked again, not asked
    g.selectCell(1, 1);  // the keys moving nowhere raise nothing
    g.selectCell(0, 3);
    g.clickCell(2, 2);  // no such column, a fixed row, a row outside: no place to click
    g.clickCell(0, 0);
    g.clickCell(0, 4);
    g.selectCell(-1, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"select 1,1", "click 1,1", "click 1,1",
                                                "select 0,3", "click 0,3"}));
    EXPECT_EQ(g.selectedCol(), 0);
    EXPECT_EQ(g.selectedRow(), 3);

    // A refused move keeps the cell; a whole-row move keeps the column.
    g.onSelectCell = [](int, int) { return false; };
    g.clickCell(1, 2);
    EXPECT_EQ(std::pair(g.selectedCol(), g.selectedRow()), std::pair(0, 3));
    g.onSelectCell = nullptr;
    g.clickCell(1, 3);
    g.selectRow(2);
    EXPECT_EQ(std::pair(g.selectedCol(), g.selectedRow()), std::pair(1, 2));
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

// The rows share the room they are given: the default height while all of them fit, else all
// of them, the heading too, the tallest at which all do, never below the least height.
TEST(Grid, RowsFitTheirRoomDownToALeastHeight) {
    struct Case {
        const char* name;
        int rows;  // below the heading
        int room;
        int least;
        int height;
    };
    // A heading of one row shows 2 pixels taller than the row.
    const Case cases[] = {
        {"all fit at the default height", 5, 26 + 5 * 24, 13, 24},
        {"room to spare keeps the default", 5, 400, 13, 24},
        {"one pixel short: every row shrinks", 5, 26 + 5 * 24 - 1, 13, 23},
        {"shrunk to the most that fits", 32, 2 + 33 * 16 + 32, 13, 16},
        {"never below the least", 32, 300, 13, 13},
        {"a least above the default wins", 2, 400, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g(2, c.rows + 1);
        g.setFixedRows(1);
        g.fitRowsTo(c.room, c.least);
        EXPECT_EQ(g.headingHeight(), c.height + 2);
        for (int r = 0; r <= c.rows; ++r) EXPECT_EQ(g.rowHeight(r), c.height) << r;
        const bool fits = g.headingHeight() + c.rows * c.height <= c.room;
        EXPECT_TRUE(fits || c.height == c.least) << "rows too low for their room";
    }
    Grid plain(1, 3);  // no heading: every row shares the room
    EXPECT_EQ(plain.headingHeight(), 0);
    plain.fitRowsTo(3 * 20, 10);
    EXPECT_EQ(plain.rowHeight(0), 20);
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
