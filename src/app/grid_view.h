// A QTableView over a widget-free Grid. Row 0 of a grid with a fixed row becomes the header;
// the view shows the grid's state and reports the user's clicks and keys, deciding nothing.
#pragma once

#include <QTableView>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/grid.h"
#include "grid_model.h"

namespace cenoskop {

class GridView : public QTableView {
    Q_OBJECT
  public:
    GridView(Grid& grid, const QString& objectName, QWidget* parent);
    GridModel* gridModel() const { return model_; }
    Grid& grid() const { return grid_; }

    // Shows the grid's current state: cells, header, widths, heights, selection, hint. Touches
    // only what changed.
    void refresh();

    // The user clicked a row (grid row), also the row already selected.
    std::function<void(int gridRow)> onUserClick;
    // The user clicked a cell (column, grid row), also the cell already current.
    std::function<void(int column, int gridRow)> onUserClickCell;
    // The user moved the selection to a row (grid row) with the keys.
    std::function<void(int gridRow)> onUserSelect;
    // The user moved the current cell (column, grid row) with the keys; set for a grid that
    // selects single cells, in place of `onUserSelect`.
    std::function<void(int column, int gridRow)> onUserSelectCell;
    // Any key released while the view has the focus.
    std::function<void()> onKeyUp;
    // A character key pressed (Enter is '\r').
    std::function<void(char key)> onKeyPress;
    // The view's width changed (the whole view, frame and scroll bar included).
    std::function<void(int width)> onResize;

    int textWidth(const QString& text) const;
    // The width a cell's text has in a column of the grid before it is cut.
    int textRoom(int column) const;
    // Typing a letter does not move the selection: only the keys the window wires act.
    void keyboardSearch(const QString&) override {}

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A press reports the row under the mouse and nothing else: the selection follows the
    // grid, so the view neither selects nor scrolls on its own during the press.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void currentCellChanged(const QModelIndex& current, const QModelIndex& previous);
    void refreshSizes();
    void refreshSelection(bool contentChanged);
    Grid& grid_;
    GridModel* model_;
    bool refreshing_ = false;
    std::string shownHint_;
    bool shownHintOn_ = false;
    // Keys pressed while the grid had the focus and not yet released.
    std::set<int> pressedHere_;
};

// A tool tip that shows `text` as plain text, never as markup, on one line where the line fits
// the screen.
QString plainToolTip(const QString& text);

}  // namespace cenoskop
