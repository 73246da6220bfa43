#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <tuple>

#include "app/core/tab_layout.h"
#include "app/core/window_access.h"
#include "breakable_text.h"
#include "comp_dialog.h"
#include "error_box.h"
#include "fonts.h"
#include "grid_view.h"
#include "keyboard_access.h"
#include "language_chooser.h"
#include "message_boxes.h"
#include "print_action.h"
#include "qt/qt_text.h"
#include "tab_label.h"
#include "translated.h"
#include "valuation/characteristics.h"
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

// A displacement box. Its text is read and written without regard to the user's locale. A text
// on the way to a number (empty, a sign alone) is a value of its own, 0, rather than a text to
// be put back when the user leaves the box; the form model reads every text as it changes.
class VolumeBox : public QSpinBox {
  public:
    explicit VolumeBox(QWidget* parent) : QSpinBox(parent) {
        setLocale(QLocale::c());
        setRange(0, 99999);
    }

  protected:
    QValidator::State validate(QString& input, int& pos) const override {
        const QValidator::State state = QSpinBox::validate(input, pos);
        return state == QValidator::Intermediate ? QValidator::Acceptable : state;
    }
    int valueFromText(const QString& text) const override {
        bool whole = false;
        const int value = text.toInt(&whole);
        return whole ? value : 0;
    }
};

// The application's hint timing as the main window's form model sets it: the pause before a
// hint shows. A negative pause leaves the style's own.
class HintTimingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    static inline int wakeUpDelay = -1;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay && wakeUpDelay >= 0) return wakeUpDelay;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

void installHintTiming() {
    if (dynamic_cast<HintTimingStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new HintTimingStyle(QApplication::style()->name()));
    }
}

// An editable combo box whose typed text is only ever taken as typed: Qt's own completion of
// the text on Enter or on leaving the box (choosing the matching item and changing the letter
// case) is switched off.
void keepTypedText(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
}

// Paints the new-vehicle model list as its form model describes each cell.
class NCModelDelegate : public QStyledItemDelegate {
  public:
    NCModelDelegate(const NewCarsForm& form, GridView* view)
        : QStyledItemDelegate(view), form_(form), view_(view) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = view_->gridModel()->gridRow(index.row());
        const QFontMetrics fm(option.font);
        const NCModelCellPaint look =
            form_.gNCModelDrawCell(index.column(), row, fm.height() - fm.descent());
        QColor background = option.state & QStyle::State_Selected
                                ? option.palette.color(QPalette::Highlight)
                                : option.palette.color(QPalette::ToolTipBase);
        QColor text = option.state & QStyle::State_Selected
                          ? option.palette.color(QPalette::HighlightedText)
                          : kNavyColor;
        if (look.background) background = rgb(*look.background);
        if (look.textColor) text = rgb(*look.textColor);
        QFont font = option.font;
        if (look.addBold) font.setBold(true);
        p->save();
        p->fillRect(option.rect, background);
        p->setPen(text);
        p->setFont(font);
        const QFontMetrics bm(font);
        const QPoint origin = option.rect.topLeft() + QPoint(look.left, 0);
        p->drawText(origin + QPoint(0, look.line1Top + bm.ascent()), qs(look.line1));
        if (look.hasLine2)
            p->drawText(origin + QPoint(0, look.line2Top + bm.ascent()), qs(look.line2));
        p->restore();
    }

  private:
    const NewCarsForm& form_;
    GridView* view_;
};

// Reports its size changes.
class ResizingPanel : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void(QSize)> onResize;

  protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        if (onResize) onResize(size());
    }
};

}  // namespace

