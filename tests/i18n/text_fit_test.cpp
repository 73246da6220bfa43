// Every caption, button, tab, note, result label and column title of the program's windows fits
// the widget the design gives it, in each interface language, on an 800 × 600 screen: measured in
// the widget's own font against its own width, and against the next widget on its line; the main
// window with every result label of both tabs filled.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>

#include "app/application.h"
#include "app/comp_dialog.h"
#include "app/core/course_form.h"
#include "app/course_window.h"
#include "app/grid_view.h"
#include "app/main_window.h"
#include "app/norm_hour_window.h"
#include "equipment/comp_window.h"
#include "every_result.h"
#include "i18n/catalogues.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "widget_fit.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
const fs::path kBin = CENOSKOP_BIN_DIR;

// The rectangle a single-line text takes in a widget's font, placed where the widget puts it.
int textWidth(const QWidget* w, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

// A label's text must end before the next sibling on its line (within the label's own width:
// testing::expectNothingCut).
void expectLabelFits(const QLabel* label, const char* language) {
    if (!label->isVisibleTo(label->window()) || label->text().isEmpty() || label->wordWrap()) {
        return;
    }
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, testing::shownLineWidth(label, line));
    }
    const QRect text(label->pos() + label->contentsRect().topLeft(),
                     QSize(widest, label->height()));
    const QWidget* parent = label->parentWidget();
    for (const QObject* o : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (sibling == nullptr || sibling == label || !sibling->isVisibleTo(label->window())) {
            continue;
        }
        // Only a widget level with the text and after it: the next one on the line.
        const QRect s = sibling->geometry();
        if (s.left() <= text.left() || s.bottom() < text.top() || s.top() > text.bottom()) continue;
        if (qobject_cast<const QLabel*>(sibling) == nullptr &&
            qobject_cast<const QAbstractButton*>(sibling) == nullptr &&
            qobject_cast<const QComboBox*>(sibling) == nullptr &&
            qobject_cast<const QAbstractSpinBox*>(sibling) == nullptr &&
            qobject_cast<const QLineEdit*>(sibling) == nullptr) {
            continue;
        }
        EXPECT_LT(text.right(), s.left()) << language << ": " << label->objectName().toStdString()
                                          << " \"" << label->text().toStdString() << "\" runs into "
                                          << sibling->objectName().toStdString();
    }
}

void expectButtonFits(const QAbstractButton* button, int indent, const char* language) {
    if (!button->isVisibleTo(button->window()) || button->text().isEmpty()) return;
    const int room = button->width() - indent - 4;
    EXPECT_LE(textWidth(button, button->text()), room)
        << language << ": button " << button->objectName().toStdString() << " \""
        << button->text().toStdString() << "\"";
}

// The toolbar's actions all on the bar, none in its overflow menu.
void expectToolBarFits(const QToolBar* bar, const char* language) {
    for (QAction* a : bar->actions()) {
        if (!a->isVisible()) continue;
        const QWidget* shown = bar->widgetForAction(a);
        ASSERT_NE(shown, nullptr) << language << ": " << a->text().toStdString();
        EXPECT_TRUE(shown->isVisible()) << language << ": " << a->text().toStdString();
        EXPECT_LE(shown->geometry().right(), bar->width())
            << language << ": " << a->text().toStdString();
    }
}

void expectOnScreen(const QWidget* window, const char* language) {
    EXPECT_TRUE(window->screen()->geometry().contains(window->frameGeometry()))
        << language << ": " << window->metaObject()->className() << " "
        << window->frameGeometry().width() << " x " << window->frameGeometry().height();
}

class TextFitTest : public ::testing::TestWithParam<UiLanguage> {
  protected:
    void SetUp() override { applyLanguage(GetParam()); }
    void TearDown() override {
        applyLanguage(UiLanguage::Russian);
        QCoreApplication::sendPostedEvents();
    }
    const char* code() const { return languageCode(GetParam()).data(); }
};

