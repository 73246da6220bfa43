/*
 * Hosts the program's main window over a form model (form_) that holds every caption, filter, grid
 * and visibility the window shows. The constructor builds the toolbar, menus and widgets, and
 * wires signals and grid callbacks through to() and focusBy() to the form model's methods. It then
 * runs FormCreate and sizes the price grid. Each reaction goes through act(), which runs it
 * guarded and then calls refresh(); refresh copies the form model back into the widgets only where
 * they differ, and while it does, refreshing_ drops the signals that the copying raises.
 * prepareFirstShow applies the help panel's place and the geometry that the form model chose.
 */
#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QWindow>
#include <tuple>

#include "app/core/tab_layout.h"
#include "app/core/window_access.h"
#include "breakable_text.h"
#include "comp_dialog.h"
#include "document_opener.h"
#include "equipment/comp_window.h"
#include "error_box.h"
#include "focus_frame.h"
#include "fonts.h"
#include "grid_view.h"
#include "keyboard_access.h"
#include "keys_window.h"
#include "language_chooser.h"
#include "main_menus.h"
#include "main_toolbar.h"
#include "main_window_look.h"
#include "main_window_parts.h"
#include "message_boxes.h"
#include "print_action.h"
#include "qt/qt_text.h"
#include "screen_of.h"
#include "translated.h"
#include "valuation/price_table.h"

namespace cenoskop {

namespace {

// Skips setGeometry when the rectangle is already the widget's, so laying out again with unchanged
// rectangles changes nothing.
void applyRect(QWidget* w, const Rect& r) {
    const QRect g(r.x, r.y, r.width, r.height);
    if (w->geometry() != g) w->setGeometry(g);
}

}  // namespace

MainWindow::MainWindow(DataStore& store, QWidget* parent) : QMainWindow(parent), form_(store) {
    setObjectName(QStringLiteral("fMainCS60"));
    showFocusEverywhere();
    readComboBoxesByName();
    setWindowTitle(qs(form_.caption));
    setFont(windowFont());
    // No maximise button at first; refreshWindow adds it when the form model's maximizeButton asks
    // for one.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(kMainWindowLeastWidth, kMainWindowDesignHeight);
    resize(kMainWindowDesignWidth, kMainWindowDesignHeight);
    installHintTiming();

    // The toolbar goes in first, since addMainMenus expects the window's toolbar to be there
    // already.
    const ToolbarActions toolbar = addMainToolbar(*this);
    bPrint = toolbar.bPrint;
    bComp = toolbar.bComp;
    bModif = toolbar.bModif;
    bExit = toolbar.bExit;
    addMainMenus(*this);
    documents_ = systemDocumentPlatform(this, store.folder);
    buildWidgets();

    // Made after the widgets; the destructor resets it first, before the splitter goes.
    comp_ = std::make_unique<CompDialog>(form_.comp, this);

    // Both the form and the used-cars part get dialogs that refresh the window before a box shows,
    // so the box appears over the state the reaction has reached so far.
    form_.dialogs = currentStateDialogs();
    form_.used.dialogs = currentStateDialogs();
    // The form model measures texts in the fonts of the model grid and the help grid; the lambdas
    // capture this and reach the views through it.
    form_.used.measureText = [this](const std::string& s) { return gModel->textWidth(qs(s)); };
    form_.measureHelpText = [this](const std::string& s) { return grid_Help->textWidth(qs(s)); };

    connectToolbar();
    connectMenus();
    connectUsedLists();
    connectUsedFilters();
    connectNewCars();
    connectHelpPanel();
    // The creation sequence; an error ends it, and the window opens with what was filled.
    act([this] { form_.FormCreate(); });
    // Fitted after FormCreate, once the characteristics' captions and values are filled.
    fitCharFont();
    // The price grid's height that shows every priced year of the models in rows as low
    // as they may shrink.
    const int leastRow = leastCostRowHeight(gCost->fontMetrics().height());
    form_.costGridNeed.height =
        gridHeightFor(form_.used.gCostRowsNeeded(), leastRow, leastRow + 2, gCost->frameWidth());
    // Columns of six figures beside the scroll bar, as a column of its own; in the developer
    // view five, each holding the decline's caption in the heading's narrowest face.
    const int leastColumn = gCost->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 2;
    const QFont narrowest = narrowestFittingFont(QStringLiteral("MS Sans Serif"), 8, true);
    // The developer column is never narrower than the plain six-figure column. For example, with
    // leastColumn 44 and a caption 40 wide plus two header margins of 4, the result is 48; with a
    // caption 30 wide it stays 44.
    const int declineColumn = std::max(
        leastColumn, QFontMetrics(narrowest).horizontalAdvance(qs(CostCaptions().back())) +
                         2 * gCost->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, gCost));
    // The scroll bar's asked width and the frame on both sides are added to both widths, since the
    // scroll bar is always shown.
    const int frame = gCost->verticalScrollBar()->sizeHint().width() + 2 * gCost->frameWidth();
    form_.costGridNeed.width = gCostGridWidthFor(leastColumn, false) + frame;
    form_.costGridNeed.developerWidth = gCostGridWidthFor(declineColumn, true) + frame;
    applyAccessibleTexts(*this);
    nameComboBoxesAfterCaptions(*this);
}