MainWindow::MainWindow(DataStore& store, QWidget* parent)
    : QMainWindow(parent), store_(store), form_(store) {
    setObjectName(QStringLiteral("fMainCS60"));
    setWindowTitle(qs(form_.caption));
    setFont(windowFont());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(790, 575);
    resize(798, 575);
    installHintTiming();

    buildToolbar();
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->setHandleWidth(4);
    splitter_->setChildrenCollapsible(false);
    pcMain_ = new QTabWidget(splitter_);
    pcMain_->setObjectName(QStringLiteral("pcMain"));
    pcMain_->setMinimumWidth(200);
    setDesignedFont(pcMain_, windowFont());
    setDesignedFont(pcMain_->tabBar(), windowFont());
    QPalette tabPalette = pcMain_->palette();
    tabPalette.setColor(QPalette::WindowText, kNavyColor);
    tabPalette.setColor(QPalette::ButtonText, kNavyColor);
    pcMain_->tabBar()->setPalette(tabPalette);
    pcMain_->addTab(buildUsedTab(), QString());
    pcMain_->addTab(buildNewTab(), QString());
    showTabTitles();
    splitter_->addWidget(pcMain_);
    splitter_->addWidget(buildHelpPanel());
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    styleSplitterBar();
    setCentralWidget(splitter_);

    comp_ = std::make_unique<CompDialog>(form_.gComp, this);

    form_.dialogs = currentStateDialogs();
    form_.used.dialogs = currentStateDialogs();
    form_.used.measureText = [this](const std::string& s) { return gModel_->textWidth(qs(s)); };
    form_.measureHelpText = [this](const std::string& s) { return gridHelp_->textWidth(qs(s)); };

    onPrint = [this] { printExtract(form_, this); };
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
    const int leastRow = leastCostRowHeight(gCost_->fontMetrics().height());
    costGridNeed_ = gridHeightFor(MostPricedYears(store_.CostData), leastRow, leastRow + 2,
                                  gCost_->frameWidth());
    applyAccessibleTexts(*this);
    nameComboBoxesAfterCaptions(*this);
}

bool MainWindow::focusNextPrevChild(bool next) {
    return moveFocusInOrder(*this, MainWindowFocusOrder(), next) ||
           QMainWindow::focusNextPrevChild(next);
}

void MainWindow::layoutUsedTab(QSize page) {
    const UsedTabLayout l = usedTabLayout(page.width(), page.height(), costGridNeed_);
    applyRect(groupBox1_, l.GroupBox1);
    const std::pair<QWidget*, Rect> boxes[] = {{eFilterMarkaOld_, l.e_FilterMarkaOld},
                                               {eFilterModelOld_, l.e_FilterModelOld},
                                               {eFilterKuzov_, l.e_FilterKuzov},
                                               {eFilterEngine_, l.e_FilterEngine},
                                               {eVolume1_, l.e_Volume1},
                                               {eVolume2_, l.e_Volume2},
                                               {bClear1_, l.b_Clear1},
                                               {gMarka_, l.gMarka},
                                               {gModel_, l.gModel},
                                               {gChar_, l.gChar},
                                               {panel1_, l.Panel1},
                                               {gCost_, l.gCost},
                                               {memoComment_, l.memo_Comment}};
    for (const auto& [w, r] : boxes) applyRect(w, r);
    // The first row's captions keep to their boxes; "до" to the second displacement box.
    for (int i = 0; i < 4; ++i) filterCaptions_[i]->move(boxes[i].second.x, 14);
    filterCaptions_[6]->move(l.L_FilterVolume2Left, 57);
    label1_->move(175, l.Label1Top);
    for (QLabel* label : {lAVGProbeg_, lKZValue_, lKZAnalog_, lPriceNew_, lBusGruz_})
        label->resize(l.resultLabelWidth, label->height());
}

void MainWindow::layoutNewTab(QSize page) {
    const NewTabLayout l = newTabLayout(page.width(), page.height());
    const std::pair<QWidget*, Rect> boxes[] = {{groupBox2_, l.GroupBox2},
                                               {eFilterMarka2_, l.e_FilterMarka2},
                                               {eFilterModel2_, l.e_FilterModel2},
                                               {bClear2_, l.b_Clear2},
                                               {gNCMarka_, l.gNCMarka},
                                               {gNCModel_, l.gNCModel},
                                               {panel2_, l.Panel2}};
    for (const auto& [w, r] : boxes) applyRect(w, r);
    filterCaptions_[7]->move(l.L_FilterModel2Left, 23);
    for (QLabel* note : notes2_) note->move(l.notesLeft, note->y());
    // The supplier's label takes the panel's width from the form model at the next price.
    form_.newCars.Panel2Width = l.Panel2.width;
    for (QLabel* label : {lModel_, lPrice_, eSupplierInfo_})
        label->resize(l.panelLabelWidth, label->height());
}

void MainWindow::fitCharFont() {
    // Decided once the issue is read: every caption and every value it holds fit their columns.
    const CharTexts texts = charTextsOf(store_.ModelData);
    const auto all = [](const std::vector<std::string>& list) {
        QStringList out;
        for (const std::string& s : list) out.push_back(qs(s));
        return out;
    };
    setDesignedFont(gChar_, fittingFont(QStringLiteral("MS Sans Serif"), 9,
                                        {{all(texts.captions), gChar_->textRoom(0)},
                                         {all(texts.values), gChar_->textRoom(1)}}));
}