TEST_P(TextFitTest, ContentsWindow) {
    CourseWindow w(
        kBin, [] {}, [] {});
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const CourseButton& b : CourseButtons()) {
        const auto* button = w.findChild<QPushButton*>(qs(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        expectButtonFits(button, b.alignment == CaptionAlignment::Left ? b.captionIndent : 0,
                         code());
    }
    {
        SCOPED_TRACE(code());
        testing::expectNothingCut(&w);
    }
    for (const QLabel* l : w.findChildren<QLabel*>()) expectLabelFits(l, code());
    EXPECT_LE(w.findChild<QWidget*>(QStringLiteral("languageChooser"))->geometry().right(), 470)
        << "the language choice stays on the cover, left of the contents";
}

TEST_P(TextFitTest, MainWindowAt800x600) {
    DataStore store;
    store.folder = kBin;
    MainWindow w(store);
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    w.prepareFirstShow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QCoreApplication::processEvents();
    // Every result label and note of both tabs with its text.
    testing::showEveryResult(w);
    // The toolbar: every button and the language choice inside the window, none in the
    // overflow menu.
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("rzt"));
    ASSERT_NE(bar, nullptr);
    expectToolBarFits(bar, code());
    for (QAction* a : bar->actions()) {
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        if (!a->isVisible() || b == nullptr) continue;
        EXPECT_LE(textWidth(b, a->text()), b->width()) << code() << ": " << a->text().toStdString();
    }
    // Both tabs' captions, notes, filter captions and buttons.
    auto* tabs = w.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        EXPECT_LE(textWidth(tabs->tabBar(), tabs->tabText(i)), tabs->tabBar()->tabRect(i).width())
            << code() << ": tab " << tabs->tabText(i).toStdString();
        {
            SCOPED_TRACE(std::string(code()) + ", tab " + std::to_string(i));
            testing::expectNothingCut(tabs->widget(i));
        }
        for (const QLabel* l : tabs->widget(i)->findChildren<QLabel*>()) expectLabelFits(l, code());
        for (const QPushButton* b : tabs->widget(i)->findChildren<QPushButton*>()) {
            expectButtonFits(b, 0, code());
        }
        // A combo box's items in its edit field: where the printed Russian item already runs
        // past the field (the design's "Грузовой бортовой"), no translation runs further.
        const FilterControls& f = w.form().filters;
        for (const auto& [name, control] : {std::pair{"e_FilterKuzov", &f.e_FilterKuzov},
                                            std::pair{"e_FilterEngine", &f.e_FilterEngine}}) {
            const auto* box = tabs->widget(i)->findChild<QComboBox*>(QString::fromLatin1(name));
            if (box == nullptr) continue;
            const int field = box->lineEdit()->width() - 4;
            for (int item = 0; item < box->count(); ++item) {
                const int printed =
                    textWidth(box->lineEdit(), qs(control->items[static_cast<size_t>(item)]));
                EXPECT_LE(textWidth(box->lineEdit(), box->itemText(item)), std::max(field, printed))
                    << code() << ": " << name << " item \"" << box->itemText(item).toStdString()
                    << "\"";
            }
        }
        for (const QGroupBox* g : tabs->widget(i)->findChildren<QGroupBox*>()) {
            EXPECT_LE(textWidth(g, g->title()) + 16, g->width())
                << code() << ": " << g->title().toStdString();
        }
    }
    // The column titles of the price grid and the list captions.
    for (const char* name : {"gCost", "gMarka", "gModel", "gNCMarka"}) {
        const auto* grid = w.findChild<GridView*>(QString::fromLatin1(name));
        ASSERT_NE(grid, nullptr) << name;
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || grid->columnWidth(c) == 0) continue;
            const QString title = grid->model()->index(0, c).data().toString();
            EXPECT_LE(grid->textWidth(title), grid->textRoom(c))
                << code() << ": " << name << " column " << c << " \"" << title.toStdString()
                << "\"";
        }
    }
}

// The viewer's buttons and region names, at the size it opens with on the small screen.
TEST_P(TextFitTest, NormHourViewer) {
    NormHourWindow viewer(kBin, nullptr);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QCoreApplication::processEvents();
    expectOnScreen(&viewer, code());
    const auto buttons = viewer.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    for (const QPushButton* b : buttons) expectButtonFits(b, 0, code());
    const auto* list = viewer.findChild<QListWidget*>(QStringLiteral("lb_Region"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 26);
    // An item's text starts after the focus frame's margin and must end before the scroll bar.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->viewport()->width() - 2 * margin;
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_LE(textWidth(list, list->item(i)->text()), room)
            << code() << ": region \"" << list->item(i)->text().toStdString() << "\"";
    }
    viewer.close();
}

// The correction window and the print preview, opened from the main window's toolbar.
TEST_P(TextFitTest, CorrectionWindowAndPreview) {
    DataStore store;
    store.folder = kBin;
    MainWindow w(store);
    w.prepareFirstShow();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Every cell of the correction table within its column: the option descriptions are
    // translated, and the columns take the width of their longest text only up to a limit.
    const auto correction = testing::whileModalsOpen(
        [&] { w.findChild<QAction*>(QStringLiteral("bModif"))->trigger(); },
        [&](QWidget* window) {
            expectOnScreen(window, code());
            const auto* dialog = qobject_cast<CompDialog*>(window);
            ASSERT_NE(dialog, nullptr);
            const GridView* view = dialog->view();
            const Grid& grid = view->grid();
            ASSERT_GT(grid.rowCount(), 3);
            for (int r = 0; r < grid.rowCount(); ++r) {
                for (int c = 0; c < grid.colCount(); ++c) {
                    const QString text = qs(grid.cell(c, r));
                    const int left = gCompDrawCell(grid, c, r).textLeft;
                    EXPECT_LE(left + textWidth(view, text), view->columnWidth(c))
                        << code() << ": row " << r << " column " << c << " \"" << text.toStdString()
                        << "\"";
                }
            }
        },
        QMessageBox::Yes);
    EXPECT_EQ(correction, std::vector<std::string>{"cenoskop::CompDialog"});

    // The preview's tool bar whole on the screen, in Qt's own words of the language.
    const auto extract = testing::whileModalsOpen(
        [&] { w.findChild<QAction*>(QStringLiteral("bPrint"))->trigger(); },
        [&](QWidget* window) {
            if (qobject_cast<QMessageBox*>(window) != nullptr) return;
            expectOnScreen(window, code());
            const auto* bar = window->findChild<QToolBar*>();
            ASSERT_NE(bar, nullptr);
            expectToolBarFits(bar, code());
            for (const QComboBox* box : bar->findChildren<QComboBox*>()) {
                EXPECT_LE(textWidth(box, box->currentText()),
                          box->lineEdit() != nullptr ? box->lineEdit()->width() : box->width())
                    << code() << ": " << box->currentText().toStdString();
            }
        },
        QMessageBox::Yes);
    EXPECT_EQ(extract, (std::vector<std::string>{"QMessageBox", "QPrintPreviewDialog"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values(UiLanguage::Ukrainian, UiLanguage::Russian,
                                           UiLanguage::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

}  // namespace
}  // namespace cenoskop

namespace {
const auto* const kQt = [] {
    // Headless on the smallest screen the program is made for.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" CENOSKOP_SOURCE_DIR "/tests/i18n/screen_800x600.json");
    }
    cenoskop::testing::keepSettingsApart();
    return ::testing::AddGlobalTestEnvironment(
        new cenoskop::testing::QtEnvironment<cenoskop::Application>);
}();
}  // namespace