// The window's own focus order is tried first; Qt's default chain decides only when that order
// does not move the focus.
bool MainWindow::focusNextPrevChild(bool next) {
    return moveFocusInOrder(*this, MainWindowFocusOrder(), next) ||
           QMainWindow::focusNextPrevChild(next);
}

// Records which view this layout was made for, so that refresh() can tell when the developer view
// has changed and lay the tab out again.
void MainWindow::layoutUsedTab(QSize page) {
    laidOutDeveloperView_ = form_.developerView;
    const UsedTabLayout l =
        usedTabLayout(page.width(), page.height(), form_.costGridNeed, form_.developerView);
    applyRect(GroupBox1, l.GroupBox1);
    const std::pair<QWidget*, Rect> boxes[] = {{e_FilterMarkaOld, l.e_FilterMarkaOld},
                                               {e_FilterModelOld, l.e_FilterModelOld},
                                               {e_FilterKuzov, l.e_FilterKuzov},
                                               {e_FilterEngine, l.e_FilterEngine},
                                               {e_Volume1, l.e_Volume1},
                                               {e_Volume2, l.e_Volume2},
                                               {b_Clear1, l.b_Clear1},
                                               {gMarka, l.gMarka},
                                               {gModel, l.gModel},
                                               {gChar, l.gChar},
                                               {Panel1, l.Panel1},
                                               {gCost, l.gCost},
                                               {memo_Comment, l.memo_Comment}};
    for (const auto& [w, r] : boxes) applyRect(w, r);
    // The first row's captions keep to their boxes; "до" to the second displacement box.
    for (const auto& [caption, captioned] : {std::pair{"L_FilterMarka", l.e_FilterMarkaOld},
                                             {"L_FilterModel", l.e_FilterModelOld},
                                             {"L_FilterKuzov", l.e_FilterKuzov},
                                             {"L_FilterEngine", l.e_FilterEngine}})
        filterCaptions_[caption]->move(captioned.x, designRect(caption).y);
    // This caption's left edge comes from the layout, not from a box; its top stays as designed.
    filterCaptions_["L_FilterVolume2"]->move(l.L_FilterVolume2Left,
                                             designRect("L_FilterVolume2").y);
    // Label1 keeps its designed left edge and only moves vertically.
    Label1->move(designRect("Label1").x, l.Label1Top);
    // The result labels keep their heights; only their widths follow the page.
    for (QLabel* label : {lAVGProbeg, lKZValue, lKZAnalog, lPriceNew, lBusGruz, lPriceComp})
        label->resize(l.resultLabelWidth, label->height());
}

