#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <tuple>

#include "app/core/tab_layout.h"
#include "app/core/window_access.h"
#include "breakable_text.h"
#include "comp_dialog.h"
#include "equipment/comp_window.h"
#include "error_box.h"
#include "fonts.h"
#include "grid_view.h"
#include "keyboard_access.h"
#include "language_chooser.h"
#include "main_window_parts.h"
#include "message_boxes.h"
#include "print_action.h"
#include "qt/qt_text.h"
#include "screen_of.h"
#include "tab_label.h"
#include "translated.h"
#include "valuation/price_table.h"

namespace cenoskop {

namespace {

const QColor kNavyColor(0x00, 0x00, 0x80);
const QColor kMaroonColor(0x80, 0x00, 0x00);

template <typename W>
W* place(W* widget, const QString& name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

QLabel* makeLabel(QWidget* parent, const QString& name, TextKey text, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->move(x, y);
    setTrText(l, text, true);
    return l;
}

// The two keyboard notes, and in the second one's place the note of a filter text read on
// another layout while there is one (named `noteName`): the three labels, in that order.
std::vector<QLabel*> addNotes(QWidget* parent, int x, int y1, int y2, const QString& noteName) {
    std::vector<QLabel*> notes;
    for (const auto& [text, y] :
         {std::pair{trKey("MainWindow", "Язык ввода влияет на отображаемую информацию."), y1},
          std::pair{trKey("MainWindow", "Следите за раскладкой клавиатуры"), y2}}) {
        auto* l = makeLabel(parent, QString(), text, x, y);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kMaroonColor);
        l->setPalette(p);
        l->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, true));
        l->adjustSize();
        notes.push_back(l);
    }
    auto* note = new QLabel(parent);
    note->setObjectName(noteName);
    note->setTextFormat(Qt::PlainText);
    note->move(x, y2);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    note->setPalette(p);
    note->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, true));
    note->hide();
    notes.push_back(note);
    return notes;
}

void applyRect(QWidget* w, const Rect& r) {
    const QRect g(r.x, r.y, r.width, r.height);
    if (w->geometry() != g) w->setGeometry(g);
}

// The window's designed face: MS Sans Serif 8 pt bold (or its metric-compatible stand-in).
QFont windowFont() {
    return uiFont(QStringLiteral("MS Sans Serif"), 8, true);
}

// Set on the widget itself, so that no class font of the platform's theme stands in for it.
void setDesignedFont(QWidget* w, const QFont& font) {
    w->setFont(font);
    if (auto* view = qobject_cast<QTableView*>(w)) view->horizontalHeader()->setFont(font);
}

void styleGrid(GridView* g, const QFont& font, const QColor& text = {}) {
    g->setFrameShape(QFrame::Panel);
    g->setFrameShadow(QFrame::Sunken);
    g->setShowGrid(true);
    setDesignedFont(g, font);
    g->gridModel()->setTextColor(text);
}

}  // namespace

