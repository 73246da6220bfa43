// The main window used with the keyboard alone and read by a screen reader, headless: Tab and
// Shift+Tab through every control in screen order without moving a list, a whole valuation of
// each tab with keys, every interactive element named, and the tabs laid out for the screens
// of 800 x 600, 1024 x 768 and 1280 x 1024 with no text cut.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "app/core/tab_layout.h"
#include "app/core/window_access.h"
#include "desk.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "tools/cli_runner.h"
#include "valuation/price_table.h"
#include "widget_fit.h"

namespace cenoskop {
namespace {

using testing::Desk;
using testing::qname;
using testing::sample;

// The control of the window's focus order that holds the focus (a box's inner editor stands
// for its box).
std::string focusedControl(MainWindow& window) {
    std::set<QString> names;
    for (const std::string_view n : MainWindowFocusOrder()) names.insert(qname(n));
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != &window;
         w = w->parentWidget()) {
        if (names.count(w->objectName())) return w->objectName().toStdString();
    }
    QWidget* other = QApplication::focusWidget();
    return other ? std::string("(other) ") + other->metaObject()->className() : "(none)";
}

// The selected row of every list of the window.
std::map<std::string, int> selections(MainWindow& window) {
    std::map<std::string, int> rows;
    for (GridView* g : testing::mainGrids(window))
        rows[g->objectName().toStdString()] = g->grid().selectedRow();
    return rows;
}

// The controls Tab should visit now: the focus order's names that are shown.
std::vector<std::string> visibleOrder(Desk& d) {
    std::vector<std::string> order;
    for (const std::string_view n : MainWindowFocusOrder()) {
        // A toolbar button is there while its action is shown.
        if (auto* a = d.window->findChild<QAction*>(qname(n)); a != nullptr && !a->isVisible())
            continue;
        QWidget* w = d.window->findChild<QWidget*>(qname(n));
        if (w != nullptr && w->isVisible()) order.emplace_back(n);
    }
    return order;
}

// Where a control stands in the window.
QRect placeOf(Desk& d, const std::string& name) {
    QWidget* w = d.find(name.c_str());
    return QRect(w->mapTo(d.window.get(), QPoint(0, 0)), w->size());
}

// Whether `next` comes after `at` as the screen is read: to its right on the same band, or
// below it (the start of the next group, wherever it begins across).
bool followsOnScreen(const QRect& at, const QRect& next) {
    const bool sameBand = next.top() <= at.bottom() && next.bottom() >= at.top();
    return (sameBand && next.left() > at.right()) || next.top() > at.bottom();
}

// Each step of `visited` goes right or down on the screen.
void expectScreenOrder(Desk& d, const std::vector<std::string>& visited) {
    for (size_t i = 1; i < visited.size(); ++i) {
        const QRect at = placeOf(d, visited[i - 1]), next = placeOf(d, visited[i]);
        EXPECT_TRUE(followsOnScreen(at, next))
            << visited[i - 1] << " (" << at.x() << ", " << at.y() << ", " << at.width() << " x "
            << at.height() << ") then " << visited[i] << " (" << next.x() << ", " << next.y()
            << ", " << next.width() << " x " << next.height() << ")";
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, key, mods);
}

// Tab until `name` has the focus; fails after a round of the window.
void tabTo(Desk& d, const char* name) {
    for (int i = 0; i < 40; ++i) {
        if (focusedControl(*d.window) == name) return;
        press(Qt::Key_Tab);
    }
    FAIL() << "Tab never reaches " << name;
}

TEST(MainWindowKeyboard, OpensWithTheMakeFilterFocused) {
    Desk d(sample().dir());
    EXPECT_EQ(focusedControl(*d.window), "e_FilterMarkaOld");
    press(Qt::Key_B);
    EXPECT_EQ(d.filters().e_FilterMarkaOld.text, "b");
}

// Tab and Shift+Tab visit every control of the shown tab, the toolbar and the abbreviations in
// screen order, and no list changes its selection on the way, whichever row it holds.
TEST(MainWindowKeyboard, TabAndShiftTabFollowTheScreenAndMoveNoList) {
    Desk d(sample().dir());
    d.click("gMarka", 2);
    d.click("gModel", 2);
    d.click("gCost", 2);
    // On the 800 x 600 screen the abbreviations are the third page.
    ASSERT_EQ(d.find<QTabWidget>("pcMain")->count(), 3);
    for (const int page : {0, 1, 2}) {
        SCOPED_TRACE(page == 0 ? "used vehicles" : page == 1 ? "new vehicles" : "abbreviations");
        if (page == 2) {
            d.turnToTab(2);
            d.click("grid_Help", 2);
        }
        if (page == 1) {
            d.turnToTab(1);
            d.click("gNCMarka", 2);
            d.click("gNCModel", 2);
        }
        const std::vector<std::string> order = visibleOrder(d);
        const std::map<std::string, int> before = selections(*d.window);
        d.find(order.front().c_str())->setFocus(Qt::TabFocusReason);
        std::vector<std::string> forward{focusedControl(*d.window)};
        for (size_t i = 1; i < order.size(); ++i) {
            press(Qt::Key_Tab);
            forward.push_back(focusedControl(*d.window));
        }
        // Every shown control once, in the screen's order read from the widgets' places.
        EXPECT_EQ(std::set<std::string>(forward.begin(), forward.end()),
                  std::set<std::string>(order.begin(), order.end()));
        EXPECT_EQ(forward.size(), order.size());
        expectScreenOrder(d, forward);
        press(Qt::Key_Tab);
        EXPECT_EQ(focusedControl(*d.window), order.front()) << "the round closes";
        std::vector<std::string> backward;
        for (size_t i = 0; i < order.size(); ++i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.push_back(focusedControl(*d.window));
        }
        std::vector<std::string> reversed(forward.rbegin(), forward.rend());
        EXPECT_EQ(backward, reversed);
        EXPECT_EQ(selections(*d.window), before);
        EXPECT_EQ(d.used().gCost.selectedRow(), 2) << "the chosen year stays chosen";
        testing::expectViewsShowTheirGrids(*d.window);
    }
}

// What opened while the keys were pressed: the windows' object names or class names. The main
// window is active again afterwards, as it is for the user once the windows close.
std::vector<std::string> opened(const std::function<void()>& keys) {
    QWidget* main = QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr;
    std::vector<std::string> windows;
    testing::whileModalsOpen(
        keys,
        [&](QWidget* w) {
            const std::string name = w->objectName().isEmpty() ? w->metaObject()->className()
                                                               : w->objectName().toStdString();
            if (windows.empty() || windows.back() != name) windows.push_back(name);
        },
        QMessageBox::Yes);
    if (main != nullptr) {
        QTest::qWait(20);
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    }
    return windows;
}

TEST(MainWindowKeyboard, AWholeValuationOfEachTabWithTheKeysAlone) {
    Desk d(sample().dir());
    // Used vehicles: a make, a model and a year chosen with the keys.
    tabTo(d, "gMarka");
    press(Qt::Key_Down);
    EXPECT_EQ(d.used().gMarka.selectedRow(), 2);
    tabTo(d, "gModel");
    press(Qt::Key_Down);
    EXPECT_EQ(d.used().gModel.selectedRow(), 2);
    tabTo(d, "gCost");
    ASSERT_GE(d.used().gCost.rowCount(), 3) << "the model has two priced years";
    press(Qt::Key_Down);
    EXPECT_EQ(d.used().gCost.selectedRow(), 2);
    const std::string year = d.used().gCost.cell(0, 2);

    // The extract's preview (after its question about the options), the options and the
    // correction window, each by its key.
    std::vector<std::string> windows = opened([] { press(Qt::Key_P, Qt::ControlModifier); });
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back(), "QPrintPreviewDialog");
    EXPECT_EQ(d.used().gCost.selectedRow(), 2) << "the chosen year stays chosen";
    EXPECT_EQ(d.form().rep.lrYear, year) << "the extract prints the chosen year";
    EXPECT_EQ(opened([] { press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); }),
              std::vector<std::string>{"QMessageBox"});
    EXPECT_EQ(opened([] { press(Qt::Key_M, Qt::ControlModifier); }),
              std::vector<std::string>{"fComp"});
    EXPECT_FALSE(d.find("fComp")->isVisible()) << "Esc closed the correction window";

    // New vehicles: the tab turned from the tab bar, a make and a model with the keys.
    tabTo(d, "qt_tabwidget_tabbar");
    press(Qt::Key_Right);
    EXPECT_EQ(d.form().activePage, 1);
    tabTo(d, "gNCMarka");
    press(Qt::Key_Down);
    EXPECT_EQ(d.newCars().gNCMarka.selectedRow(), 2);
    tabTo(d, "gNCModel");
    press(Qt::Key_Down);
    EXPECT_EQ(d.newCars().gNCModel.selectedRow(), 2);
    windows = opened([] { press(Qt::Key_P, Qt::ControlModifier); });
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back(), "QPrintPreviewDialog");
}

