// The model between a widget-free Grid and the views that show it.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QVariant>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/grid.h"

namespace cenoskop {

// The grid's cells as the view last saw them. `sync` compares them with the grid and tells the
// views of each inserted, removed or changed row, so that only what changed is repainted and
// the views never read a half-rebuilt grid.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { FirstColumn = 0 };
    explicit GridModel(const Grid& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Catches up with the grid; true when anything shown changed.
    bool sync();
    // The grid row shown in a view row.
    int gridRow(int viewRow) const { return viewRow + fixedRows_; }
    int viewRow(int gridRow) const { return gridRow - fixedRows_; }
    void setTextColor(const QColor& color) { textColor_ = color; }
    // Cells that carry a check box: its state at (column, grid row), nothing for a cell without
    // one. The box is shown and read out (a screen reader names it checked or not); what turns
    // it over is the window's, never the view's own editing.
    std::function<std::optional<bool>(int column, int gridRow)> checkState;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The boxes of a grid row changed.
    void checksChanged(int gridRow);

  private:
    struct Cell {
        std::string text;  // cp1251, as in the grid
        QString shown;
    };
    using Row = std::vector<Cell>;
    Row readRow(int gridRow) const;
    bool sameRow(const Row& row, int gridRow) const;

    const Grid& grid_;
    int fixedRows_ = 0;
    int columns_ = 0;
    Row header_;
    std::vector<Row> rows_;
    QColor textColor_;  // invalid: the palette's
    QVariant background_;
};

}  // namespace cenoskop
