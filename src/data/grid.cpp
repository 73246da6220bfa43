/*
 * Stores cell texts in a jagged vector that grows only when non-empty text is written, independent
 * of the row and column counts. Reads outside the stored cells return one shared empty string. The
 * counts, fixed rows and selection are clamped against each other. Every selection change made
 * through a click or select method asks onSelectCell first, which may veto it, before onClick
 * runs.
 */
#include "grid.h"

#include <algorithm>

namespace cenoskop {

namespace {
// The shared empty string lives for the whole run, so references to it that cell() returns stay
// valid.
const std::string kEmpty;
}

// Both counts are at least 1. Widths and heights start from the member defaults of 64 and 24
// pixels.
Grid::Grid(int columns, int rows) : colCount_(std::max(columns, 1)), rowCount_(std::max(rows, 1)) {
    colWidths_.assign(colCount_, defaultColWidth_);
    rowHeights_.assign(rowCount_, defaultRowHeight_);
}

const std::string& Grid::cell(int column, int row) const {
    // The bound is the stored rows, not rowCount_, so a row inside the grid that was never written
    // reads "".
    if (row < 0 || column < 0 || row >= static_cast<int>(cells_.size())) return kEmpty;
    const auto& r = cells_[row];
    if (column >= static_cast<int>(r.size())) return kEmpty;
    return r[column];
}

void Grid::setCell(int column, int row, std::string text) {
    if (row < 0 || column < 0) return;
    if (row >= static_cast<int>(cells_.size())) {
        // An empty text beyond the stored cells stores nothing, since a missing cell already reads
        // "". Example: on an empty grid, setCell(3, 5, "a") stores 6 rows, the last with 4
        // columns, while setCell(3, 5, "") stores none.
        if (text.empty()) return;
        cells_.resize(row + 1);
    }
    auto& r = cells_[row];
    if (column >= static_cast<int>(r.size())) {
        if (text.empty()) return;
        r.resize(column + 1);
    }
    r[column] = std::move(text);
}

void Grid::clearCells() {
    // The strings are emptied, but the stored rows and columns keep their size.
    for (auto& r : cells_) {
        for (auto& c : r) c.clear();
    }
}

void Grid::setRowCount(int rows) {
    rowCount_ = std::max(rows, 1);
    // At least one row stays non-fixed. Example: setRowCount(1) with 1 fixed row leaves 0 fixed
    // rows and selects row 0.
    if (fixedRows_ >= rowCount_) fixedRows_ = rowCount_ - 1;
    if (row_ >= rowCount_) row_ = rowCount_ - 1;
    // New rows take the default height; existing rows keep theirs.
    rowHeights_.resize(rowCount_, defaultRowHeight_);
}

void Grid::setColCount(int columns) {
    colCount_ = std::max(columns, 1);
    colWidths_.resize(colCount_, defaultColWidth_);
    if (col_ >= colCount_) col_ = colCount_ - 1;
}

void Grid::setFixedRows(int rows) {
    fixedRows_ = std::clamp(rows, 0, rowCount_ - 1);
    if (row_ < fixedRows_) row_ = fixedRows_;
}

void Grid::selectRow(int row) {
    // Unlike clickRow, selecting the row already selected runs no reaction.
    if (row < 0 || row >= rowCount_ || row < fixedRows_ || row == row_) return;
    if (onSelectCell && !onSelectCell(col_, row)) return;
    row_ = row;
    if (onClick) onClick();
}

void Grid::clickRow(int row) {
    if (row < fixedRows_ || row >= rowCount_) return;
    if (row != row_) {
        if (onSelectCell && !onSelectCell(col_, row)) return;
        row_ = row;
    }
    if (onClick) onClick();
}

void Grid::clickCell(int column, int row) {
    if (column < 0 || column >= colCount_ || row < fixedRows_ || row >= rowCount_) return;
    if (column != col_ || row != row_) {
        if (onSelectCell && !onSelectCell(column, row)) return;
        col_ = column;
        row_ = row;
    }
    if (onClick) onClick();
}

void Grid::selectCell(int column, int row) {
    // When the cell is unchanged, nothing happens, not even onClick; otherwise clickCell applies
    // its range checks.
    if (column == col_ && row == row_) return;
    clickCell(column, row);
}

int Grid::colWidth(int column) const {
    // A column outside the grid reads as width 0, the same as a hidden column.
    return column >= 0 && column < colCount_ ? colWidths_[column] : 0;
}

void Grid::setColWidth(int column, int width) {
    if (column >= 0 && column < colCount_) colWidths_[column] = width;
}

void Grid::setDefaultColWidth(int width) {
    defaultColWidth_ = width;
    // Every column is reset, which discards widths set one by one.
    colWidths_.assign(colCount_, width);
}

int Grid::rowHeight(int row) const {
    return row >= 0 && row < rowCount_ ? rowHeights_[row] : 0;
}

void Grid::setRowHeight(int row, int height) {
    if (row >= 0 && row < rowCount_) rowHeights_[row] = height;
}

void Grid::setDefaultRowHeight(int height) {
    defaultRowHeight_ = height;
    rowHeights_.assign(rowCount_, height);
}

int Grid::headingHeight() const {
    if (fixedRows_ == 0) return 0;
    // The 2 extra pixels are added once for the heading, not per fixed row: one fixed row of 24
    // gives 26.
    int height = 2;
    for (int r = 0; r < fixedRows_; ++r) height += rowHeights_[r];
    return height;
}

void Grid::fitRowsTo(int room, int leastHeight) {
    // The heading is 2 pixels taller than its rows.
    const int frame = fixedRows_ > 0 ? 2 : 0;
    int height = defaultRowHeight_;
    // Integer division rounds down so the rows fit. Example: room 200, 10 rows and a heading: 2 +
    // 240 > 200, so each row gets 198 / 10 = 19, or leastHeight if larger. rowCount_ is at least
    // 1, and the default height itself is unchanged.
    if (frame + rowCount_ * defaultRowHeight_ > room) height = (room - frame) / rowCount_;
    rowHeights_.assign(rowCount_, std::max(height, leastHeight));
}

}  // namespace cenoskop
