// The real main window on a headless desk: widgets found by their names, real key and mouse
// input, Qt's model tester on every grid model.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/grid_view.h"
#include "app/main_window.h"
#include "test_issue.h"

namespace cenoskop::testing {

// The packed sample issue copied into a temporary folder, so that a test may break it.
class SampleIssue : public TempIssue {
  public:
    SampleIssue() {
        namespace fs = std::filesystem;
        for (const auto& e : fs::directory_iterator(fs::path(CENOSKOP_BIN_DIR) / "Data")) {
            fs::copy_file(e.path(), dir() / "Data" / e.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
};

// The sample issue shared by the tests of one program (each test that breaks an issue makes
// its own).
inline const SampleIssue& sample() {
    static const SampleIssue issue;
    return issue;
}

// A name of the windows' tables (ASCII) as Qt's object name.
inline QString qname(std::string_view name) {
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The child of `parent` named `name`; the test fails when there is none.
template <typename W = QWidget>
W* childNamed(const QObject& parent, const char* name) {
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// What Qt's model tester reported, collected from its warnings.
inline std::vector<std::string>& modelTesterFindings() {
    static std::vector<std::string> findings;
    return findings;
}

inline void collectModelTesterFindings() {
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (context.category != nullptr && std::string(context.category) == "qt.modeltest") {
                modelTesterFindings().push_back(message.toStdString());
                return;
            }
            if (previous) previous(type, context, message);
        });
}

// The main window, created, sized for the test screen (800 x 600) or for a screen of the
// given size, and shown.
class Desk {
  public:
    explicit Desk(const std::filesystem::path& folder, QSize screen = {}) {
        collectModelTesterFindings();
        store.folder = folder;
        window = std::make_unique<MainWindow>(store);
        if (screen.isValid()) {
            window->prepareFirstShow({0, 0, screen.width(), screen.height()});
        } else {
            window->prepareFirstShow();
        }
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        for (GridView* g : window->findChildren<GridView*>()) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                g->model(), QAbstractItemModelTester::FailureReportingMode::Warning));
        }
    }
    ~Desk() {
        testers.clear();
        window.reset();
    }

    MainForm& form() { return window->form(); }
    UsedCarsForm& used() { return window->form().used; }
    NewCarsForm& newCars() { return window->form().newCars; }
    FilterControls& filters() { return window->form().filters; }

    template <typename W = QWidget>
    W* find(const char* name) const {
        return childNamed<W>(*window, name);
    }
    GridView* grid(const char* name) const { return find<GridView>(name); }
    // Turns the main window to a tab with a click on the tab's caption.
    void turnToTab(int index) {
        QTabBar* bar = find<QTabWidget>("pcMain")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }

    // The point of a grid row that the user sees, scrolled into view first as the user would.
    QPoint rowPoint(GridView* g, int gridRow) const {
        const QModelIndex index = g->model()->index(g->gridModel()->viewRow(gridRow), 0);
        g->scrollTo(index);
        return g->visualRect(index).center();
    }
    void click(const char* gridName, int gridRow) {
        GridView* g = grid(gridName);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, rowPoint(g, gridRow));
    }
    void key(const char* name, Qt::Key key, Qt::KeyboardModifiers mods = {}) {
        QWidget* w = find(name);
        w->setFocus();
        QTest::keyClick(w, key, mods);
    }
    // Types into a box over whatever text it shows, as after selecting that text.
    void type(const char* name, const QString& text) {
        QWidget* w = find(name);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        typeText(w, text);
    }
    // Key presses and releases that carry each character, Cyrillic ones included.
    static void typeText(QWidget* w, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(w, static_cast<char>(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), {});
                QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), {});
            }
        }
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    DataStore store;
    std::unique_ptr<MainWindow> window;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// The seven lists and tables of the main window.
inline std::vector<GridView*> mainGrids(MainWindow& window) {
    std::vector<GridView*> grids;
    for (const char* name :
         {"gMarka", "gModel", "gChar", "gCost", "gNCMarka", "gNCModel", "grid_Help"}) {
        grids.push_back(childNamed<GridView>(window, name));
    }
    return grids;
}

// Every view shows its grid as the grid is now: rows, cells, header and selected row.
inline void expectViewsShowTheirGrids(MainWindow& window) {
    for (GridView* g : mainGrids(window)) {
        SCOPED_TRACE(g->objectName().toStdString());
        const Grid& grid = g->grid();
        const int fixed = grid.fixedRows();
        ASSERT_EQ(g->model()->rowCount(), grid.rowCount() - fixed);
        ASSERT_EQ(g->model()->columnCount(), grid.colCount());
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            for (int c = 0; c < grid.colCount(); ++c) {
                EXPECT_EQ(g->model()->index(r, c).data().toString().toStdString(),
                          toUtf8(grid.cell(c, r + fixed)))
                    << "row " << r << " column " << c;
            }
        }
        if (fixed > 0) {
            EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
                      toUtf8(grid.cell(0, 0)));
        }
        if (grid.selectedRow() >= fixed && grid.selectedRow() < grid.rowCount()) {
            EXPECT_EQ(g->currentIndex().row(), grid.selectedRow() - fixed);
            if (g->selectionBehavior() == QAbstractItemView::SelectRows) {
                EXPECT_TRUE(g->selectionModel()->isRowSelected(grid.selectedRow() - fixed, {}));
            } else {
                // The selected cell alone.
                EXPECT_EQ(g->selectionModel()->selectedIndexes(),
                          QModelIndexList{g->currentIndex()});
            }
        }
    }
}

}  // namespace cenoskop::testing