// The appraiser's figure with the keys alone: the correction window opened by its key, two items
// ticked with Space, the corrected asking price in the results, the extract printing them.
TEST(MainWindowKeyboard, TwoItemsTickedWithSpaceReachTheResultsAndTheExtract) {
    Desk d(sample().dir());
    tabTo(d, "gModel");
    const int model = d.used().gModel.selectedRow();
    ASSERT_EQ(d.used().gModel.cell(1, model), "10001");
    ASSERT_EQ(d.used().gCost.cell(0, d.used().gCost.selectedRow()), "2008");
    EXPECT_EQ(d.find<QLabel>("lPriceComp")->text(), QString());

    // Model 10001 in 2008 (39 months before the prices): the sunroof priced new at 1200 gives
    // 1200 × 0.7 × 0.97^39 = 256, the parking aid at 500 gives 107; 24900 + 363 = 25263.
    std::vector<std::string> windows;
    testing::whileModalsOpen<QWidget>(
        [] { press(Qt::Key_M, Qt::ControlModifier); },
        [&](QWidget* w) {
            windows.push_back(w->objectName().toStdString());
            QWidget* grid = w->findChild<QWidget*>(QStringLiteral("gComp"));
            ASSERT_NE(grid, nullptr);
            EXPECT_TRUE(grid->hasFocus()) << "the keys act on the table at once";
            QTest::keyClick(grid, Qt::Key_Space);
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Space);
            EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lCompSum"))->text(),
                      u(u8"Сумма корректировок: 363"));
        });
    EXPECT_EQ(windows, std::vector<std::string>{"fComp"});
    QTest::qWait(20);
    d.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.window.get()));
    EXPECT_EQ(d.find<QLabel>("lPriceComp")->text(),
              u(u8"Цена предл. с учетом комплектности: \t25263"));

    windows = opened([] { press(Qt::Key_P, Qt::ControlModifier); });
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back(), "QPrintPreviewDialog");
    const std::vector<std::string> values = d.form().rep.QRV.printedLines();
    const std::vector<std::string> captions = d.form().rep.QRC.printedLines();
    ASSERT_EQ(values.size(), captions.size());
    ASSERT_GE(values.size(), 4U);
    EXPECT_EQ(std::vector<std::string>(values.end() - 4, values.end()),
              (std::vector<std::string>{"256", "107", "363", "25263"}));
    EXPECT_EQ(toUtf8(captions[captions.size() - 4]), toUtf8(cp(u8"Люк, электро")));

    // The command line, given the rows ticked in the window, gives the same figures.
    const std::vector<int> rows = d.form().comp.tickedRows();
    ASSERT_EQ(rows.size(), 2U);
    const testing::CliResult cli =
        testing::runCli({"correction", "--model", "10001", "--year", "2008", "--fitted",
                         std::to_string(rows[0]) + "," + std::to_string(rows[1])});
    ASSERT_EQ(cli.exitCode, 0) << cli.err;
    EXPECT_NE(cli.out.find("\"sum\":363"), std::string::npos) << cli.out;
    EXPECT_NE(cli.out.find("\"corrected_asking_price\":25263"), std::string::npos) << cli.out;
}

