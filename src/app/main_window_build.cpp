// The main window's widgets, built from its design table (app/core/main_window_design.h) in
// their designed places and face: the tabs of used and new vehicles beside the abbreviations
// panel. What the table cannot say (delegates, scroll bars, buddies, keys) follows by name. The
// main window's other file forwards their events and shows the form model's state in them.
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
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/main_window_design.h"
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

// The widgets of one page by their names, the page's own among them.
using Built = std::map<std::string, QWidget*, std::less<>>;

// The widget of a control the code names; a name the table lacks, or a kind other than the
// code's, is a fault of the program.
template <typename W>
W* builtAs(const Built& built, const char* name) {
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string key.
    const auto it = built.find(std::string_view(name));
    // qobject_cast gives null for a widget of another class, so a missing name and a wrong kind
    // both end in the same failure.
    W* w = it == built.end() ? nullptr : qobject_cast<W*>(it->second);
    // qFatal ends the program, so a caller never gets null back and can use the pointer at once.
    if (w == nullptr) qFatal("The main window's design has no %s of this kind", name);
    return w;
}

// Rect's x, y, width and height are passed in the same order that QRect's (x, y, w, h) constructor
// takes them.
QRect qrect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// The entry's face: its own, or the window's.
QFont fontOf(const DesignFont& f) {
    // A null family marks an entry with no face of its own. Otherwise the family is read as
    // Latin-1 and used with the entry's points and bold flag.
    return f.family == nullptr ? windowFont()
                               : uiFont(QString::fromLatin1(f.family), f.points, f.bold);
}

// The colour a design colour names, in `palette` where the system decides it; no colour for the
// default.
QColor colourOf(DesignColour c, const QPalette& palette) {
    switch (c) {
        case DesignColour::Default:
            return {};
        case DesignColour::Navy:
            return kNavyColor;
        case DesignColour::Maroon:
            return kMaroonColor;
        case DesignColour::Red:
            return Qt::red;
        // The last two colours are read from the palette that is passed in, so they follow the
        // widget's system colours rather than fixed values.
        case DesignColour::HintBack:
            return palette.color(QPalette::ToolTipBase);
        case DesignColour::InactiveText:
            return palette.color(QPalette::Inactive, QPalette::WindowText);
    }
    // Reached only for a value outside the enumerators, and it gives the same invalid colour as
    // Default.
    return {};
}

void setRoleColour(QWidget* w, QPalette::ColorRole role, DesignColour c) {
    // Default returns before the palette is touched, so the widget keeps the colour it inherits
    // for this role.
    if (c == DesignColour::Default) return;
    // The palette is taken by value, changed and set back, because changing the copy alone does
    // not change the widget.
    QPalette p = w->palette();
    p.setColor(role, colourOf(c, p));
    w->setPalette(p);
}

void styleGrid(GridView* g, const QFont& font, const QColor& text) {
    g->setFrameShape(QFrame::Panel);
    g->setFrameShadow(QFrame::Sunken);
    g->setShowGrid(true);
    setDesignedFont(g, font);
    // The text colour goes to the grid's model, not the view's palette. For a Default entry,
    // colourOf passes an invalid QColor here.
    g->gridModel()->setTextColor(text);
}