void MainWindow::fitCostHeading() {
    // The captions of the price grid's heading fit its columns, five of them in the developer
    // view included.
    QHeaderView* heading = gCost_->horizontalHeader();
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
    delete splitter_;
    splitter_ = nullptr;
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
    bPrint_ = add(QStringLiteral("bPrint"), trKey("MainWindow", "Получить выписку"));
    bComp_ = add(QStringLiteral("bComp"), trKey("MainWindow", "Опции модификации"));
    bModif_ = add(QStringLiteral("bModif"),
                  trKey("MainWindow", "Корректировка стоимости по комплектности"));
    bSocr_ = add(QStringLiteral("bSocr"), trKey("MainWindow", "Условные сокращения"));
    bSocr_->setVisible(false);
    bExit_ = add(QStringLiteral("bExit"), trKey("MainWindow", "Выход"));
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
    const TextKey captions[] = {trKey("MainWindow", "Марка"),
                                trKey("MainWindow", "Модель"),
                                trKey("MainWindow", "Тип кузова"),
                                trKey("MainWindow", "Тип двигателя"),
                                trKey("MainWindow", "Объём двигателя"),
                                trKey("MainWindow", "от"),
                                trKey("MainWindow", "до")};
    groupBox1_ = box;
    const char* names[] = {"L_FilterMarka",  "L_FilterModel",   "L_FilterKuzov",  "L_FilterEngine",
                           "L_FilterVolume", "L_FilterVolume1", "L_FilterVolume2"};
    const QPoint at[] = {{8, 14}, {128, 14}, {248, 14}, {373, 14}, {8, 57}, {120, 57}, {213, 57}};
    for (int i = 0; i < 7; ++i) {
        filterCaptions_[i] =
            makeLabel(box, QString::fromLatin1(names[i]), captions[i], at[i].x(), at[i].y());
    }
    eFilterMarkaOld_ =
        place(new QLineEdit(box), QStringLiteral("e_FilterMarkaOld"), 8, 29, 115, 21);
    eFilterModelOld_ =
        place(new QLineEdit(box), QStringLiteral("e_FilterModelOld"), 128, 29, 115, 21);
    eFilterKuzov_ = place(new QComboBox(box), QStringLiteral("e_FilterKuzov"), 248, 29, 120, 21);
    eFilterEngine_ = place(new QComboBox(box), QStringLiteral("e_FilterEngine"), 373, 29, 95, 21);
    for (auto [combo, control] : {std::pair{eFilterKuzov_, &form_.filters.e_FilterKuzov},
                                  std::pair{eFilterEngine_, &form_.filters.e_FilterEngine}}) {
        keepTypedText(combo);
        for (const auto& item : control->items) combo->addItem(qs(shownVehicleType(item)));
    }
    eVolume1_ = place(new VolumeBox(box), QStringLiteral("e_Volume1"), 134, 53, 72, 21);
    eVolume2_ = place(new VolumeBox(box), QStringLiteral("e_Volume2"), 229, 53, 72, 21);
    auto* clear = place(new QPushButton(box), QStringLiteral("b_Clear1"), 340, 51, 128, 25);
    setTrText(clear, trKey("MainWindow", "Очистить фильтр"));
    bClear1_ = clear;
    pressOnEnter(clear);
    // Each box is labelled by its caption, which names it for a screen reader.
    QWidget* captioned[] = {eFilterMarkaOld_, eFilterModelOld_, eFilterKuzov_, eFilterEngine_,
                            eVolume1_,        eVolume1_,        eVolume2_};
    for (int i = 0; i < 7; ++i) filterCaptions_[i]->setBuddy(captioned[i]);
    // The tab's cancel button: Esc anywhere on the tab presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), page);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, clear, &QPushButton::click);
    const std::vector<QLabel*> notes = addNotes(box, 8, 80, 96, QStringLiteral("L_LayoutNote"));
    layoutHint_ = notes[1];
    layoutNote_ = notes[2];

    gMarka_ = place(new GridView(used.gMarka, QStringLiteral("gMarka"), page),
                    QStringLiteral("gMarka"), 0, 118, 170, 368);
    gModel_ = place(new GridView(used.gModel, QStringLiteral("gModel"), page),
                    QStringLiteral("gModel"), 175, 118, 300, 268);
    gChar_ = place(new GridView(used.gChar, QStringLiteral("gChar"), page), QStringLiteral("gChar"),
                   479, 3, 293, 227);
    gCost_ = place(new GridView(used.gCost, QStringLiteral("gCost"), page), QStringLiteral("gCost"),
                   479, 324, 293, 62);
    for (GridView* g : {gMarka_, gModel_, gCost_}) styleGrid(g, windowFont());
    styleGrid(gChar_, uiFont(QStringLiteral("MS Sans Serif"), 9), kNavyColor);
    gChar_->setSelectionBehavior(QAbstractItemView::SelectItems);
    gCost_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    auto* panel = place(new QFrame(page), QStringLiteral("Panel1"), 479, 235, 293, 83);
    panel1_ = panel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    QLabel** labels[] = {&lAVGProbeg_, &lKZValue_, &lKZAnalog_, &lPriceNew_, &lBusGruz_};
    const char* labelNames[] = {"lAVGProbeg", "lKZValue", "lKZAnalog", "lPriceNew", "lBusGruz"};
    for (int i = 0; i < 5; ++i) {
        *labels[i] =
            place(new TabLabel(panel), QString::fromLatin1(labelNames[i]), 6, 6 + 14 * i, 281, 14);
        (*labels[i])->setTextFormat(Qt::PlainText);
        (*labels[i])->setFont(windowFont());
    }
    label1_ =
        makeLabel(page, QStringLiteral("Label1"), trKey("MainWindow", "Примечание"), 175, 388);
    memoComment_ =
        place(new QPlainTextEdit(page), QStringLiteral("memo_Comment"), 175, 403, 597, 84);
    memoComment_->setReadOnly(true);
    // Read with the keys too; Tab leaves it.
    memoComment_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memoComment_->setTabChangesFocus(true);
    label1_->setBuddy(memoComment_);
    memoComment_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette mp = memoComment_->palette();
    mp.setColor(QPalette::Base, mp.color(QPalette::ToolTipBase));
    memoComment_->setPalette(mp);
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
    groupBox2_ = box;
    filterCaptions_[7] =
        makeLabel(box, QStringLiteral("L_FilterModel2"), trKey("MainWindow", "Модель"), 166, 23);
    filterCaptions_[8] =
        makeLabel(box, QStringLiteral("L_FilterMarka2"), trKey("MainWindow", "Марка "), 8, 23);
    eFilterMarka2_ = place(new QLineEdit(box), QStringLiteral("e_FilterMarka2"), 48, 19, 110, 21);
    eFilterModel2_ = place(new QLineEdit(box), QStringLiteral("e_FilterModel2"), 210, 19, 120, 21);
    bClear2_ = place(new QPushButton(box), QStringLiteral("b_Clear2"), 336, 17, 120, 25);
    setTrText(bClear2_, trKey("MainWindow", "Очистить фильтр"));
    pressOnEnter(bClear2_);
    filterCaptions_[7]->setBuddy(eFilterModel2_);
    filterCaptions_[8]->setBuddy(eFilterMarka2_);
    notes2_ = addNotes(box, 464, 14, 30, QStringLiteral("L_LayoutNote2"));
    layoutHint2_ = notes2_[1];
    layoutNote2_ = notes2_[2];

    gNCMarka_ = place(new GridView(newCars.gNCMarka, QStringLiteral("gNCMarka"), page),
                      QStringLiteral("gNCMarka"), 0, 57, 170, 424);
    gNCModel_ = place(new GridView(newCars.gNCModel, QStringLiteral("gNCModel"), page),
                      QStringLiteral("gNCModel"), 175, 57, 597, 279);
    styleGrid(gNCMarka_, windowFont());
    styleGrid(gNCModel_, windowFont(), kNavyColor);
    gNCModel_->setItemDelegate(new NCModelDelegate(newCars, gNCModel_));

    auto* panel = place(new QFrame(page), QStringLiteral("Panel2"), 175, 342, 597, 138);
    panel2_ = panel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    lModel_ = place(new QLabel(panel), QStringLiteral("lModel"), 8, 6, 581, 52);
    lModel_->setFont(uiFont(QStringLiteral("MS Sans Serif"), 10, true));
    lPrice_ = place(new QLabel(panel), QStringLiteral("lPrice"), 8, 60, 581, 28);
    lPrice_->setFont(uiFont(QStringLiteral("Arial"), 14, true));
    eSupplierInfo_ = place(new QLabel(panel), QStringLiteral("e_SupplierInfo"), 8, 92, 581, 37);
    eSupplierInfo_->setFont(uiFont(QStringLiteral("MS Sans Serif"), 10, true));
    for (QLabel* l : {lModel_, lPrice_, eSupplierInfo_}) {
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, l == lPrice_ ? kMaroonColor : kNavyColor);
        l->setPalette(p);
    }
    lModel_->setWordWrap(true);
    eSupplierInfo_->setWordWrap(true);
    return page;
}