// The toolbar's hints and the menus' keys: main_window_menu_test.cpp.
TEST(MainWindowKeyboard, EnterPressesTheFocusedButton) {
    Desk d(sample().dir());
    // A filter typed, then cleared with Enter on the focused clear button, on each tab.
    d.type("e_FilterMarkaOld", QStringLiteral("Z"));
    tabTo(d, "b_Clear1");
    press(Qt::Key_Return);
    EXPECT_EQ(d.filters().e_FilterMarkaOld.text, "");
    d.turnToTab(1);
    d.type("e_FilterModel2", QStringLiteral("Z"));
    tabTo(d, "b_Clear2");
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(d.filters().e_FilterModel2.text, "");
}

bool interactive(QAccessibleInterface* a) {
    switch (a->role()) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::EditableText:
        case QAccessible::Table:
        case QAccessible::List:
        case QAccessible::PageTab:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
            return true;
        default:
            return a->state().focusable && a->role() != QAccessible::ScrollBar &&
                   a->role() != QAccessible::Client && a->role() != QAccessible::Window;
    }
}

// What a screen reader reads as the element's name. On Linux a combo box's name is its value;
// the caption that labels it names it.
QString spokenName(QAccessibleInterface* a) {
    if (a->role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : a->relations(QAccessible::Labelled)) {
            if (!label->text(QAccessible::Name).trimmed().isEmpty())
                return label->text(QAccessible::Name);
        }
        return a->object() && a->object()->isWidgetType()
                   ? static_cast<QWidget*>(a->object())->accessibleName()
                   : QString();
    }
    return a->text(QAccessible::Name);
}