// The widget of one entry of the design on `parent`, named as its control.
QWidget* make(const DesignEntry& e, QWidget* parent,
              const std::function<Grid&(std::string_view)>& gridOf) {
    const QString name = QString::fromLatin1(e.name);
    QWidget* w = nullptr;
    // Captions, notes and grids are finished and returned inside their own case. Every other kind
    // leaves the switch and gets its name, geometry and caption in one place below.
    switch (e.kind) {
        case DesignKind::Page:
            // The page is the window's own ResizingPanel, and buildDesigned puts it into the map
            // before the table is walked.
            return nullptr;  // made by the window
        case DesignKind::GroupBox:
            w = new QGroupBox(parent);
            break;
        case DesignKind::Caption:
        case DesignKind::Note: {
            auto* l = new QLabel(parent);
            l->setObjectName(name);
            l->setTextFormat(Qt::PlainText);
            // A caption takes only the entry's position, not its width and height.
            l->move(e.rect.x, e.rect.y);
            if (e.caption.source != nullptr) setTrText(l, e.caption, true);
            if (e.kind == DesignKind::Note) {
                setRoleColour(l, QPalette::WindowText, e.text);
                l->setFont(fontOf(e.font));
                // The note is sized after its font is set, so its size fits its own face. A note
                // with no caption text keeps its size.
                if (e.caption.source != nullptr) l->adjustSize();
            }
            return l;
        }
        case DesignKind::LineEdit:
            w = new QLineEdit(parent);
            break;
        case DesignKind::ComboBox:
            w = new QComboBox(parent);
            break;
        case DesignKind::VolumeBox:
            w = new VolumeBox(parent);
            break;
        case DesignKind::Button:
            w = new QPushButton(parent);
            break;
        case DesignKind::Grid: {
            // The view is built on the form model's Grid that gridOf returns for this entry's
            // name.
            auto* g = new GridView(gridOf(e.name), name, parent);
            g->setObjectName(name);
            g->setGeometry(qrect(e.rect));
            // colourOf reads this grid's palette, so the palette-based colours resolve against the
            // grid itself.
            styleGrid(g, fontOf(e.font), colourOf(e.text, g->palette()));
            return g;
        }
        case DesignKind::SunkenPanel:
        case DesignKind::RaisedPanel: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::Panel);
            f->setFrameShadow(e.kind == DesignKind::SunkenPanel ? QFrame::Sunken : QFrame::Raised);
            w = f;
            break;
        }
        case DesignKind::ResultLabel: {
            auto* l = new TabLabel(parent);
            l->setTextFormat(Qt::PlainText);
            l->setFont(fontOf(e.font));
            w = l;
            break;
        }
        case DesignKind::PanelLabel:
        case DesignKind::Heading: {
            auto* l = new QLabel(parent);
            l->setTextFormat(Qt::PlainText);
            // Headings keep their inherited font and alignment. Only panel labels take the entry's
            // face and align to the top left.
            if (e.kind == DesignKind::PanelLabel) {
                l->setFont(fontOf(e.font));
                l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            }
            setRoleColour(l, QPalette::WindowText, e.text);
            w = l;
            break;
        }
        case DesignKind::Memo: {
            auto* m = new QPlainTextEdit(parent);
            // A memo's colour goes to the Base role, its text area, whereas labels colour
            // WindowText.
            setRoleColour(m, QPalette::Base, e.back);
            w = m;
            break;
        }
    }
    // Every kind that reaches this point has set w in its case: all kinds except Page, Caption,
    // Note and Grid, which return earlier.
    w->setObjectName(name);
    w->setGeometry(qrect(e.rect));
    if (e.caption.source != nullptr) setTrText(w, e.caption);
    if (auto* button = qobject_cast<QPushButton*>(w)) pressOnEnter(button);
    return w;
}

// Every control of the design on `page` (named as the page) and on the boxes and panels it
// holds, in the table's order.
Built buildDesigned(QWidget* page, const std::function<Grid&(std::string_view)>& gridOf) {
    // The map starts with the page under its own object name, so entries placed directly on the
    // page find their parent.
    Built built{{page->objectName().toStdString(), page}};
    for (const DesignEntry& e : MainWindowDesign()) {
        // An entry is built only if its parent is already in the map, so a box must come before
        // its contents in the table. For the page tsOldCars, an entry placed on tsNewCars, or on a
        // box inside it, finds no parent and is left out. This lets one table serve all three
        // pages.
        const auto parent = built.find(std::string_view(e.parent));
        if (parent != built.end()) built[e.name] = make(e, parent->second, gridOf);
    }
    return built;
}

}  // namespace

void MainWindow::buildWidgets() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Children are not collapsible, so neither the tabs nor the abbreviations panel can be dragged
    // down to zero width.
    Splitter1->setHandleWidth(kSplitterWidth);
    Splitter1->setChildrenCollapsible(false);
    pcMain = new QTabWidget(Splitter1);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    pcMain->setMinimumWidth(kTabsLeastWidth);
    setDesignedFont(pcMain, windowFont());
    // The tab bar gets the face separately, because setDesignedFont sets it only on the widget it
    // is given.
    setDesignedFont(pcMain->tabBar(), windowFont());
    QPalette tabPalette = pcMain->palette();
    tabPalette.setColor(QPalette::WindowText, kNavyColor);
    tabPalette.setColor(QPalette::ButtonText, kNavyColor);
    // The navy palette goes on the tab bar alone, so the pages keep pcMain's own palette.
    pcMain->tabBar()->setPalette(tabPalette);
    // Both tabs are added with empty titles; writeTabTitles fills them in once both pages are in
    // place.
    pcMain->addTab(buildUsedTab(), QString());
    pcMain->addTab(buildNewTab(), QString());
    writeTabTitles();
    Splitter1->addWidget(pcMain);
    Splitter1->addWidget(buildHelpPanel());
    Splitter1->setStretchFactor(0, 0);
    // When the window grows, the extra width goes to the abbreviations panel and the tabs keep
    // their width.
    Splitter1->setStretchFactor(1, 1);
    // Splitter handle 1 exists only once the second widget is in the splitter, so the bar is
    // styled after both addWidget calls.
    styleSplitterBar();
    setCentralWidget(Splitter1);
}