QWidget* MainWindow::buildHelpPanel() {
    auto* panel = new ResizingPanel;
    panel->setObjectName(QStringLiteral("panel_Help"));
    panel->setFont(windowFont());
    panelHelp_ = panel;
    panelHelpCaption_ =
        place(new QLabel(panel), QStringLiteral("Panel_HelpCaption"), 6, 8, 288, 20);
    panelHelpCaption_->setTextFormat(Qt::PlainText);
    QPalette p = panelHelpCaption_->palette();
    p.setColor(QPalette::WindowText, p.color(QPalette::Inactive, QPalette::WindowText));
    panelHelpCaption_->setPalette(p);
    gridHelp_ = new GridView(form_.grid_Help, QStringLiteral("grid_Help"), panel);
    gridHelp_->setGeometry(6, 26, 288, 400);
    styleGrid(gridHelp_, windowFont(), kNavyColor);
    panel->onResize = [this](QSize size) {
        const HelpPanelLayout l =
            form_.panel_HelpResize(size.width(), size.height(), panelHelpCaption_->height());
        gridHelp_->setGeometry(6, 26, l.gridWidth, l.gridHeight);
        panelHelpCaption_->resize(l.captionWidth, panelHelpCaption_->height());
    };
    return panel;
}

void MainWindow::connectToolbar() {
    connect(bExit_, &QAction::triggered, this, &QWidget::close);
    connect(bComp_, &QAction::triggered, this, [this] { act([this] { form_.bCompClick(); }); });
    connect(bModif_, &QAction::triggered, this, [this] {
        bool show = false;
        act([&] { show = form_.bModifClick(); });
        if (show) comp_->showTable();
    });
    connect(bPrint_, &QAction::triggered, this, [this] {
        if (onPrint) act(onPrint);
    });
    connect(pcMain_, &QTabWidget::currentChanged, this,
            [this](int index) { act([this, index] { form_.pcMainChange(index); }); });
}