void collectUnnamed(QAccessibleInterface* a, std::vector<std::string>& unnamed,
                    std::map<QString, int>& names) {
    if (a == nullptr || a->state().invisible) return;
    if (interactive(a)) {
        const QString name = spokenName(a).trimmed();
        const QString what = QStringLiteral("%1 %2")
                                 .arg(a->object() ? a->object()->objectName() : QString())
                                 .arg(a->role());
        if (name.isEmpty()) unnamed.push_back(what.toStdString());
        if (a->role() != QAccessible::PageTab) ++names[name];
    }
    // The cells of a list are its contents, not controls of their own; a combo box's editor
    // is the box itself.
    if (a->role() == QAccessible::Table || a->role() == QAccessible::List ||
        a->role() == QAccessible::ComboBox)
        return;
    for (int i = 0; i < a->childCount(); ++i) collectUnnamed(a->child(i), unnamed, names);
}

// Every interactive element of each tab is named, and no two of them by the same name.
TEST(MainWindowAccessibility, EveryControlOfEachTabIsNamedApart) {
    Desk d(sample().dir());
    for (const int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        d.turnToTab(page);
        std::vector<std::string> unnamed;
        std::map<QString, int> names;
        collectUnnamed(QAccessible::queryAccessibleInterface(d.window.get()), unnamed, names);
        EXPECT_EQ(unnamed, std::vector<std::string>{});
        for (const auto& [name, count] : names)
            EXPECT_EQ(count, 1) << "named alike: " << name.toStdString();
        EXPECT_GE(names.size(), page == 0 ? 16u : page == 1 ? 10u : 5u);
    }
    // The figures of the results say what they are.
    for (const char* label : {"lAVGProbeg", "lKZValue", "lKZAnalog", "lPriceNew", "lBusGruz",
                              "lModel", "lPrice", "e_SupplierInfo"}) {
        EXPECT_FALSE(d.find(label)->accessibleDescription().isEmpty()) << label;
    }
}

// The model with the most priced years, chosen by the user's clicks.
void showTheModelWithTheMostYears(Desk& d) {
    const Table& cost = d.store.CostData;
    const int most = MostPricedYears(cost);
    for (int m = 1; m < d.used().gMarka.rowCount(); ++m) {
        d.click("gMarka", m);
        for (int r = 1; r < d.used().gModel.rowCount(); ++r) {
            d.click("gModel", r);
            if (d.used().gCost.rowCount() - 1 == most) return;
        }
    }
    FAIL() << "no model with " << most << " priced years listed";
}

struct ScreenCase {
    const char* name;
    QSize screen;
    int leastYearsInView;  // of the sample's longest list, 32 years
    bool helpAsPage;
};

class MainWindowScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MainWindowScreens, TheTabsUseTheWindowAndCutNothing) {
    const QSize screen = GetParam().screen;
    Desk d(sample().dir(), screen);
    if (screen == QSize(800, 600)) {
        ASSERT_LE(d.window->frameGeometry().width(), 800);
    } else {
        ASSERT_EQ(d.window->width(), d.form().geometry.width);
    }
    showTheModelWithTheMostYears(d);
    GridView* cost = d.grid("gCost");
    QWidget* page = d.find("tsOldCars");
    const auto yearsInView = [&] {
        int rows = 0;
        for (int r = 0; r < cost->model()->rowCount(); ++r) {
            rows += cost->viewport()->rect().contains(cost->visualRect(cost->model()->index(r, 0)))
                        ? 1
                        : 0;
        }
        return rows;
    };
    if (screen.height() >= 768) {
        // The extra height goes to the prices first, whose rows shrink toward a line of their
        // font until every year fits: the sample's longest list (32 years) under the results
        // where the page has room for it (1920 x 1080), otherwise in a column of their own the
        // page's height, beside the characteristics (1024 x 768, 1366 x 768, and 1280 x 1024,
        // whose page the menu bar leaves 12 pixels too low for them under the results). The note
        // keeps at least its designed height.
        const int rowHeight = cost->rowHeight(0);
        EXPECT_GE(rowHeight - 1, cost->fontMetrics().height()) << "each year's text whole";
        EXPECT_EQ(yearsInView(),
                  std::min(cost->model()->rowCount(), cost->viewport()->height() / rowHeight));
        EXPECT_GE(yearsInView(), GetParam().leastYearsInView);
        EXPECT_GE(d.find("memo_Comment")->height(), 84);
        const QRect c = cost->geometry();
        const QRect chars = d.find("gChar")->geometry();
        if (GetParam().helpAsPage) {
            EXPECT_GT(c.left(), chars.right());
            EXPECT_EQ(c.top(), chars.top());
        } else {
            EXPECT_GT(c.top(), chars.bottom());
        }
        // The window's room around a page, estimated before it was laid out.
        EXPECT_NEAR(d.form().pageChromeHeight, d.window->height() - page->height(), 2);
    }
    if (screen.height() >= 768) {
        // The page's height used down to its margin.
        EXPECT_GE(d.find("memo_Comment")->geometry().bottom(), page->height() - 6);
        EXPECT_GE(d.grid("gMarka")->geometry().bottom(), page->height() - 6);
    }
    // The characteristics, the prices and the results within the page, their texts whole.
    for (const char* name : {"gChar", "gCost", "Panel1", "memo_Comment", "GroupBox1"})
        EXPECT_LE(d.find(name)->geometry().right(), page->width()) << name;
    for (int c = 0; c < cost->model()->columnCount(); ++c) {
        if (cost->isColumnHidden(c)) continue;
        const QString caption = cost->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_LE(cost->horizontalHeader()->fontMetrics().horizontalAdvance(caption),
                  cost->columnWidth(c) - 4)
            << caption.toStdString();
        for (int r = 0; r < cost->model()->rowCount(); ++r) {
            const QString text = cost->model()->index(r, c).data().toString();
            EXPECT_LE(cost->fontMetrics().horizontalAdvance(text) + 2, cost->columnWidth(c))
                << text.toStdString();
        }
    }
    EXPECT_LE(cost->mapTo(d.window.get(), QPoint(cost->width(), 0)).x(), d.window->width());
    // The model list shows the names alone, however wide it grows.
    GridView* models = d.grid("gModel");
    for (int c = 1; c < models->model()->columnCount(); ++c)
        EXPECT_TRUE(models->isColumnHidden(c)) << "model list column " << c;
    testing::expectNothingCut(page);
    d.turnToTab(1);
    QWidget* newPage = d.find("tsNewCars");
    for (const char* name : {"gNCModel", "Panel2", "GroupBox2"})
        EXPECT_LE(d.find(name)->geometry().right(), newPage->width()) << name;
    testing::expectNothingCut(newPage);