MainWindow::MainWindow(DataStore& store, QWidget* parent) : QMainWindow(parent), form_(store) {
    setObjectName(QStringLiteral("fMainCS60"));
    setWindowTitle(qs(form_.caption));
    setFont(windowFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(kMainWindowLeastWidth, kMainWindowDesignHeight);
    resize(kMainWindowDesignWidth, kMainWindowDesignHeight);
    installHintTiming();

    buildToolbar();
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(4);
    Splitter1->setChildrenCollapsible(false);
    pcMain = new QTabWidget(Splitter1);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setMinimumWidth(200);
    setDesignedFont(pcMain, windowFont());
    setDesignedFont(pcMain->tabBar(), windowFont());
    QPalette tabPalette = pcMain->palette();
    tabPalette.setColor(QPalette::WindowText, kNavyColor);
    tabPalette.setColor(QPalette::ButtonText, kNavyColor);
    pcMain->tabBar()->setPalette(tabPalette);
    pcMain->addTab(buildUsedTab(), QString());
    pcMain->addTab(buildNewTab(), QString());
    for (const int page : {0, 1}) pcMain->setTabText(page, qs(pcMainTabTitle(page)));
    Splitter1->addWidget(pcMain);
    Splitter1->addWidget(buildHelpPanel());
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    styleSplitterBar();
    setCentralWidget(Splitter1);

    comp_ = std::make_unique<CompDialog>(form_.gComp, this);

    form_.dialogs = currentStateDialogs();
    form_.used.dialogs = currentStateDialogs();
    form_.used.measureText = [this](const std::string& s) { return gModel->textWidth(qs(s)); };
    form_.measureHelpText = [this](const std::string& s) { return grid_Help->textWidth(qs(s)); };

    connectToolbar();
    connectUsedLists();
    connectUsedFilters();
    connectNewCars();
    connectHelpPanel();
    // The creation sequence; an error ends it, and the window opens with what was filled.
    act([this] { form_.FormCreate(); });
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
    const int declineColumn = std::max(
        leastColumn, QFontMetrics(narrowest).horizontalAdvance(qs(CostCaptions().back())) +
                         2 * gCost->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, gCost));
    const int frame = gCost->verticalScrollBar()->sizeHint().width() + 2 * gCost->frameWidth();
    form_.costGridNeed.width = gCostGridWidthFor(leastColumn, false) + frame;
    form_.costGridNeed.developerWidth = gCostGridWidthFor(declineColumn, true) + frame;
    applyAccessibleTexts(*this);
    nameComboBoxesAfterCaptions(*this);
}

bool MainWindow::focusNextPrevChild(bool next) {
    return moveFocusInOrder(*this, MainWindowFocusOrder(), next) ||
           QMainWindow::focusNextPrevChild(next);
}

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
        filterCaptions_[caption]->move(captioned.x, 14);
    filterCaptions_["L_FilterVolume2"]->move(l.L_FilterVolume2Left, 57);
    Label1->move(175, l.Label1Top);
    for (QLabel* label : {lAVGProbeg, lKZValue, lKZAnalog, lPriceNew, lBusGruz})
        label->resize(l.resultLabelWidth, label->height());
}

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
    filterCaptions_["L_FilterModel2"]->move(l.L_FilterModel2Left, 23);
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
    setDesignedFont(gChar, fittingFont(QStringLiteral("MS Sans Serif"), 9,
                                       {{all(texts.captions), gChar->textRoom(0)},
                                        {all(texts.values), gChar->textRoom(1)}}));
}

void MainWindow::fitCostHeading() {
    // The captions of the price grid's heading fit its columns, five of them in the developer
    // view included.
    QHeaderView* heading = gCost->horizontalHeader();
    const int room = form_.used.gCost.colWidth(0) -
                     2 * heading->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heading);
    if (room == costHeadingRoom_) return;
    costHeadingRoom_ = room;
    QStringList captions;
    for (const std::string& c : CostCaptions()) captions.push_back(qs(c));
    heading->setFont(fittingFont(QStringLiteral("MS Sans Serif"), 8, {{captions, room}}, true));
}

MainWindow::~MainWindow() {
    // The views read the form model's grids; they go before the model does.
    comp_.reset();
    delete Splitter1;
    Splitter1 = nullptr;
}