void MainWindow::wireRows(GridView* g) {
    g->onUserClick = [this, g](int row) { act([g, row] { g->grid().clickRow(row); }); };
    g->onUserSelect = [this, g](int row) { act([g, row] { g->grid().selectRow(row); }); };
}

void MainWindow::wireCells(GridView* g) {
    g->onUserClickCell = [this, g](int column, int row) {
        act([g, column, row] { g->grid().clickCell(column, row); });
    };
    g->onUserSelectCell = [this, g](int column, int row) {
        act([g, column, row] { g->grid().selectCell(column, row); });
    };
}

void MainWindow::connectUsedLists() {
    auto& used = form_.used;
    for (GridView* g : {gMarka_, gModel_, gCost_}) wireRows(g);
    // The characteristics select single cells.
    wireCells(gChar_);
    gMarka_->onKeyUp = [this, &used] { act([&used] { used.gMarkaKeyUp(); }); };
    gModel_->onKeyUp = [this, &used] { act([&used] { used.gModelKeyUp(); }); };
    const auto focus = [this](std::optional<UsedFocus> to) {
        if (!to) return;
        QWidget* w[] = {gMarka_, gModel_, eFilterMarkaOld_, eFilterModelOld_};
        w[static_cast<int>(*to)]->setFocus();
    };
    gMarka_->onKeyPress = [&used, focus](char k) { focus(used.gMarkaKeyPress(k)); };
    gModel_->onKeyPress = [&used, focus](char k) { focus(used.gModelKeyPress(k)); };
    connect(eFilterMarkaOld_, &QLineEdit::returnPressed, this,
            [&used, focus] { focus(used.e_FilterMarkaOldKeyPress('\r')); });
    connect(eFilterModelOld_, &QLineEdit::returnPressed, this,
            [&used, focus] { focus(used.e_FilterModelOldKeyPress('\r')); });
    gModel_->onResize = [this, &used](int w) { act([&used, w] { used.gModelResize(w); }); };
    gChar_->onResize = [this, &used](int w) { act([&used, w] { used.gCharResize(w); }); };
    // The price columns share the width beside the scroll bar, which is always there; the
    // year rows the height inside the frame.
    gCost_->onResize = [this, &used](int w) {
        const int besideBar = w - gCost_->verticalScrollBar()->sizeHint().width();
        const int inner = gCost_->contentsRect().height();
        const int line = gCost_->fontMetrics().height();
        act([&used, besideBar, inner, line] { used.gCostResize(besideBar, inner, line); });
    };
}

