// The main window's widgets, built at their design places in their designed face: the tabs of
// used and new vehicles beside the abbreviations panel. The main window's other file forwards
// their events and shows the form model's state in them.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "grid_view.h"
#include "keyboard_access.h"
#include "main_window.h"
#include "main_window_look.h"
#include "main_window_parts.h"
#include "qt/qt_text.h"
#include "tab_label.h"
#include "translated.h"

namespace cenoskop {

namespace {

template <typename W>
W* place(W* widget, const QString& name, int x, int y, int w, int h) {
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// A list of the window at its design place, named as its control.
GridView* placeGrid(Grid& grid, const QString& name, QWidget* page, int x, int y, int w, int h) {
    return place(new GridView(grid, name, page), name, x, y, w, h);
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

void styleGrid(GridView* g, const QFont& font, const QColor& text = {}) {
    g->setFrameShape(QFrame::Panel);
    g->setFrameShadow(QFrame::Sunken);
    g->setShowGrid(true);
    setDesignedFont(g, font);
    g->gridModel()->setTextColor(text);
}

}  // namespace

void MainWindow::buildWidgets() {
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
    writeTabTitles();
    Splitter1->addWidget(pcMain);
    Splitter1->addWidget(buildHelpPanel());
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    styleSplitterBar();
    setCentralWidget(Splitter1);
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
                    {"L_FilterVolume1", trKey("MainWindow", "от"), {119, 57}},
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

    gMarka = placeGrid(used.gMarka, QStringLiteral("gMarka"), page, 0, 118, 170, 368);
    gModel = placeGrid(used.gModel, QStringLiteral("gModel"), page, 175, 118, 300, 268);
    gChar = placeGrid(used.gChar, QStringLiteral("gChar"), page, 479, 3, 293, 227 - kResultsGrowth);
    gCost = placeGrid(used.gCost, QStringLiteral("gCost"), page, 479, 324, 293, 62);
    for (GridView* g : {gMarka, gModel, gCost}) styleGrid(g, windowFont());
    styleGrid(gChar, uiFont(QStringLiteral("MS Sans Serif"), 9), kNavyColor);
    gChar->setSelectionBehavior(QAbstractItemView::SelectItems);
    gCost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* panel = place(new QFrame(page), QStringLiteral("Panel1"), 479, 235 - kResultsGrowth, 293,
                        kResultsHeight);
    Panel1 = panel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    QLabel** labels[] = {&lAVGProbeg, &lKZValue, &lKZAnalog, &lPriceNew, &lBusGruz, &lPriceComp};
    const char* labelNames[] = {"lAVGProbeg", "lKZValue", "lKZAnalog",
                                "lPriceNew",  "lBusGruz", "lPriceComp"};
    for (int i = 0; i < 6; ++i) {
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

    gNCMarka = placeGrid(newCars.gNCMarka, QStringLiteral("gNCMarka"), page, 0, 57, 170, 424);
    gNCModel = placeGrid(newCars.gNCModel, QStringLiteral("gNCModel"), page, 175, 57, 597, 279);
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

void MainWindow::styleSplitterBar() {
    // The splitter bar in the tooltip-background colour.
    QSplitterHandle* handle = Splitter1->handle(1);
    QPalette handlePalette = handle->palette();
    handlePalette.setColor(QPalette::Window, handlePalette.color(QPalette::ToolTipBase));
    handle->setPalette(handlePalette);
    handle->setAutoFillBackground(true);
}

}  // namespace cenoskop