// Unlike the used-cars tab, nothing here depends on the developer view.
void MainWindow::layoutNewTab(QSize page) {
    const NewTabLayout l = newTabLayout(page.width(), page.height());
    const std::pair<QWidget*, Rect> boxes[] = {{GroupBox2, l.GroupBox2},
                                               {e_FilterMarka2, l.e_FilterMarka2},
                                               {e_FilterModel2, l.e_FilterModel2},
                                               {b_Clear2, l.b_Clear2},
                                               {gNCMarka, l.gNCMarka},
                                               {gNCModel, l.gNCModel},
                                               {Panel2, l.Panel2}};
    for (const auto& [w, r] : boxes) applyRect(w, r);
    filterCaptions_["L_FilterModel2"]->move(l.L_FilterModel2Left, designRect("L_FilterModel2").y);
    // The notes keep their own vertical positions; only their left edges move.
    for (QLabel* note : notes2_) note->move(l.notesLeft, note->y());
    // The supplier's label takes the panel's width from the form model at the next price.
    form_.newCars.Panel2Width = l.Panel2.width;
    for (QLabel* label : {lModel, lPrice, e_SupplierInfo})
        label->resize(l.panelLabelWidth, label->height());
}

void MainWindow::fitCharFont() {
    // Decided once the issue is read: every caption and every value it holds fit their columns.
    const CharTexts texts = form_.used.gCharTexts();
    const auto all = [](const std::vector<std::string>& list) {
        QStringList out;
        for (const std::string& s : list) out.push_back(qs(s));
        return out;
    };
    // Two demands on the same font: the captions must fit column 0's text room, and the values
    // column 1's.
    setDesignedFont(gChar, fittingFont(QStringLiteral("MS Sans Serif"), 9,
                                       {{all(texts.captions), gChar->textRoom(0)},
                                        {all(texts.values), gChar->textRoom(1)}}));
}

void MainWindow::fitCostHeading() {
    // The captions of the price grid's heading fit its columns, five of them in the developer
    // view included.
    QHeaderView* heading = gCost->horizontalHeader();
    // The room is the first column's width less the header margin on both sides.
    const int room = form_.used.gCost.colWidth(0) -
                     2 * heading->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heading);
    // Refits only when the room has changed: refresh calls this after every reaction, and fitting
    // measures every caption.
    if (room == costHeadingRoom_) return;
    costHeadingRoom_ = room;
    QStringList captions;
    for (const std::string& c : CostCaptions()) captions.push_back(qs(c));
    heading->setFont(fittingFont(QStringLiteral("MS Sans Serif"), 8, {{captions, room}}, true));
}

MainWindow::~MainWindow() {
    // The views read the form model's grids; they go before the model does.
    comp_.reset();
    // form_, a member, is destroyed only after this body, so the widgets under the splitter are
    // deleted while the model they read still exists.
    delete Splitter1;
    Splitter1 = nullptr;
}

// Returns a slot that converts each Qt argument with fromQt and calls the method on form inside
// act(). The requires clause makes the slot callable only with exactly the method's number of
// arguments. Qt's functor connect tries fewer trailing signal arguments until one fits, so
// QAction::triggered(bool) reaches bCompClick() with none. Args may be given explicitly, as in
// to<int>, so that the member pointer is taken with that parameter list.
template <typename... Args, typename Form, typename Result>
auto MainWindow::to(Form& form, Result (Form::*method)(Args...)) {
    // Exactly the method's arguments: a signal's further ones (a button's checked state) are
    // left out.
    return [ this, &form,
             method ](const auto&... event) -> void requires(sizeof...(event) == sizeof...(Args)) {
        act([&] { (form.*method)(fromQt(event)...); });
    };
}

// Asks the form model which control a key should send the focus to, and focuses that control by
// name after act() has refreshed. When act skips the reaction during a refresh, control stays
// empty and the focus does not move.
template <typename Form, typename Focus>
auto MainWindow::focusBy(Form& form, std::optional<Focus> (Form::*method)(char) const) {
    return [this, &form, method](char key) {
        std::optional<Focus> control;
        act([&] { control = (form.*method)(key); });
        if (control) focusChild(*this, focusName(*control));
    };
}

void MainWindow::connectToolbar() {
    connect(bExit, &QAction::triggered, this, &QWidget::close);
    connect(bComp, &QAction::triggered, this, to(form_, &MainForm::bCompClick));
    // bModifClick decides whether the table opens. TfCompClose runs as a second reaction once
    // showTable has returned, so the form model learns of the close separately.
    connect(bModif, &QAction::triggered, this, [this] {
        bool show = false;
        act([&] { show = form_.bModifClick(); });
        if (!show) return;
        comp_->showTable();
        act([this] { form_.TfCompClose(); });
    });
    connect(bPrint, &QAction::triggered, this, [this] {
        act([this] {
            // When bPrintClick gives no report, no extract is shown.
            if (const auto report = form_.bPrintClick()) showExtract(*report, this);
        });
    });
    connect(pcMain, &QTabWidget::currentChanged, this, to(form_, &MainForm::pcMainChange));
}