void MainWindow::connectUsedFilters() {
    auto& used = form_.used;
    auto& f = form_.filters;
    connect(eFilterMarkaOld_, &QLineEdit::textChanged, this, [this, &f](const QString& t) {
        act([&f, t] { f.e_FilterMarkaOld.setText(fromQs(t)); });
    });
    connect(eFilterModelOld_, &QLineEdit::textChanged, this, [this, &f](const QString& t) {
        act([&f, t] { f.e_FilterModelOld.setText(fromQs(t)); });
    });
    // Choosing a body type raises its reaction; typing into the box raises nothing.
    connect(eFilterKuzov_, &QComboBox::activated, this,
            [this, &used](int i) { act([&used, i] { used.chooseKuzovItem(i); }); });
    connect(eFilterKuzov_, &QComboBox::editTextChanged, this, [this, &used](const QString& t) {
        act([&used, t] { used.typeKuzovText(fromQs(t)); });
    });
    // Every change of the engine text, chosen or typed, raises its reaction once.
    connect(eFilterEngine_, &QComboBox::editTextChanged, this, [this, &used](const QString& t) {
        act([&used, t] { used.typeEngineText(fromQs(t)); });
    });
    connect(eFilterEngine_, &QComboBox::activated, this,
            [this, &used](int i) { act([&used, i] { used.chooseEngineItem(i); }); });
    // Typed, stepped or emptied: the text is the value.
    connect(eVolume1_, &QSpinBox::textChanged, this, [this, &used](const QString& t) {
        act([&used, t] { used.typeVolume1Text(fromQs(t)); });
    });
    connect(eVolume2_, &QSpinBox::textChanged, this, [this, &used](const QString& t) {
        act([&used, t] { used.typeVolume2Text(fromQs(t)); });
    });
    connect(findChild<QPushButton*>(QStringLiteral("b_Clear1")), &QPushButton::clicked, this,
            [this, &used] { act([&used] { used.b_Clear1Click(); }); });
}

void MainWindow::connectNewCars() {
    auto& newCars = form_.newCars;
    auto& f = form_.filters;
    for (GridView* g : {gNCMarka_, gNCModel_}) wireRows(g);
    gNCMarka_->onKeyUp = [this, &newCars] { act([&newCars] { newCars.gNCMarkaKeyUp(); }); };
    gNCModel_->onKeyUp = [this, &newCars] { act([&newCars] { newCars.gNCModelKeyUp(); }); };
    gNCMarka_->onKeyPress = [&newCars](char k) { newCars.gNCMarkaKeyPress(k); };
    gNCModel_->onKeyPress = [&newCars](char k) { newCars.gNCModelKeyPress(k); };
    connect(eFilterMarka2_, &QLineEdit::returnPressed, this,
            [&newCars] { newCars.e_FilterMarka2KeyPress('\r'); });
    connect(eFilterModel2_, &QLineEdit::returnPressed, this,
            [&newCars] { newCars.e_FilterModel2KeyPress('\r'); });
    newCars.onFocus = [this](NCFocus to) {
        QWidget* target = to == NCFocus::e_FilterMarka2   ? static_cast<QWidget*>(eFilterMarka2_)
                          : to == NCFocus::e_FilterModel2 ? static_cast<QWidget*>(eFilterModel2_)
                          : to == NCFocus::gNCMarka       ? static_cast<QWidget*>(gNCMarka_)
                          : to == NCFocus::gNCModel       ? static_cast<QWidget*>(gNCModel_)
                                                          : nullptr;
        if (target) target->setFocus();
    };
    connect(eFilterMarka2_, &QLineEdit::textChanged, this, [this, &f](const QString& t) {
        act([&f, t] { f.e_FilterMarka2.setText(fromQs(t)); });
    });
    connect(eFilterModel2_, &QLineEdit::textChanged, this, [this, &f](const QString& t) {
        act([&f, t] { f.e_FilterModel2.setText(fromQs(t)); });
    });
    connect(findChild<QPushButton*>(QStringLiteral("b_Clear2")), &QPushButton::clicked, this,
            [this, &newCars] { act([&newCars] { newCars.b_Clear2Click(); }); });
}

void MainWindow::connectHelpPanel() {
    wireRows(gridHelp_);
    gridHelp_->onResize = [this](int w) { act([this, w] { form_.grid_HelpResize(w); }); };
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
    for (GridView* g : {gMarka_, gModel_, gChar_, gCost_, gNCMarka_, gNCModel_, gridHelp_})
        g->refresh();
    refreshLabels();
    refreshFilters();
    refreshWindow();
    refreshing_ = false;
}

