// The correction window, the contents window and the norm-hour viewer driven by real input
// (mouse and keys through QTest, headless): each input reaches the form model as designed.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifdef CENOSKOP_HAVE_QTPDF
#include <QPdfPageNavigator>
#include <QPdfView>
#endif

#include "app/application.h"
#include "app/comp_dialog.h"
#include "app/core/course_form.h"
#include "app/core/norm_hour.h"
#include "app/course_window.h"
#include "app/grid_view.h"
#include "app/message_boxes.h"
#include "app/norm_hour_window.h"
#include "data/cp1251.h"
#include "equipment/comp_form.h"
#include "equipment/comp_window.h"
#include "qt/qt_text.h"
#include "qt_environment.h"

namespace cenoskop {
namespace {
namespace fs = std::filesystem;

const fs::path kBin = CENOSKOP_BIN_DIR;

// Looks the widget up by its object name among all of the parent's descendants. When it is
// missing, a non-fatal failure naming it is recorded and null is returned, so a caller that goes
// on to use it needs an ASSERT first.
template <typename W = QWidget>
W* child(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Qt's own buttons in the program's language.
TEST(QtTexts, StandardButtonsSpeakRussian) {
    // Standard buttons are compared with their '&' mnemonic markers removed, because a translated
    // caption may carry an accelerator ampersand.
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(u'&'), u(u8"Да"));
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove(u'&'), u(u8"Нет"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                             QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), u(u8"Отмена"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'), u(u8"Да"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text().remove(u'&'), u(u8"Нет"));
    // Installing it again finds the catalogue again.
    EXPECT_TRUE(installQtRussianTranslation(*QCoreApplication::instance()));
}

// ---- the correction window ------------------------------------------------------------------

// A correction table: its heading row, an item whose text is long, rows with and without an
// amount, a heading inside the table and a percentage item that rounds to "0".
struct CompTable {
    // Row 0 is the table's heading; the constructor fills every cell from `rows`, passing each
    // text through cp.
    Grid gComp{kCompColumns, 6};
    CompForm form;
    CompTable() {
        // The inner loop below runs up to kCompColumns, so that count must not exceed the four
        // texts given per row.
        const char8_t* rows[6][4] = {
            {u8"Оборудование", u8"Примечание", u8"Нов.", u8"2010"},
            {u8"Кондиционер с климат-контролем, двухзонный, с раздельной регулировкой", u8"",
             u8"1000", u8"443"},
            {u8"ABS", u8"", u8"S", u8"S"},
            {u8"Дополнительное оборудование, устанавливаемое на автомобиль", u8"", u8"", u8""},
            {u8"Фаркоп", u8"A4 2.0", u8"5%", u8"420"},
            {u8"Коврики", u8"A4 2.0", u8"1%", u8"0"},
        };
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < kCompColumns; ++c) gComp.setCell(c, r, cp(rows[r][c]));
        }
        // The fifth field, 17570, is the asking price that lCompPrice shows before any item is
        // ticked; the tick tests add their amounts to it.
        form.fill({"M1", "G1", 1, "2010", "17570"}, gComp);
    }
};

// Builds the dialog on the form once its grid is filled, and waits until the window is exposed, so
// that visual rectangles, header sizes and clicks act on a real layout.
class CompWindowInput : public ::testing::Test {
  public:
    // `table` is declared before `dialog`, so it is constructed first and `table.form` is already
    // filled when the dialog is built on it. The model tester is Fatal, so any breach of the
    // item-model rules stops the test at once.
    CompWindowInput() : dialog(table.form, nullptr) {
        dialog.openTable();
        tester = std::make_unique<QAbstractItemModelTester>(
            dialog.view()->gridModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(10);
    }
    // Closes the dialog before its members are destroyed.
    ~CompWindowInput() override { dialog.reject(); }

    GridView& view() { return *dialog.view(); }
    // The form's own grid: the selected row, the hint and the column widths are read back from
    // here, not from the widget.
    Grid& shown() { return table.form.gComp; }
    // A cell by its row of the table (row 1 is the first below the heading).
    QPoint cellCentre(int column, int gridRow) {
        // gridRow counts the table's rows with the heading as row 0. The heading sits in the
        // header, not in the model, so viewRow maps a grid row to a model row. The five model rows
        // 0 to 4 hold grid rows 1 to 5.
        return view()
            .visualRect(view().gridModel()->index(view().gridModel()->viewRow(gridRow), column))
            .center();
    }
    // visualRect gives viewport coordinates, so the click is sent to the viewport, not to the
    // view.
    void clickCell(int column, int gridRow) {
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, cellCentre(column, gridRow));
    }
    // The view's tool tip is empty unless the current cell's text is cut by its column.
    QString hint() { return dialog.view()->toolTip(); }
    QString label(const char* name) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Drags the right border of a column by `dx` pixels on the heading.
    void dragBorder(int column, int dx) {
        // The resize handle lies on a section's last pixel: a column at 0 and 300 wide is pressed
        // at x 299. With dx -150, the mouse moves to 224 and then 149 before it is released.
        QHeaderView* header = view().horizontalHeader();
        const int border =
            header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
        const int y = header->height() / 2;
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(border, y));
        // The move halfway comes before the full move, so the header sees a drag in progress
        // before the release.
        QTest::mouseMove(header->viewport(), QPoint(border + dx / 2, y));
        QTest::mouseMove(header->viewport(), QPoint(border + dx, y));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(border + dx, y));
    }

    CompTable table;
    CompDialog dialog;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The dialog's whole frame lies on its screen, with its centre within a pixel of the screen's