void MainWindow::connectMenus() {
    const auto command = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    // The same report as the print button; sayWhenPastOnePage runs on it before the save.
    connect(command("miSavePdf"), &QAction::triggered, this, [this] {
        act([this] {
            if (const auto report = form_.bPrintClick()) {
                sayWhenPastOnePage(*report, this);
                saveExtractAsPdf(*report, this);
            }
        });
    });
    // The tab commands go through pcMainChange, like a turn of the tab, so the form model decides
    // the page and refreshWindow shows it.
    connect(command("miUsedTab"), &QAction::triggered, this,
            [this] { act([this] { form_.pcMainChange(0); }); });
    connect(command("miNewTab"), &QAction::triggered, this,
            [this] { act([this] { form_.pcMainChange(1); }); });
    connect(command("miGuide"), &QAction::triggered, this, [this] { openDocument("bDoc6"); });
    connect(command("miKeys"), &QAction::triggered, this, [this] { showKeysWindow(this); });
    connect(command("miAbout"), &QAction::triggered, this, [this] { showAboutBox(this); });
    // Each action in the window is checked; documentButtonOf names a button only for the document
    // commands, and the other actions are left unconnected here.
    for (QAction* a : findChildren<QAction*>()) {
        if (const std::string button = documentButtonOf(*a); !button.empty()) {
            connect(a, &QAction::triggered, this, [this, button] { openDocument(button); });
        }
    }
    const auto& languages = LanguageItems();
    // One menu action per language item, found by "miLanguage_" and the first two characters of
    // its code; the index captured is the item's position in LanguageItems.
    for (size_t i = 0; i < languages.size(); ++i) {
        const std::string_view code = languageCode(languages[i]);
        QAction* a = findChild<QAction*>(QStringLiteral("miLanguage_") +
                                         QString::fromLatin1(code.data(), 2));
        connect(a, &QAction::triggered, this, [index = static_cast<int>(i)] {
            chooseLanguageItem(index, programLanguageActions());
        });
    }
}

// "bDoc8" opens the norm-hour viewer; any other name opens its course document when
// findCourseButton knows it, and does nothing otherwise. runGuarded is used rather than act, so no
// refresh follows.
void MainWindow::openDocument(const std::string& buttonName) {
    runGuarded(this, [&] {
        if (buttonName == "bDoc8") {
            openNormHourViewerFrom(this, documents_);
        } else if (const CourseButton* b = findCourseButton(buttonName)) {
            ShowDocument(documents_, b->document);
        }
    });
}

// The views call these on the user's clicks and selections; the calls reach the grid model through
// act(), which then refreshes every view.
void MainWindow::wireRows(GridView* g) {
    g->onUserClick = to(g->grid(), &Grid::clickRow);
    g->onUserSelect = to(g->grid(), &Grid::selectRow);
}

void MainWindow::wireCells(GridView* g) {
    g->onUserClickCell = to(g->grid(), &Grid::clickCell);
    g->onUserSelectCell = to(g->grid(), &Grid::selectCell);
}

