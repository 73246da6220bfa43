// The correction window TfComp: a tool window filled by the correction table gComp.
#pragma once

#include <QDialog>

#include "data/grid.h"

namespace cenoskop {

class GridView;

class CompDialog : public QDialog {
    Q_OBJECT
public:
    CompDialog(Grid& gComp, QWidget* parent);
    // Sizes the window for the table and the screen, centres it and shows it modally.
    void showTable();
    GridView* view() const { return view_; }

private:
    Grid& gComp_;
    GridView* view_;
};

}  // namespace cenoskop
