// The main window's wiring, headless: widgets found by their names, events reaching the form
// model, and the model's state reaching the widgets.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/grid_view.h"
#include "boxes_during.h"
#include "data/cp1251.h"
#include "desk.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "test_issue.h"
#include "valuation/model_list.h"
#include "valuation/price_table.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;

using testing::SampleIssue;

// Every test gets a fresh sample issue on disk and a DataStore pointed at it, then builds its own
// MainWindow over that store inside the test body.
class MainWindowTest : public ::testing::Test {
  protected:
    // SetUp runs after the members are built, so issue.dir() already exists when store.folder
    // takes it. A window must therefore be constructed only in the test body, never as a fixture
    // member.
    void SetUp() override { store.folder = issue.dir(); }
    template <typename T>
    T* find(MainWindow& w, const char* name) {
        // Widgets and actions are looked up by object name, so these tests depend on the names the
        // window gives its children rather than on layout or order.
        return testing::childNamed<T>(w, name);
    }
    QAction* action(MainWindow& w, const char* name) { return find<QAction>(w, name); }
    SampleIssue issue;
    DataStore store;
};

// prepareFirstShow is called before show so the window starts as it does for the user. Tab 0 and
// tab 1 each bring their own title ending and set of visible actions, and going back to tab 0
// brings bModif back.
TEST_F(MainWindowTest, OpensWithTheFirstMakeAndSwitchesTabs) {
    MainWindow w(store);
    w.prepareFirstShow();
    w.show();
    auto* gMarka = find<GridView>(w, "gMarka");
    EXPECT_EQ(gMarka->model()->rowCount(), 44);  // the header row is the view's header
    EXPECT_EQ(gMarka->model()->headerData(0, Qt::Horizontal).toString(),
              QString::fromUtf8("Марка ТС"));
    EXPECT_TRUE(w.windowTitle().endsWith(QString::fromUtf8("территории Украины")));
    EXPECT_TRUE(action(w, "bComp")->isVisible());
    EXPECT_FALSE(action(w, "bSocr")->isVisible());

    // Setting the index on the tab widget itself is enough to change the title and the toolbar,
    // with no call on the form.
    find<QTabWidget>(w, "pcMain")->setCurrentIndex(1);
    EXPECT_TRUE(w.windowTitle().endsWith(QString::fromUtf8("официальными дилерами")));
    EXPECT_FALSE(action(w, "bComp")->isVisible());
    EXPECT_FALSE(action(w, "bModif")->isVisible());
    EXPECT_TRUE(action(w, "bPrint")->isVisible());
    find<QTabWidget>(w, "pcMain")->setCurrentIndex(0);
    EXPECT_TRUE(action(w, "bModif")->isVisible());
}

TEST_F(MainWindowTest, FilterKeystrokesAndListKeysReachTheFormModel) {
    MainWindow w(store);
    w.show();
    // keyClicks types into the real line edit. The text must arrive in form().filters and narrow
    // the make grid to a single row.
    QTest::keyClicks(find<QLineEdit>(w, "e_FilterMarkaOld"), QStringLiteral("b"));
    EXPECT_EQ(w.form().filters.e_FilterMarkaOld.text, "b");
    EXPECT_EQ(find<GridView>(w, "gMarka")->model()->rowCount(), 1);  // BMW alone
    EXPECT_EQ(find<GridView>(w, "gMarka")
                  ->model()
                  ->data(find<GridView>(w, "gMarka")->model()->index(0, 0))
                  .toString(),
              QStringLiteral("BMW"));
    // The filter's caption turns bold once its filter holds text.
    EXPECT_EQ(find<QLabel>(w, "L_FilterMarka")->font().bold(), true);

    auto* gModel = find<GridView>(w, "gModel");
    gModel->setFocus();
    // Precondition: after focusing the model grid, row 1 is selected, so one Down key moves the
    // selection to row 2.
    ASSERT_EQ(w.form().used.gModel.selectedRow(), 1);
    QTest::keyClick(gModel, Qt::Key_Down);
    // The BMW's second model, the 320d (E46) 2.0 MT, has prices: its first year is selected.
    EXPECT_EQ(w.form().used.gModel.selectedRow(), 2);
    EXPECT_EQ(w.form().used.gModel.cell(kModelName, 2), "320d (E46) 2.0 MT");
    EXPECT_EQ(w.form().used.gCost.selectedRow(), 1);
    EXPECT_EQ(w.form().used.gCost.cell(kCostYear, 1), "2005");

    // Choosing a body type raises its reaction; the caption is emphasised.
    auto* kuzov = find<QComboBox>(w, "e_FilterKuzov");
    // In Qt, setCurrentIndex alone does not emit activated, which only follows a user's choice.
    // The signal is emitted by hand so that the reaction runs as it would for a pick from the
    // list.
    kuzov->setCurrentIndex(1);
    emit kuzov->activated(1);
    EXPECT_EQ(toUtf8(w.form().filters.e_FilterKuzov.text), "Седан");
    EXPECT_TRUE(find<QLabel>(w, "L_FilterKuzov")->font().bold());
}