void MainWindow::connectUsedLists() {
    auto& used = form_.used;
    for (GridView* g : {gMarka, gModel, gCost}) wireRows(g);
    // The characteristics select single cells.
    wireCells(gChar);
    gMarka->onKeyUp = to(used, &UsedCarsForm::gMarkaKeyUp);
    gModel->onKeyUp = to(used, &UsedCarsForm::gModelKeyUp);
    gMarka->onKeyPress = focusBy(used, &UsedCarsForm::gMarkaKeyPress);
    gModel->onKeyPress = focusBy(used, &UsedCarsForm::gModelKeyPress);
    // The line edits pass only Return to their key-press handlers, as '\r'.
    connect(e_FilterMarkaOld, &QLineEdit::returnPressed, this,
            [key = focusBy(used, &UsedCarsForm::e_FilterMarkaOldKeyPress)] { key('\r'); });
    connect(e_FilterModelOld, &QLineEdit::returnPressed, this,
            [key = focusBy(used, &UsedCarsForm::e_FilterModelOldKeyPress)] { key('\r'); });
    gModel->onResize = to(used, &UsedCarsForm::gModelResize);
    // Only the view's width goes to the form model.
    gChar->onResize = to<int>(used, &UsedCarsForm::gCharResize);
    // The price columns share the width beside the scroll bar, which is always there; the
    // year rows the height inside the frame.
    gCost->onResize = [this, resize = to<int, int, int>(used, &UsedCarsForm::gCostResize)](int w) {
        resize(w - gCost->verticalScrollBar()->sizeHint().width(), gCost->contentsRect().height(),
               leastCostRowHeight(gCost->fontMetrics().height()));
    };
}

void MainWindow::connectUsedFilters() {
    auto& used = form_.used;
    auto& f = form_.filters;
    // Typed text goes into the form model's filter edits; refreshFilters writes text back only
    // when it differs, so the two do not feed each other.
    connect(e_FilterMarkaOld, &QLineEdit::textChanged, this,
            to(f.e_FilterMarkaOld, &Edit::setText));
    connect(e_FilterModelOld, &QLineEdit::textChanged, this,
            to(f.e_FilterModelOld, &Edit::setText));
    // Choosing a body type raises its reaction; typing into the box raises nothing.
    connect(e_FilterKuzov, &QComboBox::activated, this, to(used, &UsedCarsForm::chooseKuzovItem));
    connect(e_FilterKuzov, &QComboBox::editTextChanged, this,
            to(used, &UsedCarsForm::typeKuzovText));
    // Every change of the engine text, chosen or typed, raises its reaction once.
    connect(e_FilterEngine, &QComboBox::editTextChanged, this,
            to(used, &UsedCarsForm::typeEngineText));
    connect(e_FilterEngine, &QComboBox::activated, this, to(used, &UsedCarsForm::chooseEngineItem));
    // Typed, stepped or emptied: the text is the value.
    connect(e_Volume1, &QSpinBox::textChanged, this, to(used, &UsedCarsForm::typeVolume1Text));
    connect(e_Volume2, &QSpinBox::textChanged, this, to(used, &UsedCarsForm::typeVolume2Text));
    // The clear button's checked argument is dropped by to().
    connect(b_Clear1, &QPushButton::clicked, this, to(used, &UsedCarsForm::b_Clear1Click));
}

void MainWindow::connectNewCars() {
    auto& newCars = form_.newCars;
    auto& f = form_.filters;
    for (GridView* g : {gNCMarka, gNCModel}) wireRows(g);
    gNCMarka->onKeyUp = to(newCars, &NewCarsForm::gNCMarkaKeyUp);
    gNCModel->onKeyUp = to(newCars, &NewCarsForm::gNCModelKeyUp);
    gNCMarka->onKeyPress = focusBy(newCars, &NewCarsForm::gNCMarkaKeyPress);
    gNCModel->onKeyPress = focusBy(newCars, &NewCarsForm::gNCModelKeyPress);
    connect(e_FilterMarka2, &QLineEdit::returnPressed, this,
            [key = focusBy(newCars, &NewCarsForm::e_FilterMarka2KeyPress)] { key('\r'); });
    connect(e_FilterModel2, &QLineEdit::returnPressed, this,
            [key = focusBy(newCars, &NewCarsForm::e_FilterModel2KeyPress)] { key('\r'); });
    // As on the used-cars tab, the text of the new-cars filters is kept in form_.filters.
    connect(e_FilterMarka2, &QLineEdit::textChanged, this, to(f.e_FilterMarka2, &Edit::setText));
    connect(e_FilterModel2, &QLineEdit::textChanged, this, to(f.e_FilterModel2, &Edit::setText));
    connect(b_Clear2, &QPushButton::clicked, this, to(newCars, &NewCarsForm::b_Clear2Click));
}

void MainWindow::connectHelpPanel() {
    wireRows(grid_Help);
    // The help grid reports its width to the main form rather than to a sub-form.
    grid_Help->onResize = to(form_, &MainForm::grid_HelpResize);
}