void MainWindow::refreshWindow() {
    setWindowTitle(qs(form_.caption));
    if (bComp_->isVisible() != form_.bCompVisible) bComp_->setVisible(form_.bCompVisible);
    if (bModif_->isVisible() != form_.bModifVisible) bModif_->setVisible(form_.bModifVisible);
    const QString helpCaption = qs(form_.Panel_HelpCaption.caption);
    if (panelHelpCaption_->text() != helpCaption) panelHelpCaption_->setText(helpCaption);
    if (const int page = pcMain_->indexOf(panelHelp_);
        page >= 0 && pcMain_->tabText(page) != helpCaption)
        pcMain_->setTabText(page, helpCaption);
    if (pcMain_->currentIndex() != form_.shownPage() && form_.shownPage() < pcMain_->count())
        pcMain_->setCurrentIndex(form_.shownPage());
    // The maximise button is told to the native window as it is; the window is not rebuilt.
    if (windowFlags().testFlag(Qt::WindowMaximizeButtonHint) != form_.maximizeButton) {
        Qt::WindowFlags flags = windowFlags();
        flags.setFlag(Qt::WindowMaximizeButtonHint, form_.maximizeButton);
        overrideWindowFlags(flags);
        if (QWindow* native = windowHandle()) native->setFlags(flags);
    }
    fitCostHeading();
    // The hint timing the form model set.
    HintTimingStyle::wakeUpDelay = form_.used.hintPause;
    if (hintHidePause_ != form_.used.hintHidePause) {
        hintHidePause_ = form_.used.hintHidePause;
        for (QWidget* w :
             std::initializer_list<QWidget*>{gModel_, gridHelp_, lKZAnalog_, eSupplierInfo_}) {
            w->setToolTipDuration(hintHidePause_);
        }
    }
}

void MainWindow::refreshLabels() {
    const auto& used = form_.used;
    const std::pair<QLabel*, const Label*> labels[] = {
        {lAVGProbeg_, &used.lAVGProbeg},  {lKZValue_, &used.lKZValue},
        {lKZAnalog_, &used.lKZAnalog},    {lPriceNew_, &used.lPriceNew},
        {lBusGruz_, &used.lBusGruz},      {lModel_, &form_.newCars.lModel},
        {lPrice_, &form_.newCars.lPrice}, {eSupplierInfo_, &form_.newCars.e_SupplierInfo}};
    for (const auto& [widget, label] : labels) {
        const QString text = qs(label->caption);
        if (widget->text() != text) widget->setText(text);
        const QString tip =
            label->showHint || !label->hint.empty() ? plainToolTip(qs(label->hint)) : QString();
        if (widget->toolTip() != tip) widget->setToolTip(tip);
    }
    const QString comment = breakableText(qs(used.memo_Comment.text));
    if (memoComment_->toPlainText() != comment) memoComment_->setPlainText(comment);
    const auto& newCars = form_.newCars;
    const QSize supplier(newCars.e_SupplierInfoWidth, newCars.e_SupplierInfoHeight);
    if (supplier.width() > 0 && eSupplierInfo_->size() != supplier)
        eSupplierInfo_->resize(supplier);
}

void MainWindow::refreshFilters() {
    auto& f = form_.filters;
    const auto setText = [](QLineEdit* e, const std::string& t) {
        const QString text = qs(t);
        if (e->text() != text) e->setText(text);
    };
    setText(eFilterMarkaOld_, f.e_FilterMarkaOld.text);
    setText(eFilterModelOld_, f.e_FilterModelOld.text);
    setText(eFilterMarka2_, f.e_FilterMarka2.text);
    setText(eFilterModel2_, f.e_FilterModel2.text);
    for (auto [combo, control] : {std::pair{eFilterKuzov_, &f.e_FilterKuzov},
                                  std::pair{eFilterEngine_, &f.e_FilterEngine}}) {
        const QString text = qs(shownFilterText(*control));
        if (combo->currentText() != text) combo->setEditText(text);
    }
    for (auto [hint, note, label] : {std::tuple{layoutHint_, layoutNote_, &f.L_LayoutNote},
                                     std::tuple{layoutHint2_, layoutNote2_, &f.L_LayoutNote2}}) {
        const QString text = qs(label->caption);
        if (note->text() != text) {
            note->setText(text);
            note->adjustSize();
        }
        note->setVisible(!text.isEmpty());
        hint->setVisible(text.isEmpty());
    }
    if (eVolume1_->value() != f.e_Volume1.value) eVolume1_->setValue(f.e_Volume1.value);
    if (eVolume2_->value() != f.e_Volume2.value) eVolume2_->setValue(f.e_Volume2.value);
    const Label* looks[] = {&f.L_FilterMarka,   &f.L_FilterModel,  &f.L_FilterKuzov,
                            &f.L_FilterEngine,  &f.L_FilterVolume, &f.L_FilterVolume1,
                            &f.L_FilterVolume2, &f.L_FilterModel2, &f.L_FilterMarka2};
    for (int i = 0; i < 9; ++i) {
        const std::pair<uint32_t, bool> look{looks[i]->color, looks[i]->bold};
        if (captionLooks_[i] == look) continue;
        captionLooks_[i] = look;
        QLabel* l = filterCaptions_[i];
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, rgb(look.first));
        l->setPalette(p);
        l->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, look.second));
        l->adjustSize();
    }
}

