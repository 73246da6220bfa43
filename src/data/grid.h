// The widget-free string grid that every list and table of the windows is made of: cell texts,
// row and column counts, fixed rows, the selected cell, sizes, hint and visibility. The Qt views
// show it; the form models and the tests read and write it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls.h"

namespace cenoskop {

class Grid {
  public:
    explicit Grid(int columns = 1, int rows = 1);

    // Cell text; "" outside the stored cells. Writing past the row count keeps the text for
    // when the row count grows, as a string grid does.
    const std::string& cell(int column, int row) const;
    void setCell(int column, int row, std::string text);
    // Empties every cell (sizes and selection stay).
    void clearCells();

    int rowCount() const { return rowCount_; }
    // Changes the row count; fixed rows and the selection shrink with it when they must.
    void setRowCount(int rows);
    int colCount() const { return colCount_; }
    void setColCount(int columns);

    int fixedRows() const { return fixedRows_; }
    // A grid keeps at least one scrollable row, so fixed rows stay below the row count. The
    // selection moves off the fixed rows without a click reaction.
    void setFixedRows(int rows);

    int selectedRow() const { return row_; }
    int selectedCol() const { return col_; }
    // Selects a row from code. When the row changes, the select-cell reaction is asked first
    // (it may refuse), then the click reaction runs, as after a click by the user.
    void selectRow(int row);
    // A click by the user on a row: the select-cell reaction when the row changes (it may
    // refuse, and then nothing more happens), then the click reaction, also when the row was
    // already selected. A fixed row or a row outside the grid is no place to click.
    void clickRow(int row);
    // The same for a grid that selects single cells: a click on a cell (the select-cell reaction
    // when the cell changes, then the click reaction) and a move of the current cell with the
    // keys (both reactions, only when the cell changes). The cell selected is the one shown.
    void clickCell(int column, int row);
    void selectCell(int column, int row);
    // Moves the selection without any reaction (used when rebuilding a grid).
    void setSelectionSilently(int row) { row_ = row; }

    // Reactions set by the form model that owns the grid.
    std::function<bool(int column, int row)> onSelectCell;
    std::function<void()> onClick;

    // Sizes in pixels.
    int colWidth(int column) const;
    void setColWidth(int column, int width);
    int defaultColWidth() const { return defaultColWidth_; }
    void setDefaultColWidth(int width);  // every column takes it
    int rowHeight(int row) const;
    void setRowHeight(int row, int height);
    int defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(int height);  // every row takes it

    // The height the fixed rows show in: one heading, 2 pixels taller than the fixed rows (0
    // without fixed rows).
    int headingHeight() const;
    // The rows share `room` pixels (the grid's height inside its frame, heading included):
    // each keeps the default height while all of them fit, otherwise all of them, the heading's
    // too, take the tallest height at which they do, but never less than `leastHeight`.
    void fitRowsTo(int room, int leastHeight);

    std::string hint;
    bool showHint = false;
    bool visible = true;

  private:
    int colCount_;
    int rowCount_;
    int fixedRows_ = 0;
    int row_ = 0;
    int col_ = 0;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    std::vector<std::vector<std::string>> cells_;  // [row][column]
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
};

}  // namespace cenoskop