// Wraps the window's message dialogs so that each refreshes the widgets first, keeping the
// original call and its answer.
Dialogs MainWindow::currentStateDialogs() {
    Dialogs d = windowDialogs(this);
    d.information = [this, inform = d.information](const std::string& text,
                                                   const std::string& caption) {
        refresh();
        inform(text, caption);
    };
    d.confirm = [this, ask = d.confirm](const std::string& text, const std::string& caption) {
        refresh();
        return ask(text, caption);
    };
    return d;
}

// Reactions that arrive while refresh writes into the widgets are dropped, since those signals
// come from the window's own copying. A reaction that throws still refreshes before the exception
// passes on to runGuarded, so changes made before the error are shown.
void MainWindow::act(const std::function<void()>& reaction) {
    if (refreshing_) return;
    runGuarded(this, [&] {
        try {
            reaction();
        } catch (...) {
            refresh();
            throw;
        }
    });
    refresh();
}

// refreshing_ blocks reentry: the setters below raise signals whose slots call act(), which
// returns at once.
void MainWindow::refresh() {
    if (refreshing_) return;
    refreshing_ = true;
    for (GridView* g : {gMarka, gModel, gChar, gCost, gNCMarka, gNCModel, grid_Help}) g->refresh();
    refreshLabels();
    refreshFilters();
    refreshWindow();
    refreshing_ = false;
    // The developer view's fifth price column may need a wider column of prices (laid out once
    // the refresh is over, so that the grids' resizing reaches the form model).
    if (laidOutDeveloperView_ != form_.developerView) layoutUsedTab(Panel1->parentWidget()->size());
}

void MainWindow::refreshWindow() {
    setWindowTitle(qs(form_.caption));
    if (bComp->isVisible() != form_.bCompVisible) bComp->setVisible(form_.bCompVisible);
    if (bModif->isVisible() != form_.bModifVisible) bModif->setVisible(form_.bModifVisible);
    // The developer view's menu command is shown only while the form model is in the developer
    // view.
    if (auto* developer = findChild<QAction*>(QStringLiteral("miDeveloperView"));
        developer->isVisible() != form_.developerView)
        developer->setVisible(form_.developerView);
    const QString helpCaption = qs(form_.Panel_HelpCaption.caption);
    if (Panel_HelpCaption->text() != helpCaption) Panel_HelpCaption->setText(helpCaption);
    // When the help panel sits in the splitter, indexOf gives -1 and no tab text changes.
    if (const int page = pcMain->indexOf(panel_Help);
        page >= 0 && pcMain->tabText(page) != helpCaption)
        pcMain->setTabText(page, helpCaption);
    // A page the tab widget lacks is not selected. For example, page 2 is skipped while the help
    // panel is in the splitter and only two tabs exist.
    if (pcMain->currentIndex() != form_.shownPage() && form_.shownPage() < pcMain->count())
        pcMain->setCurrentIndex(form_.shownPage());
    // The maximise button is told to the native window as it is; the window is not rebuilt.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != form_.maximizeButton) {
        Qt::WindowFlags flags = windowFlags();
        flags.setFlag(Qt::WindowMaximizeButtonHint, form_.maximizeButton);
        overrideWindowFlags(flags);
        if (QWindow* native = windowHandle()) native->setFlags(flags);
    }
    // Runs on each refresh, but returns early unless the first price column's room has changed.
    fitCostHeading();
    // The hint timing the form model set.
    setHintPause(form_.used.hintPause);
    // The show durations are set only when the form model's pause changes.
    if (hintHidePause_ != form_.used.hintHidePause) {
        hintHidePause_ = form_.used.hintHidePause;
        for (QWidget* w :
             std::initializer_list<QWidget*>{gModel, grid_Help, lKZAnalog, e_SupplierInfo}) {
            w->setToolTipDuration(hintHidePause_);
        }
    }
}