    // The abbreviations: beside the tabs with room for the codes and the descriptions' first
    // words, or (800 x 600, and the screens where the prices take the width) a page of the tabs
    // where every description is whole.
    auto* tabs = d.find<QTabWidget>("pcMain");
    QWidget* panel = d.find("panel_Help");
    GridView* help = d.grid("grid_Help");
    if (GetParam().helpAsPage) {
        ASSERT_EQ(tabs->indexOf(panel), 2);
        d.turnToTab(2);
        EXPECT_TRUE(help->isVisible());
        testing::expectNothingCut(panel);
        EXPECT_LE(help->columnWidth(0) + help->columnWidth(1), help->viewport()->width());
        for (int r = 0; r < help->model()->rowCount(); ++r) {
            for (int c : {0, 1}) {
                const QString text = help->model()->index(r, c).data().toString();
                EXPECT_LE(help->textWidth(text), help->textRoom(c)) << text.toStdString();
            }
        }
    } else {
        EXPECT_EQ(tabs->indexOf(panel), -1);
        EXPECT_TRUE(help->isVisible());
        EXPECT_GE(help->width() - help->columnWidth(0), kHelpLeastDescriptionWidth);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainWindowScreens,
                         ::testing::Values(ScreenCase{"s800x600", {800, 600}, 0, true},
                                           ScreenCase{"s1024x768", {1024, 768}, 32, true},
                                           ScreenCase{"s1280x1024", {1280, 1024}, 32, true},
                                           ScreenCase{"s1366x768", {1366, 768}, 32, true},
                                           ScreenCase{"s1920x1080", {1920, 1080}, 32, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the developer view the price grid's fifth caption fits its column too, and every figure
// its column, also where the prices stand in a column of their own (1024 x 768).
TEST(MainWindowLooks, TheDeclineCaptionFitsInTheDeveloperView) {
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
        SCOPED_TRACE(screen.width());
        Desk d(sample().dir(), screen);
        QTest::mouseClick(d.window.get(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier,
                          QPoint(d.window->width() - 3, d.window->height() - 3));
        ASSERT_TRUE(d.form().developerView);
        showTheModelWithTheMostYears(d);
        GridView* cost = d.grid("gCost");
        ASSERT_EQ(cost->model()->columnCount(), 5);
        const QString decline = cost->model()->headerData(4, Qt::Horizontal).toString();
        EXPECT_EQ(decline, u(u8"% падения:"));
        EXPECT_LE(cost->horizontalHeader()->fontMetrics().horizontalAdvance(decline),
                  cost->columnWidth(4) - 4);
        for (int r = 0; r < cost->model()->rowCount(); ++r) {
            for (int c = 0; c < 5; ++c) {
                const QString text = cost->model()->index(r, c).data().toString();
                EXPECT_LE(cost->fontMetrics().horizontalAdvance(text) + 2, cost->columnWidth(c))
                    << text.toStdString();
            }
        }
    }
}

// The characteristics grid highlights one cell, the current one: the cell clicked or the one
// the keys move to, never a cell of its own choosing.
TEST(MainWindowLooks, TheCharacteristicsHighlightTheCellClickedOrMovedTo) {
    Desk d(sample().dir());
    GridView* chr = d.grid("gChar");
    const auto highlighted = [&] {
        const QModelIndexList shown = chr->selectionModel()->selectedIndexes();
        if (shown.size() != 1 || shown.front() != chr->currentIndex()) return std::pair(-1, -1);
        return std::pair(shown.front().column(), shown.front().row());
    };
    const auto click = [&](int column, int row) {
        const QModelIndex cell = chr->model()->index(row, column);
        QTest::mouseClick(chr->viewport(), Qt::LeftButton, {}, chr->visualRect(cell).center());
    };
    EXPECT_EQ(highlighted(), std::pair(0, 0));
    struct Step {
        const char* name;
        std::function<void()> input;
        std::pair<int, int> cell;  // column, row
    };
    const Step steps[] = {
        {"a click on a value", [&] { click(1, 3); }, {1, 3}},
        {"a click on the caption of another row", [&] { click(0, 5); }, {0, 5}},
        {"Right", [&] { QTest::keyClick(chr, Qt::Key_Right); }, {1, 5}},
        {"Down", [&] { QTest::keyClick(chr, Qt::Key_Down); }, {1, 6}},
        {"the current cell clicked again", [&] { click(1, 6); }, {1, 6}},
        {"Left", [&] { QTest::keyClick(chr, Qt::Key_Left); }, {0, 6}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.input();
        EXPECT_EQ(highlighted(), s.cell);
        EXPECT_EQ(std::pair(d.used().gChar.selectedCol(), d.used().gChar.selectedRow()), s.cell);
    }
    // Another model's characteristics open at their first row, in the column last chosen.
    QTest::keyClick(chr, Qt::Key_Right);
    d.click("gModel", 2);
    EXPECT_EQ(highlighted(), std::pair(1, 0));
}

}  // namespace
}  // namespace cenoskop

namespace {
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<QApplication>);
}  // namespace
