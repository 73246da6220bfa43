// A QTableView over a widget-free Grid. Row 0 of a grid with a fixed row becomes the header;
// the view shows the grid's state and reports the user's clicks and keys, deciding nothing.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

#include "data/grid.h"

namespace cenoskop {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { FirstColumn = 0 };
    explicit GridModel(const Grid& grid, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void refresh();
    // The grid row shown in a view row.
    int gridRow(int viewRow) const { return viewRow + grid_.fixedRows(); }
    int viewRow(int gridRow) const { return gridRow - grid_.fixedRows(); }
    QColor textColor;  // invalid: the palette's

private:
    const Grid& grid_;
    int shownFixedRows_ = 0;
};

class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Grid& grid, const QString& objectName, QWidget* parent);
    GridModel* gridModel() const { return model_; }
    Grid& grid() const { return grid_; }

    // Shows the grid's current state: cells, header, widths, heights, selection, hint.
    void refresh();

    // The user selected a row (grid row) by mouse or keys.
    std::function<void(int gridRow)> onUserSelect;
    // Any key released while the view has the focus.
    std::function<void()> onKeyUp;
    // A character key pressed (Enter is '\r').
    std::function<void(char key)> onKeyPress;
    // The width of the view's client area changed.
    std::function<void(int width)> onResize;

    int textWidth(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    Grid& grid_;
    GridModel* model_;
    bool refreshing_ = false;
};

// A tool tip that shows `text` as plain text, never as markup.
QString plainToolTip(const QString& text);

}  // namespace cenoskop