// centre; halving an odd difference can leave that one pixel over.
TEST_F(CompWindowInput, TheWindowFitsItsTableTitleAndLinesInTheMiddleOfTheScreen) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("fComp"));
    EXPECT_EQ(view().objectName(), QStringLiteral("gComp"));
    const QRect screen = dialog.screen()->geometry();
    const QRect whole = dialog.frameGeometry();
    EXPECT_TRUE(screen.contains(whole));
    EXPECT_LE(std::abs(whole.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(whole.center().y() - screen.center().y()), 1);
    // Row 0 is the heading over the columns, which the user drags to widen a column.
    EXPECT_TRUE(view().horizontalHeader()->isVisible());
    // The header's texts come from grid row 0.
    EXPECT_EQ(view().model()->headerData(0, Qt::Horizontal).toString(), u(u8"Оборудование"));
    EXPECT_EQ(view().model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("2010"));
    EXPECT_EQ(view().horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // Every column whole, and no empty half: the rows end within a row of the table's bottom.
    const int lastRow = view().gridModel()->rowCount() - 1;
    // Six grid rows less the heading leave model rows 0 to 4.
    EXPECT_EQ(lastRow, 4);
    const QRect last = view().visualRect(view().gridModel()->index(lastRow, 0));
    EXPECT_GE(last.bottom(), 0);
    // The gap below the last row is at most two row heights, so the window's height follows the
    // table and leaves no empty half.
    EXPECT_LE(view().viewport()->height() - last.bottom(), 2 * last.height());
    EXPECT_FALSE(view().verticalScrollBar()->isVisible());
    // Each shown column is at least as wide as its widest text, which is either the heading
    // measured in the header's font or a cell measured by the view. Where that text is wider than
    // the screen less 300 pixels, the capped width is required instead.
    for (int c = 0; c < kCompShownColumns; ++c) {
        int widest = view().horizontalHeader()->fontMetrics().horizontalAdvance(
            view().model()->headerData(c, Qt::Horizontal).toString());
        for (int r = 1; r < shown().rowCount(); ++r) {
            widest = std::max(widest,
                              view().textWidth(QString::fromStdString(toUtf8(shown().cell(c, r)))));
        }
        EXPECT_GE(view().columnWidth(c), std::min(widest, screen.width() - 300)) << c;
    }
    // The window is also wide enough for its own title in the application font.
    EXPECT_GE(dialog.width(),
              QFontMetrics(QApplication::font()).horizontalAdvance(dialog.windowTitle()));
}

// Every input the window has: (cell or heading, mouse or key) → the grid's selected row, hint
// and column widths.
TEST_F(CompWindowInput, InputTable) {
    const QString longItem =
        u(u8"Кондиционер с климат-контролем, двухзонный, с раздельной регулировкой");
    const struct {
        const char* name;
        std::function<void(CompWindowInput&)> input;
        int selectedRow;
        QString hintText;  // the grid's hint
        // When true, the hint is the view's tool tip; this holds only when the cell's text is
        // wider than its column.
        bool shown;        // shown as the tool tip: the text is cut by its column
    } cases[] = {
        {"narrow column 0 by its border, click its row-1 cell",
         [](CompWindowInput& t) {
             t.dragBorder(0, -150);
             t.clickCell(0, 1);
         },
         1, longItem, true},
        {"click on row 2, column 2", [](CompWindowInput& t) { t.clickCell(2, 2); }, 2,
         QStringLiteral("S"), false},
        {"click on row 1, column 3", [](CompWindowInput& t) { t.clickCell(3, 1); }, 1,
         QStringLiteral("443"), false},
        {"then column 0 of the same row", [](CompWindowInput& t) { t.clickCell(0, 1); }, 1,
         longItem, true},
        {"key Right: the next cell of the row",
         [](CompWindowInput& t) { QTest::keyClick(&t.view(), Qt::Key_Right); }, 1, QString(),
         false},
        {"key Down: the row below",
         [](CompWindowInput& t) { QTest::keyClick(&t.view(), Qt::Key_Down); }, 2, QString(), false},
        {"Ctrl+End: the last cell",
         [](CompWindowInput& t) { QTest::keyClick(&t.view(), Qt::Key_End, Qt::ControlModifier); },
         5, QString(), false},
    };
    // The cases run in order on the same dialog, so each one starts where the one before left off.
    // For example, Right from cell (0, 1) reaches the empty note cell of row 1, and Ctrl+End
    // reaches grid row 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view().setFocus();
        c.input(*this);
        EXPECT_EQ(shown().selectedRow(), c.selectedRow);
        const QModelIndex current = view().currentIndex();
        EXPECT_EQ(view().gridModel()->gridRow(current.row()), c.selectedRow);
        // A null hintText, from QString(), skips this check; an empty but set text would still be
        // compared.
        if (!c.hintText.isNull()) {
            EXPECT_EQ(QString::fromStdString(toUtf8(shown().hint)), c.hintText);
        }
        // The hint is the current cell's text, shown only when cut.
        EXPECT_EQ(shown().hint, shown().cell(current.column(), c.selectedRow));
        EXPECT_EQ(shown().showHint, c.shown);
        EXPECT_EQ(!hint().isEmpty(), c.shown);
        if (c.shown) {
            // The tool tip is compared with the HTML-escaped text, since a tool tip may be read as
            // markup.
            EXPECT_TRUE(hint().contains(longItem.toHtmlEscaped()));
        }
        // Nothing but a tick's own input ticks.
        EXPECT_FALSE(table.form.anyTicked());
    }
}