void MainWindow::buildToolbar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("rzt"));
    bar->setMovable(false);
    bar->setFixedHeight(29);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setCursor(Qt::PointingHandCursor);
    QPalette p = bar->palette();
    p.setColor(QPalette::ButtonText, Qt::blue);
    bar->setPalette(p);
    bar->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, true));
    const auto add = [&](const QString& name, TextKey caption) {
        QAction* a = bar->addAction(QString());
        a->setObjectName(name);
        setTrText(a, caption);
        return a;
    };
    bPrint = add(QStringLiteral("bPrint"), trKey("MainWindow", "Получить выписку"));
    bComp = add(QStringLiteral("bComp"), trKey("MainWindow", "Опции модификации"));
    bModif = add(QStringLiteral("bModif"),
                 trKey("MainWindow", "Корректировка стоимости по комплектности"));
    bSocr = add(QStringLiteral("bSocr"), trKey("MainWindow", "Условные сокращения"));
    bSocr->setVisible(false);
    bExit = add(QStringLiteral("bExit"), trKey("MainWindow", "Выход"));
    // The interface language, at the toolbar's far end.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    auto* chooser = new LanguageChooser(bar);
    chooser->setCursor(Qt::ArrowCursor);
    bar->addWidget(chooser);
    addToolBar(Qt::TopToolBarArea, bar);
    // Each button has its key, told in its hint, and takes the focus from Tab like any button.
    for (const ToolbarShortcut& k : ToolbarShortcuts()) {
        auto* a = bar->findChild<QAction*>(
            QString::fromLatin1(k.action.data(), static_cast<qsizetype>(k.action.size())));
        if (a == nullptr) continue;
        const QKeySequence keys = k.keys.empty()
                                      ? QKeySequence(QKeySequence::Quit)
                                      : QKeySequence(QString::fromLatin1(
                                            k.keys.data(), static_cast<qsizetype>(k.keys.size())));
        a->setShortcut(keys);
        a->setToolTip(QString::fromStdString(toolbarHint(
            a->text().toStdString(), keys.toString(QKeySequence::NativeText).toStdString())));
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
            button->setObjectName(a->objectName());
            button->setFocusPolicy(Qt::TabFocus);
            pressOnEnter(button);
        }
    }
}

QWidget* MainWindow::buildUsedTab() {
    auto* page = new ResizingPanel;
    page->setObjectName(QStringLiteral("tsOldCars"));
    page->onResize = [this](QSize size) { layoutUsedTab(size); };
    page->setFont(windowFont());
    auto& used = form_.used;

    auto* box = place(new QGroupBox(page), QStringLiteral("GroupBox1"), 0, -2, 475, 116);
    setTrText(box, trKey("MainWindow", "Фильтр"));
    GroupBox1 = box;
    const struct {
        const char* name;
        TextKey text;
        QPoint at;
    } captions[] = {{"L_FilterMarka", trKey("MainWindow", "Марка"), {8, 14}},
                    {"L_FilterModel", trKey("MainWindow", "Модель"), {128, 14}},
                    {"L_FilterKuzov", trKey("MainWindow", "Тип кузова"), {248, 14}},
                    {"L_FilterEngine", trKey("MainWindow", "Тип двигателя"), {373, 14}},
                    {"L_FilterVolume", trKey("MainWindow", "Объём двигателя"), {8, 57}},
                    {"L_FilterVolume1", trKey("MainWindow", "от"), {120, 57}},
                    {"L_FilterVolume2", trKey("MainWindow", "до"), {213, 57}}};
    for (const auto& c : captions) {
        filterCaptions_[c.name] =
            makeLabel(box, QString::fromLatin1(c.name), c.text, c.at.x(), c.at.y());
    }
    e_FilterMarkaOld =
        place(new QLineEdit(box), QStringLiteral("e_FilterMarkaOld"), 8, 29, 115, 21);
    e_FilterModelOld =
        place(new QLineEdit(box), QStringLiteral("e_FilterModelOld"), 128, 29, 115, 21);
    e_FilterKuzov = place(new QComboBox(box), QStringLiteral("e_FilterKuzov"), 248, 29, 120, 21);
    e_FilterEngine = place(new QComboBox(box), QStringLiteral("e_FilterEngine"), 373, 29, 95, 21);
    for (auto [combo, control] : {std::pair{e_FilterKuzov, &form_.filters.e_FilterKuzov},
                                  std::pair{e_FilterEngine, &form_.filters.e_FilterEngine}}) {
        keepTypedText(combo);
        for (const auto& item : control->items) combo->addItem(qs(shownVehicleType(item)));
    }
    e_Volume1 = place(new VolumeBox(box), QStringLiteral("e_Volume1"), 134, 53, 72, 21);
    e_Volume2 = place(new VolumeBox(box), QStringLiteral("e_Volume2"), 229, 53, 72, 21);
    auto* clear = place(new QPushButton(box), QStringLiteral("b_Clear1"), 340, 51, 128, 25);
    setTrText(clear, trKey("MainWindow", "Очистить фильтр"));
    b_Clear1 = clear;
    pressOnEnter(clear);
    // The tab's cancel button: Esc anywhere on the tab presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), page);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, clear, &QPushButton::click);
    const std::vector<QLabel*> notes = addNotes(box, 8, 80, 96, QStringLiteral("L_LayoutNote"));
    layoutHint_ = notes[1];
    L_LayoutNote = notes[2];

    gMarka = place(new GridView(used.gMarka, QStringLiteral("gMarka"), page),
                   QStringLiteral("gMarka"), 0, 118, 170, 368);
    gModel = place(new GridView(used.gModel, QStringLiteral("gModel"), page),
                   QStringLiteral("gModel"), 175, 118, 300, 268);
    gChar = place(new GridView(used.gChar, QStringLiteral("gChar"), page), QStringLiteral("gChar"),
                  479, 3, 293, 227);
    gCost = place(new GridView(used.gCost, QStringLiteral("gCost"), page), QStringLiteral("gCost"),
                  479, 324, 293, 62);
    for (GridView* g : {gMarka, gModel, gCost}) styleGrid(g, windowFont());
    styleGrid(gChar, uiFont(QStringLiteral("MS Sans Serif"), 9), kNavyColor);
    gChar->setSelectionBehavior(QAbstractItemView::SelectItems);
    gCost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* panel = place(new QFrame(page), QStringLiteral("Panel1"), 479, 235, 293, 83);
    Panel1 = panel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    QLabel** labels[] = {&lAVGProbeg, &lKZValue, &lKZAnalog, &lPriceNew, &lBusGruz};
    const char* labelNames[] = {"lAVGProbeg", "lKZValue", "lKZAnalog", "lPriceNew", "lBusGruz"};
    for (int i = 0; i < 5; ++i) {
        *labels[i] =
            place(new TabLabel(panel), QString::fromLatin1(labelNames[i]), 6, 6 + 14 * i, 281, 14);
        (*labels[i])->setTextFormat(Qt::PlainText);
        (*labels[i])->setFont(windowFont());
    }
    Label1 = makeLabel(page, QStringLiteral("Label1"), trKey("MainWindow", "Примечание"), 175, 388);
    memo_Comment =
        place(new QPlainTextEdit(page), QStringLiteral("memo_Comment"), 175, 403, 597, 84);
    memo_Comment->setReadOnly(true);
    // Read with the keys too; Tab leaves it.
    memo_Comment->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_Comment->setTabChangesFocus(true);
    Label1->setBuddy(memo_Comment);
    memo_Comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette mp = memo_Comment->palette();
    mp.setColor(QPalette::Base, mp.color(QPalette::ToolTipBase));
    memo_Comment->setPalette(mp);
    return page;
}

