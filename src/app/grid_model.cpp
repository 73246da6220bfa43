/*
 * Keeps a copy of the grid's cells, both the raw text and the converted display string, and serves
 * it to Qt views as a flat table. When the grid has fixed rows, its row 0 feeds the horizontal
 * header, and view rows map to grid rows offset by fixedRows_. The copy is empty until the first
 * sync, and sync alone changes it. When the shape changes, sync resets the whole model; otherwise
 * it compares row by row and emits the narrowest signals. The views therefore read only the cached
 * rows, never the grid itself.
 */
#include "grid_model.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "qt/qt_text.h"

namespace cenoskop {

GridModel::GridModel(const Grid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      background_(QApplication::palette().color(QPalette::ToolTipBase)) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Indexes outside the copy read as empty rather than out of bounds.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns_) return {};
    switch (role) {
        case Qt::DisplayRole:
            return rows_[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())]
                .shown;
        case Qt::BackgroundRole:
            return background_;
        case Qt::ForegroundRole:
            if (textColor_.isValid()) return textColor_;
            return {};
        case Qt::CheckStateRole:
            if (checkState) {
                // The window's callback is asked with the grid row, not the view row; a cell for
                // which it returns nothing shows no box.
                if (const auto state = checkState(index.column(), gridRow(index.row())))
                    return *state ? Qt::Checked : Qt::Unchecked;
            }
            return {};
        default:
            return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // A cell is checkable whenever the callback returns a state, true or false; the value itself
    // matters only in data.
    if (index.isValid() && checkState && checkState(index.column(), gridRow(index.row())))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

void GridModel::checksChanged(int gridRow) {
    const int row = viewRow(gridRow);
    if (row < 0 || row >= rowCount()) return;
    // The whole row is repainted, since the callback may put boxes in any of its columns.
    emit dataChanged(index(row, 0), index(row, columns_ - 1), {Qt::CheckStateRole});
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // There is a header only when the grid has fixed rows.
    if (orientation != Qt::Horizontal || fixedRows_ == 0 || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= static_cast<int>(header_.size())) return {};
    return header_[static_cast<size_t>(section)].shown;
}

GridModel::Row GridModel::readRow(int gridRow) const {
    Row row(static_cast<size_t>(grid_.colCount()));
    for (int c = 0; c < grid_.colCount(); ++c) {
        const std::string& text = grid_.cell(c, gridRow);
        // The cp1251 text is kept beside its converted form, so sameRow can compare raw text
        // without converting again.
        row[static_cast<size_t>(c)] = {text, qs(text)};
    }
    return row;
}

bool GridModel::sameRow(const Row& row, int gridRow) const {
    for (size_t c = 0; c < row.size(); ++c) {
        if (row[c].text != grid_.cell(static_cast<int>(c), gridRow)) return false;
    }
    return true;
}

bool GridModel::sync() {
    const int fixed = grid_.fixedRows();
    const int count = grid_.rowCount() - fixed;
    // A change in the fixed-row count or in the column count changes every index, so no finer
    // signal would be correct.
    if (fixed != fixedRows_ || grid_.colCount() != columns_) {
        // The header row comes or goes, or the columns change: every row moves.
        beginResetModel();
        fixedRows_ = fixed;
        columns_ = grid_.colCount();
        header_ = fixed > 0 ? readRow(0) : Row{};
        rows_.clear();
        for (int r = 0; r < count; ++r) rows_.push_back(readRow(r + fixed));
        endResetModel();
        return true;
    }
    bool changed = false;
    if (fixedRows_ > 0 && !sameRow(header_, 0)) {
        header_ = readRow(0);
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        changed = true;
    }
    // Only rows present both before and after are compared. The changed ones are reported as one
    // span from the first to the last: if rows 2 and 7 changed, a single dataChanged covers 2 to
    // 7, unchanged rows between included.
    const int kept = std::min(count, rowCount());
    int first = -1;
    int last = -1;
    for (int r = 0; r < kept; ++r) {
        if (sameRow(rows_[static_cast<size_t>(r)], r + fixed)) continue;
        rows_[static_cast<size_t>(r)] = readRow(r + fixed);
        if (first < 0) first = r;
        last = r;
    }
    if (first >= 0) {
        emit dataChanged(index(first, 0), index(last, columns_ - 1), {Qt::DisplayRole});
        changed = true;
    }
    // Rows are then appended or cut only at the end: with 5 cached and 8 in the grid, rows 5 to 7
    // are inserted.
    if (count > rowCount()) {
        beginInsertRows({}, rowCount(), count - 1);
        for (int r = rowCount(); r < count; ++r) rows_.push_back(readRow(r + fixed));
        endInsertRows();
        changed = true;
    } else if (count < rowCount()) {
        // Going from 8 cached rows to 5 removes rows 5 to 7; the vector shrinks between the begin
        // and end calls, as the model protocol requires.
        beginRemoveRows({}, count, rowCount() - 1);
        rows_.resize(static_cast<size_t>(count));
        endRemoveRows();
        changed = true;
    }
    return changed;
}

}  // namespace cenoskop