// Space ticks the current row, the arrows move, a click on a box ticks and unticks; the sum and
// the corrected asking price follow at once. Rows without an amount take no tick.
TEST_F(CompWindowInput, SpaceAndClicksTickTheItemsAndTheSumFollows) {
    // Before any tick the sum is 0 and the price is the form's 17570.
    view().setFocus();
    EXPECT_EQ(label("lCompSum"), u(u8"Сумма корректировок: 0"));
    EXPECT_EQ(label("lCompPrice"), u(u8"Цена предложения с учетом комплектности: 17570"));
    QTest::keyClick(&view(), Qt::Key_Space);  // row 1: 443
    QTest::keyClick(&view(), Qt::Key_Down);
    QTest::keyClick(&view(), Qt::Key_Space);  // row 2: "S", no box
    QTest::keyClick(&view(), Qt::Key_Down);
    QTest::keyClick(&view(), Qt::Key_Down);
    QTest::keyClick(&view(), Qt::Key_Space);  // row 4: 420
    // The Space on row 2 ticks nothing, because "S" is no amount and the row has no box. The two
    // Downs pass the heading on row 3 and stop on row 4.
    EXPECT_EQ(table.form.tickedRows(), (std::vector<int>{1, 4}));
    // 443 plus 420 gives 863, and 17570 plus 863 gives 18433.
    EXPECT_EQ(label("lCompSum"), u(u8"Сумма корректировок: 863"));
    EXPECT_EQ(label("lCompPrice"), u(u8"Цена предложения с учетом комплектности: 18433"));
    // The tick column's check state is Checked on a ticked row and invalid on a row without a box,
    // such as row 2.
    const QModelIndex box =
        view().gridModel()->index(view().gridModel()->viewRow(4), kCompTickColumn);
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(view()
                     .gridModel()
                     ->index(view().gridModel()->viewRow(2), kCompTickColumn)
                     .data(Qt::CheckStateRole)
                     .isValid());
    // The mouse: off on row 1's box, on on row 5's ("0" adds nothing); a click beside a box
    // only chooses the row.
    clickCell(kCompTickColumn, 1);
    // Row 5's amount rounds to "0", so ticking it changes neither label. The click on column 0 of
    // row 4 only moves the selection.
    clickCell(kCompTickColumn, 5);
    clickCell(0, 4);
    // Row 1 is off and rows 4 and 5 are on, so the sum is 420 and the price is 17570 plus 420,
    // 17990.
    EXPECT_EQ(table.form.tickedRows(), (std::vector<int>{4, 5}));
    EXPECT_EQ(label("lCompSum"), u(u8"Сумма корректировок: 420"));
    EXPECT_EQ(label("lCompPrice"), u(u8"Цена предложения с учетом комплектности: 17990"));
}

