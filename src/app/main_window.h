// The main window TfMainCS60: both tabs, the toolbar and the abbreviations panel. It builds the
// widgets at their design places, forwards every event to the form model and repaints from it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "app/core/main_form.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QRect;
class QSize;
class QWidget;

namespace cenoskop {

class GridView;
class CompDialog;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // Creates the window and runs its creation sequence on `store`; an error of the sequence is
    // shown in the error box and the window opens with what the completed steps filled.
    explicit MainWindow(DataStore& store, QWidget* parent = nullptr);
    ~MainWindow() override;

    MainForm& form() { return form_; }

    // Sizes the window for the screen and opens the used-vehicle tab (first showing).
    void prepareFirstShow();
    // The same for a screen of the given place and size.
    void prepareFirstShow(const QRect& screen);

    // The extract button's action; set by whoever owns the report.
    std::function<void()> onPrint;

    // Shows the form model's current state in every widget.
    void refresh();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A change of the interface language: every text is written again in the new one.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab follow the screen's order.
    bool focusNextPrevChild(bool next) override;

  private:
    void buildToolbar();
    void styleSplitterBar();
    // The abbreviations panel as a page of the tabs or beside them, as the form model places it.
    void placeHelpPanel(bool asPage);
    void showTabTitles();
    // The characteristics grid's face, chosen once the issue is read.
    void fitCharFont();
    // The price grid's heading face, fitted to its columns.
    void fitCostHeading();
    QWidget* buildUsedTab();
    QWidget* buildNewTab();
    QWidget* buildHelpPanel();
    // A click on a row of `g` and a move of its selection with the keys, passed to its grid.
    void wireRows(GridView* g);
    // A click on a cell of `g` and a move of its current cell with the keys, passed to its grid.
    void wireCells(GridView* g);
    void connectToolbar();
    void connectUsedLists();
    void connectUsedFilters();
    void connectNewCars();
    void connectHelpPanel();
    // The form model's boxes, shown over this window once the widgets show the state that the
    // reaction raising them has reached.
    Dialogs currentStateDialogs();
    // Runs a reaction of the form model under the error box, then shows the new state. The
    // widgets catch up before an error box too. Ignored while the widgets are being refreshed.
    void act(const std::function<void()>& reaction);
    void refreshLabels();
    void refreshFilters();
    void refreshWindow();
    // Lays the tabs out for their page's size.
    void layoutUsedTab(QSize page);
    void layoutNewTab(QSize page);

    DataStore& store_;
    MainForm form_;
    bool shownOnce_ = false;
    bool refreshing_ = false;

    QAction* bPrint_ = nullptr;
    QAction* bComp_ = nullptr;
    QAction* bModif_ = nullptr;
    QAction* bSocr_ = nullptr;
    QAction* bExit_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QTabWidget* pcMain_ = nullptr;
    QWidget* panelHelp_ = nullptr;
    QLabel* panelHelpCaption_ = nullptr;
    GridView* gridHelp_ = nullptr;

    // Used vehicles.
    GridView* gMarka_ = nullptr;
    GridView* gModel_ = nullptr;
    GridView* gChar_ = nullptr;
    GridView* gCost_ = nullptr;
    QLineEdit* eFilterMarkaOld_ = nullptr;
    QLineEdit* eFilterModelOld_ = nullptr;
    QComboBox* eFilterKuzov_ = nullptr;
    QComboBox* eFilterEngine_ = nullptr;
    QSpinBox* eVolume1_ = nullptr;
    QSpinBox* eVolume2_ = nullptr;
    QLabel* lAVGProbeg_ = nullptr;
    QLabel* lKZValue_ = nullptr;
    QLabel* lKZAnalog_ = nullptr;
    QLabel* lPriceNew_ = nullptr;
    QLabel* lBusGruz_ = nullptr;
    QPlainTextEdit* memoComment_ = nullptr;
    QWidget* groupBox1_ = nullptr;
    QWidget* bClear1_ = nullptr;
    QWidget* panel1_ = nullptr;
    QLabel* label1_ = nullptr;
    int costGridNeed_ = 0;
    int costHeadingRoom_ = -1;
    QLabel* filterCaptions_[9] = {};
    // The notes of a filter text read on another keyboard layout, one per tab.
    QLabel* layoutHint_ = nullptr;
    QLabel* layoutNote_ = nullptr;
    QLabel* layoutHint2_ = nullptr;
    QLabel* layoutNote2_ = nullptr;
    // The look each caption shows (colour, bold), to touch only the captions that change.
    std::pair<uint32_t, bool> captionLooks_[9] = {};

    // New vehicles.
    GridView* gNCMarka_ = nullptr;
    GridView* gNCModel_ = nullptr;
    QLineEdit* eFilterMarka2_ = nullptr;
    QLineEdit* eFilterModel2_ = nullptr;
    QLabel* lModel_ = nullptr;
    QLabel* lPrice_ = nullptr;
    QLabel* eSupplierInfo_ = nullptr;
    QWidget* groupBox2_ = nullptr;
    QPushButton* bClear2_ = nullptr;
    QWidget* panel2_ = nullptr;
    std::vector<QLabel*> notes2_;
    int hintHidePause_ = -1;

    std::unique_ptr<CompDialog> comp_;
};

}  // namespace cenoskop