void MainWindow::refreshLabels() {
    const auto& used = form_.used;
    const std::pair<QLabel*, const Label*> labels[] = {
        {lAVGProbeg, &used.lAVGProbeg},
        {lKZValue, &used.lKZValue},
        {lKZAnalog, &used.lKZAnalog},
        {lPriceNew, &used.lPriceNew},
        {lBusGruz, &used.lBusGruz},
        {lPriceComp, &form_.lPriceComp},
        {lModel, &form_.newCars.lModel},
        {lPrice, &form_.newCars.lPrice},
        {e_SupplierInfo, &form_.newCars.e_SupplierInfo}};
    // Text and tooltip are each set only when they differ.
    for (const auto& [widget, label] : labels) {
        const QString text = qs(label->caption);
        if (widget->text() != text) widget->setText(text);
        const QString tip = plainToolTip(qs(shownHint(*label)));
        if (widget->toolTip() != tip) widget->setToolTip(tip);
    }
    // The comment goes through breakableText before the comparison, so the text compared is the
    // text shown.
    const QString comment = breakableText(qs(used.memo_Comment.text));
    if (memo_Comment->toPlainText() != comment) memo_Comment->setPlainText(comment);
    const auto& newCars = form_.newCars;
    const QSize supplier(newCars.e_SupplierInfoWidth, newCars.e_SupplierInfoHeight);
    // Only when the form model has sized the supplier label; otherwise it keeps the width that
    // layoutNewTab gave it.
    if (newCars.e_SupplierInfoSized() && e_SupplierInfo->size() != supplier)
        e_SupplierInfo->resize(supplier);
}

void MainWindow::refreshFilters() {
    auto& f = form_.filters;
    const auto setText = [](QLineEdit* e, const std::string& t) {
        const QString text = qs(t);
        if (e->text() != text) e->setText(text);
    };
    setText(e_FilterMarkaOld, f.e_FilterMarkaOld.text);
    setText(e_FilterModelOld, f.e_FilterModelOld.text);
    setText(e_FilterMarka2, f.e_FilterMarka2.text);
    setText(e_FilterModel2, f.e_FilterModel2.text);
    // setEditText writes the shown filter text into the combo box's line edit.
    for (auto [combo, control] : {std::pair{e_FilterKuzov, &f.e_FilterKuzov},
                                  std::pair{e_FilterEngine, &f.e_FilterEngine}}) {
        const QString text = qs(shownFilterText(*control));
        if (combo->currentText() != text) combo->setEditText(text);
    }
    // A note and its hint take turns: a non-empty note shows and hides the hint, and an empty note
    // does the reverse. adjustSize after a new text sizes the label to that text.
    for (auto [hint, note, label] : {std::tuple{layoutHint_, L_LayoutNote, &f.L_LayoutNote},
                                     std::tuple{layoutHint2_, L_LayoutNote2, &f.L_LayoutNote2}}) {
        const QString text = qs(label->caption);
        if (note->text() != text) {
            note->setText(text);
            note->adjustSize();
        }
        note->setVisible(!text.isEmpty());
        hint->setVisible(text.isEmpty());
    }
    if (e_Volume1->value() != f.e_Volume1.value) e_Volume1->setValue(f.e_Volume1.value);
    if (e_Volume2->value() != f.e_Volume2.value) e_Volume2->setValue(f.e_Volume2.value);
    // find(...)->second assumes that every caption the filters name has a label in
    // filterCaptions_.
    for (const auto& [name, caption] : f.captions()) {
        QLabel* l = filterCaptions_.find(name)->second;
        // Only the captions whose look changes are touched.
        if (l->palette().color(QPalette::WindowText) == rgb(caption->color) &&
            l->font().bold() == caption->bold)
            continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, rgb(caption->color));
        l->setPalette(p);
        // A change of weight can change the caption's width, hence adjustSize.
        l->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, caption->bold));
        l->adjustSize();
    }
}

void MainWindow::writeTabTitles() {
    for (const int page : {0, 1}) pcMain->setTabText(page, qs(pcMainTabTitle(page)));
}