QWidget* MainWindow::buildNewTab() {
    auto* page = new ResizingPanel;
    page->setObjectName(QStringLiteral("tsNewCars"));
    page->onResize = [this](QSize size) { layoutNewTab(size); };
    page->setFont(windowFont());
    auto& newCars = form_.newCars;
    auto* box = place(new QGroupBox(page), QStringLiteral("GroupBox2"), 0, 0, 771, 53);
    setTrText(box, trKey("MainWindow", "Фильтр"));
    GroupBox2 = box;
    filterCaptions_["L_FilterModel2"] =
        makeLabel(box, QStringLiteral("L_FilterModel2"), trKey("MainWindow", "Модель"), 166, 23);
    filterCaptions_["L_FilterMarka2"] =
        makeLabel(box, QStringLiteral("L_FilterMarka2"), trKey("MainWindow", "Марка "), 8, 23);
    e_FilterMarka2 = place(new QLineEdit(box), QStringLiteral("e_FilterMarka2"), 48, 19, 110, 21);
    e_FilterModel2 = place(new QLineEdit(box), QStringLiteral("e_FilterModel2"), 210, 19, 120, 21);
    b_Clear2 = place(new QPushButton(box), QStringLiteral("b_Clear2"), 336, 17, 120, 25);
    setTrText(b_Clear2, trKey("MainWindow", "Очистить фильтр"));
    pressOnEnter(b_Clear2);
    // Each box of both tabs is labelled by its caption, which names it for a screen reader.
    for (const auto& [caption, captioned] :
         {std::pair<const char*, QWidget*>{"L_FilterMarka", e_FilterMarkaOld},
          {"L_FilterModel", e_FilterModelOld},
          {"L_FilterKuzov", e_FilterKuzov},
          {"L_FilterEngine", e_FilterEngine},
          {"L_FilterVolume", e_Volume1},
          {"L_FilterVolume1", e_Volume1},
          {"L_FilterVolume2", e_Volume2},
          {"L_FilterModel2", e_FilterModel2},
          {"L_FilterMarka2", e_FilterMarka2}})
        filterCaptions_[caption]->setBuddy(captioned);
    notes2_ = addNotes(box, 464, 14, 30, QStringLiteral("L_LayoutNote2"));
    layoutHint2_ = notes2_[1];
    L_LayoutNote2 = notes2_[2];

    gNCMarka = place(new GridView(newCars.gNCMarka, QStringLiteral("gNCMarka"), page),
                     QStringLiteral("gNCMarka"), 0, 57, 170, 424);
    gNCModel = place(new GridView(newCars.gNCModel, QStringLiteral("gNCModel"), page),
                     QStringLiteral("gNCModel"), 175, 57, 597, 279);
    styleGrid(gNCMarka, windowFont());
    styleGrid(gNCModel, windowFont(), kNavyColor);
    gNCModel->setItemDelegate(new NCModelDelegate(newCars, gNCModel));

    auto* panel = place(new QFrame(page), QStringLiteral("Panel2"), 175, 342, 597, 138);
    Panel2 = panel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    lModel = place(new QLabel(panel), QStringLiteral("lModel"), 8, 6, 581, 52);
    lModel->setFont(uiFont(QStringLiteral("MS Sans Serif"), 10, true));
    lPrice = place(new QLabel(panel), QStringLiteral("lPrice"), 8, 60, 581, 28);
    lPrice->setFont(uiFont(QStringLiteral("Arial"), 14, true));
    e_SupplierInfo = place(new QLabel(panel), QStringLiteral("e_SupplierInfo"), 8, 92, 581, 37);
    e_SupplierInfo->setFont(uiFont(QStringLiteral("MS Sans Serif"), 10, true));
    for (QLabel* l : {lModel, lPrice, e_SupplierInfo}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, l == lPrice ? kMaroonColor : kNavyColor);
        l->setPalette(p);
    }
    lModel->setWordWrap(true);
    e_SupplierInfo->setWordWrap(true);
    return page;
}