QWidget* MainWindow::buildUsedTab() {
    auto* page = new ResizingPanel;
    page->setObjectName(QStringLiteral("tsOldCars"));
    // The page is resized only after addTab puts it in the tabs. By then every member pointer the
    // layout uses has been set below.
    page->onResize = [this](QSize size) { layoutUsedTab(size); };
    page->setFont(windowFont());
    auto& used = form_.used;
    const Built w = buildDesigned(page, [&used](std::string_view name) -> Grid& {
        // Only the four grid names of the used tab reach this lambda. Any name other than the
        // first three gives used.gCost; for example, "gChar" gives used.gChar.
        return name == "gMarka"   ? used.gMarka
               : name == "gModel" ? used.gModel
               : name == "gChar"  ? used.gChar
                                  : used.gCost;
    });

    GroupBox1 = builtAs<QWidget>(w, "GroupBox1");
    // The captions are kept in filterCaptions_ so that buildNewTab can give them their buddies
    // once the boxes of both tabs exist.
    for (const char* caption : {"L_FilterMarka", "L_FilterModel", "L_FilterKuzov", "L_FilterEngine",
                                "L_FilterVolume", "L_FilterVolume1", "L_FilterVolume2"})
        filterCaptions_[caption] = builtAs<QLabel>(w, caption);
    e_FilterMarkaOld = builtAs<QLineEdit>(w, "e_FilterMarkaOld");
    e_FilterModelOld = builtAs<QLineEdit>(w, "e_FilterModelOld");
    e_FilterKuzov = builtAs<QComboBox>(w, "e_FilterKuzov");
    e_FilterEngine = builtAs<QComboBox>(w, "e_FilterEngine");
    // Each combo box is made editable first, then filled with its form control's items in the
    // control's order, shown through shownVehicleType.
    for (auto [combo, control] : {std::pair{e_FilterKuzov, &form_.filters.e_FilterKuzov},
                                  std::pair{e_FilterEngine, &form_.filters.e_FilterEngine}}) {
        keepTypedText(combo);
        for (const auto& item : control->items) combo->addItem(qs(shownVehicleType(item)));
    }
    e_Volume1 = builtAs<QSpinBox>(w, "e_Volume1");
    e_Volume2 = builtAs<QSpinBox>(w, "e_Volume2");
    b_Clear1 = builtAs<QPushButton>(w, "b_Clear1");
    // The tab's cancel button: Esc anywhere on the tab presses it.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), page);
    // WidgetWithChildrenShortcut limits Esc to times when the focus is on this page or one of its
    // children, so the other tab's Esc is kept apart.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, b_Clear1, &QPushButton::click);
    layoutHint_ = builtAs<QLabel>(w, "L_LayoutHint");
    L_LayoutNote = builtAs<QLabel>(w, "L_LayoutNote");
    L_LayoutNote->hide();

    gMarka = builtAs<GridView>(w, "gMarka");
    gModel = builtAs<GridView>(w, "gModel");
    gChar = builtAs<GridView>(w, "gChar");
    gCost = builtAs<GridView>(w, "gCost");
    // The characteristics grid selects single cells, not whole rows.
    gChar->setSelectionBehavior(QAbstractItemView::SelectItems);
    gCost->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Panel1 = builtAs<QWidget>(w, "Panel1");
    lAVGProbeg = builtAs<QLabel>(w, "lAVGProbeg");
    lKZValue = builtAs<QLabel>(w, "lKZValue");
    lKZAnalog = builtAs<QLabel>(w, "lKZAnalog");
    lPriceNew = builtAs<QLabel>(w, "lPriceNew");
    lBusGruz = builtAs<QLabel>(w, "lBusGruz");
    lPriceComp = builtAs<QLabel>(w, "lPriceComp");
    Label1 = builtAs<QLabel>(w, "Label1");
    memo_Comment = builtAs<QPlainTextEdit>(w, "memo_Comment");
    memo_Comment->setReadOnly(true);
    // Read with the keys too; Tab leaves it.
    memo_Comment->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_Comment->setTabChangesFocus(true);
    // Label1's mnemonic moves the focus to the memo.
    Label1->setBuddy(memo_Comment);
    memo_Comment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return page;
}