TEST_F(MainWindowTest, OnlyCtrlAltLeftOnTheSurfaceSwitchesTheDeveloperViewOn) {
    MainWindow w(store);
    w.show();
    // A point two pixels in from the left and bottom edges, meant to land on the window's own
    // surface rather than on a child widget.
    const QPoint surface(2, w.height() - 2);
    // First two near-misses: one with Shift added, one with the right button. Neither may switch
    // the developer view on, so both the modifiers and the button must match exactly.
    QTest::mouseClick(&w, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier,
                      surface);
    QTest::mouseClick(&w, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, surface);
    EXPECT_FALSE(w.form().developerView);
    // Outside the developer view, column 1 of gMarka is hidden; switching the view on shows it.
    EXPECT_TRUE(find<GridView>(w, "gMarka")->isColumnHidden(1));
    QTest::mouseClick(&w, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, surface);
    EXPECT_TRUE(w.form().developerView);
    EXPECT_FALSE(find<GridView>(w, "gMarka")->isColumnHidden(1));
    // After the switch, the window flags include the maximize button hint.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(MainWindowTest, AMissingDataFileShowsOneErrorBoxAndTheWindowStillOpens) {
    // Deleting 3.dat makes construction meet a missing file after gMarka has already been filled.
    fs::remove(issue.dir() / "Data" / "3.dat");
    std::unique_ptr<MainWindow> window;
    // The window is built inside boxesDuring so the error box raised during construction can be
    // counted and read. The window is held in a unique_ptr so it outlives the lambda.
    const auto boxes = testing::boxesDuring([&] { window = std::make_unique<MainWindow>(store); },
                                            QMessageBox::NoButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("File not found.\n") +
                                 QString::fromStdString((issue.dir() / "Data" / "3.dat").string()));
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("ЦС - 60"));
    MainWindow& w = *window;
    w.show();
    EXPECT_EQ(find<GridView>(w, "gMarka")->model()->rowCount(), 44);  // filled before the failure
    EXPECT_EQ(find<GridView>(w, "grid_Help")
                  ->model()
                  ->data(find<GridView>(w, "grid_Help")->model()->index(0, 0))
                  .toString(),
              QString());  // the abbreviations stay empty
}

// Each markup string goes into a label's caption and hint, and into an information box. None of
// them may be taken as rich text.
TEST_F(MainWindowTest, DataTextIsShownAsPlainTextEverywhere) {
    MainWindow w(store);
    w.show();
    const std::string markups[] = {"<b>bold</b>", "<img src=x.png>",
                                   "<a href=\"file:///etc\">link</a>"};
    for (const auto& markup : markups) {
        SCOPED_TRACE(markup);
        w.form().used.lKZAnalog.caption = markup;
        w.form().used.lKZAnalog.hint = markup;
        // refresh pushes the form's label fields into the widgets; without it the label would
        // still show the previous case's value.
        w.refresh();
        auto* label = find<QLabel>(w, "lKZAnalog");
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_EQ(label->text(), QString::fromStdString(markup));
        // The tooltip must hold the HTML-escaped markup and not the raw markup, while the label
        // text itself stays literal under PlainText.
        EXPECT_TRUE(label->toolTip().contains(QString::fromStdString(markup).toHtmlEscaped()));
        EXPECT_FALSE(label->toolTip().contains(QString::fromStdString(markup)));
        const auto boxes =
            testing::boxesDuring([&] { w.form().dialogs.inform(markup); }, QMessageBox::NoButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QString::fromStdString(markup));
    }
}

}  // namespace
}  // namespace cenoskop

// One application for every test, ended before the program's static objects go.
namespace {
// gtest owns the environment object. kQt exists only so that the registration runs during static
// initialisation, before the tests start.
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<QApplication>);
}  // namespace