QWidget* MainWindow::buildHelpPanel() {
    auto* panel = new ResizingPanel;
    panel->setObjectName(QStringLiteral("panel_Help"));
    panel->setFont(windowFont());
    panel_Help = panel;
    Panel_HelpCaption =
        place(new QLabel(panel), QStringLiteral("Panel_HelpCaption"), 6, 8, 288, 20);
    Panel_HelpCaption->setTextFormat(Qt::PlainText);
    QPalette p = Panel_HelpCaption->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Inactive, QPalette::WindowText));
    Panel_HelpCaption->setPalette(p);
    grid_Help = new GridView(form_.grid_Help, QStringLiteral("grid_Help"), panel);
    grid_Help->setGeometry(6, 26, 288, 400);
    styleGrid(grid_Help, windowFont(), kNavyColor);
    panel->onResize = [this](QSize size) {
        const HelpPanelLayout l =
            form_.panel_HelpResize(size.width(), size.height(), Panel_HelpCaption->height());
        grid_Help->setGeometry(6, 26, l.gridWidth, l.gridHeight);
        Panel_HelpCaption->resize(l.captionWidth, Panel_HelpCaption->height());
    };
    return panel;
}

template <typename... Args, typename Form, typename Result>
auto MainWindow::to(Form& form, Result (Form::*method)(Args...)) {
    // Exactly the method's arguments: a signal's further ones (a button's checked state) are
    // left out.
    return [ this, &form,
             method ](const auto&... event) -> void requires(sizeof...(event) == sizeof...(Args)) {
        act([&] { (form.*method)(fromQt(event)...); });
    };
}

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
    connect(bModif, &QAction::triggered, this, [this] {
        bool show = false;
        act([&] { show = form_.bModifClick(); });
        if (show) comp_->showTable();
    });
    connect(bPrint, &QAction::triggered, this, [this] {
        act([this] {
            if (const auto report = form_.bPrintClick()) showExtract(*report, this);
        });
    });
    connect(pcMain, &QTabWidget::currentChanged, this, to(form_, &MainForm::pcMainChange));
}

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
    connect(e_FilterMarkaOld, &QLineEdit::returnPressed, this,
            [key = focusBy(used, &UsedCarsForm::e_FilterMarkaOldKeyPress)] { key('\r'); });
    connect(e_FilterModelOld, &QLineEdit::returnPressed, this,
            [key = focusBy(used, &UsedCarsForm::e_FilterModelOldKeyPress)] { key('\r'); });
    gModel->onResize = to(used, &UsedCarsForm::gModelResize);
    gChar->onResize = to<int>(used, &UsedCarsForm::gCharResize);
    // The price columns share the width beside the scroll bar, which is always there; the
    // year rows the height inside the frame.
    gCost->onResize = [this, resize = to<int, int, int>(used, &UsedCarsForm::gCostResize)](int w) {
        resize(w - gCost->verticalScrollBar()->sizeHint().width(), gCost->contentsRect().height(),
               gCost->fontMetrics().height());
    };
}