// After the window's own texts are rewritten, the combo box items are renamed, the form model
// retranslates, and the characteristics font is fitted again.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The texts of the window's own, then those the form model writes, for the same selection.
    retranslateTexts(this);
    writeTabTitles();
    applyAccessibleTexts(*this);
    nameComboBoxesAfterCaptions(*this);
    applyAccessibleTexts(*comp_);
    comp_->setWindowTitle(qs(CompWindowCaption()));
    writeToolbarHints(*this);
    writeMenuTexts(*this);
    for (auto [combo, control] : {std::pair{e_FilterKuzov, &form_.filters.e_FilterKuzov},
                                  std::pair{e_FilterEngine, &form_.filters.e_FilterEngine}}) {
        // Items are renamed with the box's signals blocked, so no filter reaction fires. Only as
        // many items as both the box and the control hold are renamed: five items against four
        // names renames four.
        const QSignalBlocker block(combo);
        for (int i = 0; i < combo->count() && i < static_cast<int>(control->items.size()); ++i) {
            combo->setItemText(i, qs(shownVehicleType(control->items[static_cast<size_t>(i)])));
        }
    }
    act([this] { form_.Retranslate(); });
    // Fitted after Retranslate, against the newly translated characteristics.
    fitCharFont();
}

void MainWindow::placeHelpPanel(bool asPage) {
    // The form model names the page shown; the moves themselves turn no page.
    const QSignalBlocker block(pcMain);
    const int page = pcMain->indexOf(panel_Help);
    // The panel is added or removed only when it is not already where asked, so repeated calls
    // change nothing.
    if (asPage && page < 0) {
        pcMain->addTab(panel_Help, qs(form_.Panel_HelpCaption.caption));
    } else if (!asPage && page >= 0) {
        pcMain->removeTab(page);
        // Back in the splitter the panel takes the second place and all the stretch; show() brings
        // it back after leaving the tab widget.
        Splitter1->addWidget(panel_Help);
        Splitter1->setStretchFactor(1, 1);
        panel_Help->show();
        styleSplitterBar();
    }
}

void MainWindow::prepareFirstShow() {
    prepareFirstShow(screenAreaOf(*this));
}

void MainWindow::prepareFirstShow(const ScreenArea& screen) {
    // The window is not laid out yet: the toolbar and the tab bar as they ask, and the tab
    // pane's frame, give the height around a page.
    form_.pageChromeHeight =
        menuBar()->sizeHint().height() + findChild<QToolBar*>()->sizeHint().height() +
        pcMain->tabBar()->sizeHint().height() +
        2 * pcMain->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pcMain);
    // FormShow works out the geometry from the screen and the chrome height; the steps after it
    // apply that geometry.
    runGuarded(this, [&] { form_.FormShow(screen); });
    const MainWindowGeometry& g = form_.geometry;
    placeHelpPanel(g.helpAsPage);
    // In the splitter, the pages and the help panel get the widths that FormShow gave them.
    if (!g.helpAsPage) Splitter1->setSizes({g.pcMainWidth, g.helpPanelWidth()});
    if (g.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(g.width, g.height);
        move(g.left, g.top);
    }
    // Refreshed before the first focus, so the widgets show the state FormShow left.
    refresh();
    // A letter typed at once filters the makes.
    focusChild(*this, MainWindowFirstFocus());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // On the first show only, each of these grids hands its current width to its resize callback,
    // so the form model sizes their columns for the shown window even when no resize follows.
    if (!shownOnce_) {
        shownOnce_ = true;
        gChar->onResize(gChar->width());
        gCost->onResize(gCost->width());
    }
}

// A double click comes here too, as Qt's default passes it on: as a press, never a double click,
// so that it never switches the developer view on.
void MainWindow::mousePressEvent(QMouseEvent* event) {
    const auto mods = event->modifiers();
    // Any button other than left or right counts as middle.
    const MouseButton button = event->button() == Qt::LeftButton    ? MouseButton::Left
                               : event->button() == Qt::RightButton ? MouseButton::Right
                                                                    : MouseButton::Middle;
    // True when any button besides the pressed one is also held.
    const bool others = (event->buttons() & ~event->button()) != Qt::NoButton;
    act([&] {
        form_.FormMouseDown(button, mods & Qt::ControlModifier, mods & Qt::AltModifier,
                            mods & Qt::ShiftModifier, others, false);
    });
    // The base handler runs after the form model's reaction.
    QMainWindow::mousePressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once; there is nothing to save.
    event->accept();
    QApplication::quit();
}

}  // namespace cenoskop