QWidget* MainWindow::buildNewTab() {
    auto* page = new ResizingPanel;
    page->setObjectName(QStringLiteral("tsNewCars"));
    page->onResize = [this](QSize size) { layoutNewTab(size); };
    page->setFont(windowFont());
    auto& newCars = form_.newCars;
    const Built w = buildDesigned(page, [&newCars](std::string_view name) -> Grid& {
        // Any name other than gNCMarka gives the model grid.
        return name == "gNCMarka" ? newCars.gNCMarka : newCars.gNCModel;
    });
    GroupBox2 = builtAs<QWidget>(w, "GroupBox2");
    for (const char* caption : {"L_FilterModel2", "L_FilterMarka2"})
        filterCaptions_[caption] = builtAs<QLabel>(w, caption);
    e_FilterMarka2 = builtAs<QLineEdit>(w, "e_FilterMarka2");
    e_FilterModel2 = builtAs<QLineEdit>(w, "e_FilterModel2");
    b_Clear2 = builtAs<QPushButton>(w, "b_Clear2");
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
    notes2_ = {builtAs<QLabel>(w, "L_InputNote2"), builtAs<QLabel>(w, "L_LayoutHint2"),
               builtAs<QLabel>(w, "L_LayoutNote2")};
    // notes2_ holds the input note, the layout hint and the layout note in that order, so indices
    // 1 and 2 are the last two.
    layoutHint2_ = notes2_[1];
    L_LayoutNote2 = notes2_[2];
    L_LayoutNote2->hide();

    gNCMarka = builtAs<GridView>(w, "gNCMarka");
    gNCModel = builtAs<GridView>(w, "gNCModel");
    // The delegate is parented to gNCModel and reads form_.newCars, a member of this window.
    gNCModel->setItemDelegate(new NCModelDelegate(newCars, gNCModel));
    Panel2 = builtAs<QWidget>(w, "Panel2");
    lModel = builtAs<QLabel>(w, "lModel");
    lPrice = builtAs<QLabel>(w, "lPrice");
    e_SupplierInfo = builtAs<QLabel>(w, "e_SupplierInfo");
    lModel->setWordWrap(true);
    e_SupplierInfo->setWordWrap(true);
    return page;
}

QWidget* MainWindow::buildHelpPanel() {
    auto* panel = new ResizingPanel;
    panel->setObjectName(QStringLiteral("panel_Help"));
    panel->setFont(windowFont());
    panel_Help = panel;
    const Built w =
        buildDesigned(panel, [this](std::string_view) -> Grid& { return form_.grid_Help; });
    Panel_HelpCaption = builtAs<QLabel>(w, "Panel_HelpCaption");
    grid_Help = builtAs<GridView>(w, "grid_Help");
    panel->onResize = [this](QSize size) {
        const HelpPanelLayout l =
            form_.panel_HelpResize(size.width(), size.height(), Panel_HelpCaption->height());
        const Rect design = designRect("grid_Help");
        // The grid keeps its designed position; its width and height come from the form model for
        // the panel's new size. The caption keeps its height and takes only the width.
        grid_Help->setGeometry(design.x, design.y, l.gridWidth, l.gridHeight);
        Panel_HelpCaption->resize(l.captionWidth, Panel_HelpCaption->height());
    };
    return panel;
}

void MainWindow::styleSplitterBar() {
    // The splitter bar in the tooltip-background colour.
    QSplitterHandle* handle = Splitter1->handle(1);
    QPalette handlePalette = handle->palette();
    // The tooltip-background colour is read from the handle's own palette.
    handlePalette.setColor(QPalette::Window, handlePalette.color(QPalette::ToolTipBase));
    handle->setPalette(handlePalette);
    // Without autoFillBackground the handle would not paint the Window role behind itself.
    handle->setAutoFillBackground(true);
}

}  // namespace cenoskop