void MainWindow::connectUsedFilters() {
    auto& used = form_.used;
    auto& f = form_.filters;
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
    connect(e_FilterMarka2, &QLineEdit::textChanged, this, to(f.e_FilterMarka2, &Edit::setText));
    connect(e_FilterModel2, &QLineEdit::textChanged, this, to(f.e_FilterModel2, &Edit::setText));
    connect(b_Clear2, &QPushButton::clicked, this, to(newCars, &NewCarsForm::b_Clear2Click));
}

void MainWindow::connectHelpPanel() {
    wireRows(grid_Help);
    grid_Help->onResize = to(form_, &MainForm::grid_HelpResize);
}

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
    const QString helpCaption = qs(form_.Panel_HelpCaption.caption);
    if (Panel_HelpCaption->text() != helpCaption) Panel_HelpCaption->setText(helpCaption);
    if (const int page = pcMain->indexOf(panel_Help);
        page >= 0 && pcMain->tabText(page) != helpCaption)
        pcMain->setTabText(page, helpCaption);
    if (pcMain->currentIndex() != form_.shownPage() && form_.shownPage() < pcMain->count())
        pcMain->setCurrentIndex(form_.shownPage());
    // The maximise button is told to the native window as it is; the window is not rebuilt.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != form_.maximizeButton) {
        Qt::WindowFlags flags = windowFlags();
        flags.setFlag(Qt::WindowMaximizeButtonHint, form_.maximizeButton);
        overrideWindowFlags(flags);
        if (QWindow* native = windowHandle()) native->setFlags(flags);
    }
    fitCostHeading();
    // The hint timing the form model set.
    setHintPause(form_.used.hintPause);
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
        {lAVGProbeg, &used.lAVGProbeg},  {lKZValue, &used.lKZValue},
        {lKZAnalog, &used.lKZAnalog},    {lPriceNew, &used.lPriceNew},
        {lBusGruz, &used.lBusGruz},      {lModel, &form_.newCars.lModel},
        {lPrice, &form_.newCars.lPrice}, {e_SupplierInfo, &form_.newCars.e_SupplierInfo}};
    for (const auto& [widget, label] : labels) {
        const QString text = qs(label->caption);
        if (widget->text() != text) widget->setText(text);
        const QString tip = plainToolTip(qs(shownHint(*label)));
        if (widget->toolTip() != tip) widget->setToolTip(tip);
    }
    const QString comment = breakableText(qs(used.memo_Comment.text));
    if (memo_Comment->toPlainText() != comment) memo_Comment->setPlainText(comment);
    const auto& newCars = form_.newCars;
    const QSize supplier(newCars.e_SupplierInfoWidth, newCars.e_SupplierInfoHeight);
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
    for (auto [combo, control] : {std::pair{e_FilterKuzov, &f.e_FilterKuzov},
                                  std::pair{e_FilterEngine, &f.e_FilterEngine}}) {
        const QString text = qs(shownFilterText(*control));
        if (combo->currentText() != text) combo->setEditText(text);
    }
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
    for (const auto& [name, caption] : f.captions()) {
        QLabel* l = filterCaptions_.find(name)->second;
        // Only the captions whose look changes are touched.
        if (l->palette().color(QPalette::WindowText) == rgb(caption->color) &&
            l->font().bold() == caption->bold)
            continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, rgb(caption->color));
        l->setPalette(p);
        l->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, caption->bold));
        l->adjustSize();
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The texts of the window's own, then those the form model writes, for the same selection.
    retranslateTexts(this);
    for (const int page : {0, 1}) pcMain->setTabText(page, qs(pcMainTabTitle(page)));
    applyAccessibleTexts(*this);
    nameComboBoxesAfterCaptions(*this);
    applyAccessibleTexts(*comp_);
    comp_->setWindowTitle(qs(CompWindowCaption()));
    for (const ToolbarShortcut& k : ToolbarShortcuts()) {
        auto* a = findChild<QAction*>(
            QString::fromLatin1(k.action.data(), static_cast<qsizetype>(k.action.size())));
        if (a == nullptr) continue;
        a->setToolTip(QString::fromStdString(
            toolbarHint(a->text().toStdString(),
                        a->shortcut().toString(QKeySequence::NativeText).toStdString())));
    }
    for (auto [combo, control] : {std::pair{e_FilterKuzov, &form_.filters.e_FilterKuzov},
                                  std::pair{e_FilterEngine, &form_.filters.e_FilterEngine}}) {
        const QSignalBlocker block(combo);
        for (int i = 0; i < combo->count() && i < static_cast<int>(control->items.size()); ++i) {
            combo->setItemText(i, qs(shownVehicleType(control->items[static_cast<size_t>(i)])));
        }
    }
    act([this] { form_.Retranslate(); });
    fitCharFont();
}