TEST_F(CompWindowInput, DraggingABorderSetsTheColumnsWidth) {
    // A drag on the header writes the new width into the form's grid as well as into the view.
    const int before = shown().colWidth(1);
    dragBorder(1, 40);
    EXPECT_EQ(shown().colWidth(1), before + 40);
    EXPECT_EQ(view().columnWidth(1), before + 40);
    dragBorder(3, -10);
    // Narrowing may be held back by a minimum width, so only the agreement of grid and view is
    // checked.
    EXPECT_EQ(shown().colWidth(3), view().columnWidth(3));
    // Showing the window again lays the columns out afresh from the texts.
    dialog.reject();
    dialog.openTable();
    EXPECT_EQ(shown().colWidth(1), before);
}

// ---- the contents window ----------------------------------------------------------------------

class CourseWindowInput : public ::testing::Test {
  protected:
    // The window's actions are replaced by loggers before it is shown, so no document, viewer or
    // main window opens. Each call only adds a line to `log`.
    CourseWindowInput()
        : window(
              kBin, [this] { log.push_back("create main window"); },
              [this] { log.push_back("show main window"); }) {
        CourseActions& a = window.form().actions;
        a.openNormHourViewer = [this] { log.push_back("norm-hour viewer"); };
        a.quit = [this] { log.push_back("quit"); };
        a.closeTrace = [this] { log.push_back("close trace"); };
        a.trace = [](std::string_view) {};
        // Paths are logged relative to kBin and the call reports success: kBin/Doc/X.pdf is logged
        // as "open Doc/X.pdf".
        window.form().platform.openWithSystem = [this](const fs::path& path) {
            log.push_back("open " + fs::relative(path, kBin).string());
            return true;
        };
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    CourseForm& form() { return window.form(); }

    CourseWindow window;
    std::vector<std::string> log;
};

TEST_F(CourseWindowInput, InputTable) {
    const auto click = [](QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    // The focus goes to the button first, so the Space press and release reach it and press it as
    // a click would.
    const auto space = [](QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
    };
    const struct {
        const char* widget;
        std::function<void(QWidget*)> input;
        std::vector<std::string> log;
    } cases[] = {
        {"bDoc0", click, {toUtf8(cp(u8"open Doc/От редактора.pdf"))}},
        {"bDoc1", click, {toUtf8(cp(u8"open Doc/Наука и практика.pdf"))}},
        {"bDoc6", space, {toUtf8(cp(u8"open Doc/Как пользоваться Ценоскоп.pdf"))}},
        {"bDoc7", click, {toUtf8(cp(u8"open Doc/Корректировка стоимости.pdf"))}},
        {"bDoc8", click, {"norm-hour viewer"}},
        {"bDoc8", space, {"norm-hour viewer"}},
        {"b_Doc9", click, {toUtf8(cp(u8"open Doc/Условные обозначения.pdf"))}},
        {"b_Order", click, {toUtf8(cp(u8"open Doc/Как заказать продукцию.pdf"))}},
        {"b_Subscribe", click, {toUtf8(cp(u8"open Doc/Продукция 2011 года.pdf"))}},
        {"bDoc12", click, {toUtf8(cp(u8"open Doc/Прайс-лист.pdf"))}},
        {"SpeedButton1", click, {"quit"}},
    };
    // The log is cleared for each case. The window stays visible even for the exit button, because
    // `quit` only logs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        log.clear();
        c.input(child<QPushButton>(window, c.widget));
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(window.isVisible());
    }
    // The five product buttons open their description documents.
    for (const char* name : {"bDoc9", "bDoc10", "bDoc11", "SpeedButton2", "bDoc13"}) {
        SCOPED_TRACE(name);
        log.clear();
        click(child<QPushButton>(window, name));
        ASSERT_EQ(log.size(), 1u);
        // The expected path comes from the button's own entry: its document is converted to UTF-8
        // and its first four characters give way to "Doc/", the form the log uses.
        EXPECT_EQ(
            log[0],
            "open " +
                fs::path(toUtf8(findCourseButton(name)->document)).string().replace(0, 4, "Doc/"));
    }
}

// The keyboard: the first document button holds the focus with its frame in sight, Tab goes
// down the column and along the bottom row, and Enter presses the focused button.
TEST_F(CourseWindowInput, TabFollowsTheButtonsAndEnterPressesTheFocusedOne) {
    // The window must be active before the focus widget can be checked.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* first = child<QPushButton>(window, "bDoc0");
    EXPECT_EQ(QApplication::focusWidget(), first);
    // An image of the first button while it holds the focus; it is compared below with the button
    // after the focus has left.
    const QImage focused = first->grab().toImage();
    std::vector<std::string> order;
    // Tab is pressed once for each entry of CourseButtons, and the focus is recorded before each
    // press; the names must come out in the table's order.
    for (size_t i = 0; i < CourseButtons().size(); ++i) {
        order.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // After the buttons the interface language's choice, then the round closes.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("e_Language"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), first) << "the round closes";
    std::vector<std::string> buttons;
    for (const CourseButton& b : CourseButtons()) buttons.push_back(b.name);
    EXPECT_EQ(order, buttons);
    // With the focus moved on, the button draws differently from the earlier image, which shows
    // that the focus frame was drawn on it.
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_NE(first->grab().toImage(), focused) << "the focus frame shows on the focused button";

    auto* launch = child<QPushButton>(window, "bCenoskop");
    // The focus is set for a Tab reason, as a user reaching the button by keyboard would do.
    launch->setFocus(Qt::TabFocusReason);
    log.clear();
    QTest::keyClick(launch, Qt::Key_Return);
    EXPECT_EQ(log, (std::vector<std::string>{"create main window", "show main window"}));
}

// Launching runs the create step before the show step, hides the contents window and marks the
// form as launched.
TEST_F(CourseWindowInput, LaunchAndCloseBox) {
    QTest::mouseClick(child<QPushButton>(window, "bCenoskop"), Qt::LeftButton);
    EXPECT_EQ(log, (std::vector<std::string>{"create main window", "show main window"}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(form().launched);

    CourseWindow other(
        kBin, [] {}, [] {});
    std::vector<std::string> steps;
    other.form().actions.quit = [&] { steps.push_back("quit"); };
    other.form().actions.closeTrace = [&] { steps.push_back("close trace"); };
    other.show();
    // Closing a window that was never launched runs the trace's close before quit, in that order.
    other.close();
    EXPECT_EQ(steps, (std::vector<std::string>{"close trace", "quit"}));
}

TEST_F(CourseWindowInput, BorderAndCaptionsAsTheFormSays) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes fix the window at the form's client size.
    EXPECT_EQ(window.minimumSize(), QSize(kCourseClientWidth, kCourseClientHeight));
    EXPECT_EQ(window.maximumSize(), QSize(kCourseClientWidth, kCourseClientHeight));
    for (const CourseButton& b : CourseButtons()) {
        SCOPED_TRACE(b.name);
        const QString style = child<QPushButton>(window, b.name.c_str())->styleSheet();
        // A left-aligned caption gets padding of its own indent; any other caption is centred with
        // no padding.
        if (b.alignment == CaptionAlignment::Left) {
            EXPECT_TRUE(style.contains(
                QStringLiteral("text-align: left; padding-left: %1px").arg(b.captionIndent)))
                << style.toStdString();
        } else {
            EXPECT_TRUE(style.contains(QStringLiteral("text-align: center; padding-left: 0px")))
                << style.toStdString();
        }
    }
}

// ---- the norm-hour viewer ---------------------------------------------------------------------

#ifdef CENOSKOP_HAVE_QTPDF

class NormHourInput : public ::testing::Test {
  public:
    // The 50 ms wait gives the document time to load before pages are read. The tester watches the
    // region list's model for the whole test.
    NormHourInput() : viewer(kBin, nullptr) {
        viewer.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer));
        QTest::qWait(50);
        list = child<QListWidget>(viewer, "lb_Region");
        tester = std::make_unique<QAbstractItemModelTester>(
            list->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The pages are counted from 1 here, while the navigator counts from 0.
    int page() {
        return qobject_cast<QPdfView*>(viewer.documentView())->pageNavigator()->currentPage() + 1;
    }
    // The row is scrolled into view first; an item outside the viewport has a rectangle the click
    // could not reach.
    void clickRow(int row) {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }

    NormHourWindow viewer;
    QListWidget* list = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// The cases run in order on one viewer. Opening selects row 0 but leaves page 1, whereas choosing
// row 0 again with Home turns to its page, 2.
TEST_F(NormHourInput, InputTable) {
    const auto key = [](Qt::Key k) {
        return [k](NormHourInput& t) {
            t.list->setFocus();
            QTest::keyClick(t.list, k);
        };
    };
    const struct {
        const char* name;
        std::function<void(NormHourInput&)> input;
        int selected;
        int page;
    } cases[] = {
        {"opened: АР Крым selected, page 1", [](NormHourInput&) {}, 0, 1},
        {"click Житомирская", [](NormHourInput& t) { t.clickRow(5); }, 5, 17},
        {"click Закарпатская", [](NormHourInput& t) { t.clickRow(6); }, 6, 17},
        {"key Down: Запорожская", key(Qt::Key_Down), 7, 20},
        {"key Up: Закарпатская", key(Qt::Key_Up), 6, 17},
        {"key End: грузовые ТС и автобусы", key(Qt::Key_End), 25, 56},
        {"key Home: АР Крым", key(Qt::Key_Home), 0, 2},
        {"click Харьковская", [](NormHourInput& t) { t.clickRow(19); }, 19, 44},
        {"click the selected row again after turning away",
         [](NormHourInput& t) {
             // The navigator's page 3 is page 4 as counted here. Clicking row 19, which is already
             // selected, still turns back to its page, 44.
             qobject_cast<QPdfView*>(t.viewer.documentView())->pageNavigator()->jump(3, {}, 0);
             t.clickRow(19);
         },
         19, 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.input(*this);
        EXPECT_EQ(viewer.form().selectedRegion, c.selected);
        EXPECT_EQ(list->currentRow(), c.selected);
        EXPECT_EQ(page(), c.page);
    }
}

// Hiding the panel loads the document again with no page set, so page 32 gives way to page 1.
TEST_F(NormHourInput, ButtonsHideThePanelAndClose) {
    clickRow(12);
    ASSERT_EQ(page(), 32);
    QTest::mouseClick(child<QPushButton>(viewer, "b_Hide"), Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_FALSE(viewer.form().panelVisible);
    EXPECT_FALSE(child(viewer, "Panel1")->isVisible());
    EXPECT_EQ(page(), 1);  // loaded again, no page set
    EXPECT_TRUE(viewer.isVisible());
    viewer.close();
    EXPECT_FALSE(viewer.isVisible());

    // A second viewer checks that b_Close closes the window.
    NormHourWindow second(kBin, nullptr);
    second.show();
    QTest::qWait(50);
    QTest::mouseClick(child<QPushButton>(second, "b_Close"), Qt::LeftButton);
    QTest::qWait(10);
    EXPECT_FALSE(second.isVisible());
}

// Opens maximised; restored, it keeps the size the user gives it, down to 230 x 480, and the
// panel's list and buttons follow the panel's height.
TEST_F(NormHourInput, OpensMaximisedAndCanBeRestoredAndResized) {
    // The viewer opens maximised, and the form records it. Unlike the contents window, it has
    // maximise and minimise buttons.
    EXPECT_TRUE(viewer.isMaximized());
    EXPECT_TRUE(viewer.form().maximised);
    const Qt::WindowFlags flags = viewer.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    viewer.showNormal();
    QTest::qWait(20);
    EXPECT_FALSE(viewer.isMaximized());
    EXPECT_FALSE(viewer.form().maximised);
    QWidget* panel = child(viewer, "Panel1");
    auto* close = child<QPushButton>(viewer, "b_Close");
    // A size below the minimum is held at 230 x 480. At every size, the close button's top stays
    // 34 pixels above the panel's bottom and the list stays 41 pixels shorter than the panel.
    const struct {
        QSize asked;
        QSize got;
    } sizes[] = {{{600, 700}, {600, 700}},
                 {{300, 500}, {300, 500}},
                 {{100, 100}, {230, 480}},
                 {{700, 520}, {700, 520}}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.asked.width());
        viewer.resize(s.asked);
        QTest::qWait(20);
        EXPECT_FALSE(viewer.isMaximized());
        EXPECT_EQ(viewer.size(), s.got);
        EXPECT_EQ(close->geometry().top(), panel->height() - 34);
        EXPECT_EQ(list->height(), panel->height() - 41);
    }
    // The window system's own maximise and restore reach the form too.
    viewer.windowHandle()->setWindowState(Qt::WindowMaximized);
    QTest::qWait(20);
    EXPECT_TRUE(viewer.isMaximized());
    EXPECT_TRUE(viewer.form().maximised);
    viewer.windowHandle()->setWindowState(Qt::WindowNoState);
    QTest::qWait(20);
    viewer.resize(500, 600);
    QTest::qWait(20);
    EXPECT_FALSE(viewer.isMaximized());
    EXPECT_EQ(viewer.size(), QSize(500, 600));
}

#endif

}  // namespace
}  // namespace cenoskop

namespace {
// GoogleTest owns the environment and sets it up before any test. Its callback sets the program's
// title in the cp form that the boxes use.
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<cenoskop::Application>(
        [] { cenoskop::setApplicationTitle(cenoskop::cp(u8"ЦС - 60")); }));
}  // namespace
