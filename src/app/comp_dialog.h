// The correction window TfComp: a tool window filled by the correction table gComp, with a bar
// above the rows whose column borders the user drags.
#pragma once

#include <QDialog>

#include "data/grid.h"

namespace cenoskop {

class GridView;

class CompDialog : public QDialog {
    Q_OBJECT
  public:
    CompDialog(Grid& grid, QWidget* parent);
    // Sizes the window for the table and the screen, centres it and shows it modally.
    void showTable();
    // The same without waiting: the window is shown and the call returns (window tests).
    void openTable();
    GridView* view() const { return gComp; }

  private:
    void prepare();
    void refresh();
    void cellChosen(const QModelIndex& current);
    void cellClicked(int column, int gridRow);
    void columnResized(int column, int width);

    Grid& grid_;
    GridView* gComp;  // the view of grid_
    bool refreshing_ = false;
};

}  // namespace cenoskop