void MainWindow::styleSplitterBar() {
    // The splitter bar in the tooltip-background colour.
    QSplitterHandle* handle = Splitter1->handle(1);
    QPalette handlePalette = handle->palette();
    handlePalette.setColor(QPalette::Window, handlePalette.color(QPalette::ToolTipBase));
    handle->setPalette(handlePalette);
    handle->setAutoFillBackground(true);
}

void MainWindow::placeHelpPanel(bool asPage) {
    // The form model names the page shown; the moves themselves turn no page.
    const QSignalBlocker block(pcMain);
    const int page = pcMain->indexOf(panel_Help);
    if (asPage && page < 0) {
        pcMain->addTab(panel_Help, qs(form_.Panel_HelpCaption.caption));
    } else if (!asPage && page >= 0) {
        pcMain->removeTab(page);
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
        findChild<QToolBar*>()->sizeHint().height() + pcMain->tabBar()->sizeHint().height() +
        2 * pcMain->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pcMain);
    runGuarded(this, [&] { form_.FormShow(screen); });
    const MainWindowGeometry& g = form_.geometry;
    placeHelpPanel(g.helpAsPage);
    if (!g.helpAsPage)
        Splitter1->setSizes({g.pcMainWidth, std::max(0, g.width - g.pcMainWidth - kSplitterWidth)});
    if (g.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(g.width, g.height);
        move(g.left, g.top);
    }
    refresh();
    // A letter typed at once filters the makes.
    focusChild(*this, MainWindowFirstFocus());
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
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
    const MouseButton button = event->button() == Qt::LeftButton    ? MouseButton::Left
                               : event->button() == Qt::RightButton ? MouseButton::Right
                                                                    : MouseButton::Middle;
    const bool others = (event->buttons() & ~event->button()) != Qt::NoButton;
    act([&] {
        form_.FormMouseDown(button, mods & Qt::ControlModifier, mods & Qt::AltModifier,
                            mods & Qt::ShiftModifier, others, false);
    });
    QMainWindow::mousePressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once; there is nothing to save.
    event->accept();
    QApplication::quit();
}

}  // namespace cenoskop