void MainWindow::showTabTitles() {
    pcMain_->setTabText(0, qtr("MainWindow", "Подержанные ТС"));
    pcMain_->setTabText(1, qtr("MainWindow", "Новые ТС"));
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    // The texts of the window's own, then those the form model writes, for the same selection.
    retranslateTexts(this);
    showTabTitles();
    applyAccessibleTexts(*this);
    nameComboBoxesAfterCaptions(*this);
    applyAccessibleTexts(*comp_);
    comp_->setWindowTitle(qtr("Equipment", "Корректировка стоимости по комплектности"));
    for (const ToolbarShortcut& k : ToolbarShortcuts()) {
        auto* a = findChild<QAction*>(
            QString::fromLatin1(k.action.data(), static_cast<qsizetype>(k.action.size())));
        if (a == nullptr) continue;
        a->setToolTip(QString::fromStdString(
            toolbarHint(a->text().toStdString(),
                        a->shortcut().toString(QKeySequence::NativeText).toStdString())));
    }
    for (auto [combo, control] : {std::pair{eFilterKuzov_, &form_.filters.e_FilterKuzov},
                                  std::pair{eFilterEngine_, &form_.filters.e_FilterEngine}}) {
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
    QSplitterHandle* handle = splitter_->handle(1);
    QPalette handlePalette = handle->palette();
    handlePalette.setColor(QPalette::Window, handlePalette.color(QPalette::ToolTipBase));
    handle->setPalette(handlePalette);
    handle->setAutoFillBackground(true);
}

void MainWindow::placeHelpPanel(bool asPage) {
    // The form model names the page shown; the moves themselves turn no page.
    const QSignalBlocker block(pcMain_);
    const int page = pcMain_->indexOf(panelHelp_);
    if (asPage && page < 0) {
        pcMain_->addTab(panelHelp_, qs(form_.Panel_HelpCaption.caption));
    } else if (!asPage && page >= 0) {
        pcMain_->removeTab(page);
        splitter_->addWidget(panelHelp_);
        splitter_->setStretchFactor(1, 1);
        panelHelp_->show();
        styleSplitterBar();
    }
}

void MainWindow::prepareFirstShow() {
    QScreen* s = screen();
    prepareFirstShow(s ? s->geometry() : QRect(0, 0, 1280, 1024));
}

void MainWindow::prepareFirstShow(const QRect& r) {
    runGuarded(this, [&] { form_.FormShow({r.width(), r.height()}); });
    const MainWindowGeometry& g = form_.geometry;
    placeHelpPanel(g.helpAsPage);
    if (!g.helpAsPage)
        splitter_->setSizes({g.pcMainWidth, std::max(0, g.width - g.pcMainWidth - kSplitterWidth)});
    if (g.maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        resize(g.width, g.height);
        move(r.x() + (r.width() - g.width) / 2, r.y() + (r.height() - g.height) / 2);
    }
    refresh();
    // A letter typed at once filters the makes.
    const std::string_view first = MainWindowFirstFocus();
    if (auto* w = findChild<QWidget*>(
            QString::fromLatin1(first.data(), static_cast<qsizetype>(first.size()))))
        w->setFocus(Qt::OtherFocusReason);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        gChar_->onResize(gChar_->width());
        gCost_->onResize(gCost_->width());
    }
}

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

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click never switches the developer view on.
    QMainWindow::mouseDoubleClickEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once; there is nothing to save.
    event->accept();
    QApplication::quit();
}

}  // namespace cenoskop
