// The correction window TfComp: the correction table gComp with its heading over the columns and
// a box in each row the appraiser can tick as fitted, and under it the sum of the ticked amounts
// and the asking price corrected by it. The window shows the form model's state and forwards
// Space, clicks and the keys; the form model decides.
#pragma once

#include <QDialog>

#include "equipment/comp_form.h"

class QLabel;

namespace cenoskop {

class GridView;

class CompDialog : public QDialog {
    Q_OBJECT
  public:
    CompDialog(CompForm& form, QWidget* parent);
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
    void keyPressed(char key);
    void columnResized(int column, int width);
    // A tick refused: its message, then the window as it stands.
    void answer(const std::optional<std::string>& message);

    CompForm& form_;
    GridView* gComp;  // the view of form_.gComp
    QLabel* lCompSum;
    QLabel* lCompPrice;
    QLabel* lCompSaleNote;
    bool refreshing_ = false;
};

}  // namespace cenoskop
