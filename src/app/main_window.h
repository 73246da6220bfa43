// The main window TfMainCS60: both tabs, the toolbar and the abbreviations panel. It builds the
// widgets at their design places, forwards every event to the form model and repaints from it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/course_form.h"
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
class QSize;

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

    // Sizes the window for its screen, or the one given, and opens the used-vehicle tab.
    void prepareFirstShow();
    void prepareFirstShow(const ScreenArea& screen);

    // Shows the form model's current state in every widget.
    void refresh();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A change of the interface language: every text is written again in the new one.
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab follow the screen's order.
    bool focusNextPrevChild(bool next) override;

  private:
    // The abbreviations panel as a page of the tabs or beside them, as the form model places it.
    void placeHelpPanel(bool asPage);
    void styleSplitterBar();
    // The characteristics grid's face, chosen once the issue is read.
    void fitCharFont();
    // The price grid's heading face, fitted to its columns.
    void fitCostHeading();
    // The widgets at their design places: the tabs beside the abbreviations panel.
    void buildWidgets();
    QWidget* buildUsedTab();
    QWidget* buildNewTab();
    QWidget* buildHelpPanel();
    void writeTabTitles();
    // A click on a row of `g` and a move of its selection with the keys, passed to its grid.
    void wireRows(GridView* g);
    // A click on a cell of `g` and a move of its current cell with the keys, passed to its grid.
    void wireCells(GridView* g);
    void connectToolbar();
    // The menus' commands that no toolbar button has: the extract saved as PDF, the tabs, the
    // language, the documents, the user guide, the keys and the program's description.
    void connectMenus();
    // Opens the document of a contents window's button (bDoc8: the norm-hour viewer).
    void openDocument(const std::string& buttonName);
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
    // One event forwarded to one form-model method under act(); `Args` picks an overload.
    template <typename... Args, typename Form, typename Result>
    auto to(Form& form, Result (Form::*method)(Args...));
    // A key handler under act() that returns the control taking the focus, which then takes it.
    template <typename Form, typename Focus>
    auto focusBy(Form& form, std::optional<Focus> (Form::*method)(char) const);
    void refreshLabels();
    void refreshFilters();
    void refreshWindow();
    // Lays the tabs out for their page's size.
    void layoutUsedTab(QSize page);
    void layoutNewTab(QSize page);

    MainForm form_;
    bool shownOnce_ = false;
    bool refreshing_ = false;

    // The widgets, each named as its control (and its objectName).
    QAction* bPrint = nullptr;
    QAction* bComp = nullptr;
    QAction* bModif = nullptr;
    QAction* bExit = nullptr;
    QSplitter* Splitter1 = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* panel_Help = nullptr;
    QLabel* Panel_HelpCaption = nullptr;
    GridView* grid_Help = nullptr;

    // Used vehicles.
    GridView* gMarka = nullptr;
    GridView* gModel = nullptr;
    GridView* gChar = nullptr;
    GridView* gCost = nullptr;
    QLineEdit* e_FilterMarkaOld = nullptr;
    QLineEdit* e_FilterModelOld = nullptr;
    QComboBox* e_FilterKuzov = nullptr;
    QComboBox* e_FilterEngine = nullptr;
    QSpinBox* e_Volume1 = nullptr;
    QSpinBox* e_Volume2 = nullptr;
    QLabel* lAVGProbeg = nullptr;
    QLabel* lKZValue = nullptr;
    QLabel* lKZAnalog = nullptr;
    QLabel* lPriceNew = nullptr;
    QLabel* lPriceComp = nullptr;  // the asking price corrected for the ticked equipment
    QLabel* lBusGruz = nullptr;
    QPlainTextEdit* memo_Comment = nullptr;
    QWidget* GroupBox1 = nullptr;
    QPushButton* b_Clear1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    int costHeadingRoom_ = -1;
    bool laidOutDeveloperView_ = false;
    // The filter captions of both tabs by their controls' names (L_FilterMarka …).
    std::map<std::string, QLabel*, std::less<>> filterCaptions_;
    // The notes of a filter text read on another keyboard layout, one per tab.
    QLabel* layoutHint_ = nullptr;
    QLabel* L_LayoutNote = nullptr;
    QLabel* layoutHint2_ = nullptr;
    QLabel* L_LayoutNote2 = nullptr;

    // New vehicles.
    GridView* gNCMarka = nullptr;
    GridView* gNCModel = nullptr;
    QLineEdit* e_FilterMarka2 = nullptr;
    QLineEdit* e_FilterModel2 = nullptr;
    QLabel* lModel = nullptr;
    QLabel* lPrice = nullptr;
    QLabel* e_SupplierInfo = nullptr;
    QWidget* GroupBox2 = nullptr;
    QPushButton* b_Clear2 = nullptr;
    QWidget* Panel2 = nullptr;
    std::vector<QLabel*> notes2_;
    int hintHidePause_ = -1;

    std::unique_ptr<CompDialog> comp_;
    // How the documents open from this window's menu.
    DocumentPlatform documents_;
};

}  // namespace cenoskop
