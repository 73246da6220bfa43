// The extract button of the main window: the preview opens over the extract of the active tab,
// or not at all.
#include "app/print_action.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <cmath>
#include <fstream>

#include "app/core/main_form.h"
#include "data/cp1251.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "report/preview_window.h"
#include "report/report_form.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QApplication>);

// What the preview showed when it opened.
struct PreviewSeen {
    bool opened = false;
    QString title;
    int pages = -1;
    QPrintPreviewWidget::ZoomMode zoomMode = QPrintPreviewWidget::FitInView;
    qreal zoomFactor = 0;
    QString zoomText;
    int fitButtons = 0;
    bool fitButtonChecked = false;
    QRect frame;
    QRect screen;
    int pageAreaWidth = 0;  // the preview's viewport
};

class PrintActionTest : public ::testing::Test {
  protected:
    PrintActionTest() {
        testing::writeSmallIssue(issue);
        store.folder = issue.dir();
        form.FormCreate();
        form.dialogs.confirm = [this](const std::string& text, const std::string&) {
            questions.push_back(text);
            return true;
        };
        form.dialogs.information = [this](const std::string& text, const std::string&) {
            messages.push_back(text);
        };
        form.rep.clock = [] { return Date{2024, 5, 17}; };
    }

    // Presses the button; notes what the preview shows, if it opens, and closes it.
    PreviewSeen press() {
        PreviewSeen seen;
        testing::whileModalsOpen<QPrintPreviewDialog>(
            [this] {
                if (const auto report = form.bPrintClick()) showExtract(*report, nullptr);
            },
            [&seen](QPrintPreviewDialog* preview) {
                seen.opened = true;
                seen.title = preview->windowTitle();
                if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) {
                    seen.pages = widget->pageCount();
                    seen.zoomMode = widget->zoomMode();
                    seen.zoomFactor = widget->zoomFactor();
                    if (auto* view = widget->findChild<QGraphicsView*>()) {
                        seen.pageAreaWidth = view->viewport()->width();
                    }
                }
                if (auto* zoom = preview->findChild<QComboBox*>()) {
                    seen.zoomText = zoom->currentText();
                }
                for (const char* fit : {"fitWidthAction", "fitPageAction"}) {
                    if (auto* action = preview->findChild<QAction*>(QString::fromLatin1(fit))) {
                        ++seen.fitButtons;
                        seen.fitButtonChecked = seen.fitButtonChecked || action->isChecked();
                    }
                }
                seen.frame = preview->frameGeometry();
                seen.screen = preview->screen()->availableGeometry();
            });
        return seen;
    }

    testing::TempIssue issue;
    DataStore store;
    MainForm form{store};
    std::vector<std::string> questions, messages;
};

TEST_F(PrintActionTest, TheUsedVehicleExtractOpensInThePreview) {
    ASSERT_EQ(form.used.gCost.selectedRow(), 1);
    const PreviewSeen seen = press();
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, QStringLiteral("Предварительный просмотр"));
    EXPECT_EQ(seen.pages, 1);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form.rep.lrModel, "Audi A4 2.0");
    EXPECT_EQ(form.rep.lrYear, "2010");
    EXPECT_FALSE(form.rep.lrProd.empty());
}

// The preview opens at zoom 100 % in a window as large as the A4 page at its real size (794 x
// 1123 pixels at 96 dpi, 45 of grey around it) with the preview's bars, within the screen's
// free area; a screen too narrow for that (800 x 600) gets the zoom that shows the page's whole
// width. CTest runs this on the default screen and on a 1280 x 1024 one.
TEST_F(PrintActionTest, ThePreviewOpensAtFullSizeAndZoomOneHundred) {
    for (const int page : {0, 1}) {
        SCOPED_TRACE(page);
        form.activePage = page;
        const PreviewSeen seen = press();
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.zoomMode, QPrintPreviewWidget::CustomZoom);
        const int zoom = static_cast<int>(std::lround(seen.zoomFactor * 100));
        EXPECT_TRUE(seen.zoomText.startsWith(QString::number(zoom))) << seen.zoomText.toStdString();
        if (seen.screen.width() >= 900) {
            EXPECT_DOUBLE_EQ(seen.zoomFactor, 1.0);
        } else {
            // Too narrow for the real size: zoomed out just enough that the whole width of the
            // page (the date and the badge on its right) is in view.
            EXPECT_LT(zoom, 100);
            EXPECT_GE(zoom, 80);
            const int width = previewPagePixels(kPreviewPaperWidthMm, 96, zoom);
            const int height = previewPagePixels(kPreviewPaperHeightMm, 96, zoom);
            EXPECT_GE(seen.pageAreaWidth, width + 2 * previewPageGap(width, height));
        }
        EXPECT_EQ(seen.fitButtons, 2);
        EXPECT_FALSE(seen.fitButtonChecked);
        ASSERT_LT(seen.screen.height(), 1123);
        EXPECT_EQ(seen.frame.height(), seen.screen.height());
        EXPECT_EQ(seen.frame.top(), seen.screen.top());
        if (seen.screen.width() >= 900) {
            // The page fits across, and the window is no wider than it needs.
            EXPECT_GE(seen.pageAreaWidth, 794 + 2 * 45);
            EXPECT_LE(seen.pageAreaWidth, 794 + 2 * 45 + 40);
            EXPECT_EQ(seen.frame.left(),
                      seen.screen.left() + (seen.screen.width() - seen.frame.width()) / 2);
        } else {
            EXPECT_LE(seen.frame.width(), seen.screen.width());
            EXPECT_GE(seen.frame.left(), seen.screen.left());
        }
    }
}

// Options that run past the page are said before the preview opens, which then shows every
// page; an extract that fits is said nothing (the test above sees no box).
TEST_F(PrintActionTest, AnExtractPastOnePageIsSaidBeforeThePreview) {
    std::string options = "101#";
    for (int i = 1; i <= 150; ++i) options += (i > 1 ? ", Q" : "Q") + std::to_string(1000 + i);
    issue.writeCp1251(4, {options + "#"});
    store.ObData = loadDataFile(store, kObShape);
    QString said;
    int pages = 0;
    const auto report = form.bPrintClick();
    ASSERT_TRUE(report.has_value());
    const std::vector<std::string> seen =
        testing::whileModalsOpen([&report] { showExtract(*report, nullptr); },
                                 [&](QWidget* modal) {
                                     if (auto* box = qobject_cast<QMessageBox*>(modal))
                                         said = box->text();
                                     if (auto* widget = modal->findChild<QPrintPreviewWidget*>()) {
                                         pages = widget->pageCount();
                                     }
                                 });
    EXPECT_EQ(seen, (std::vector<std::string>{"QMessageBox", "QPrintPreviewDialog"}));
    EXPECT_EQ(said.toStdString(), qs(ExtractOverPageText()).toStdString());
    EXPECT_GE(pages, 2);
}

TEST_F(PrintActionTest, AModelWithoutPricedYearsGetsAMessageAndNoPreview) {
    form.used.gModel.clickRow(2);
    ASSERT_EQ(form.used.gCost.rowCount(), 1);
    const PreviewSeen seen = press();
    EXPECT_FALSE(seen.opened);
    EXPECT_EQ(messages, std::vector<std::string>{NoPricedYearText()});
    EXPECT_TRUE(questions.empty());
}

TEST_F(PrintActionTest, TheNewVehicleTabPrintsItsOwnExtractOrNothingWithoutAPrice) {
    form.activePage = 1;
    PreviewSeen seen = press();
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(seen.pages, 1);
    EXPECT_EQ(form.rep.lrNCProd, "40000 $");
    EXPECT_TRUE(questions.empty());

    form.newCars.gNCMarka.clickRow(2);
    ASSERT_EQ(form.newCars.gNCMarka.cell(0, 2), cp(u8"Автобусы"));
    ASSERT_TRUE(form.newCars.lPrice.caption.empty());
    seen = press();
    EXPECT_FALSE(seen.opened);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form.rep.lrNCProd, "40000 $");
}

// The preview's "save as PDF" to a file that cannot be written, a folder of Cyrillic name
// missing or a file in its place: the action itself shows the error box (no error leaves it into
// Qt's frames), which names the file whole, as it was typed.
TEST_F(PrintActionTest, SavingToAFileThatCannotBeWrittenNamesItWholeInTheErrorBox) {
    std::ofstream(issue.dir() / u8"Файл вместо папки") << "not a folder";
    const auto report = form.bPrintClick();
    ASSERT_TRUE(report.has_value());
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    addPreviewKeys(preview, *report);
    auto* save = preview.findChild<QAction*>(QStringLiteral("pvSavePdf"));
    ASSERT_NE(save, nullptr);
    for (const char8_t* folder : {u8"Выписки за май", u8"Файл вместо папки"}) {
        const QString file = qsPath(issue.dir() / folder / u8"выписка Ё і ї є ґ.pdf");
        SCOPED_TRACE(file.toStdString());
        QString shown;
        const std::vector<std::string> seen = testing::whileModalsOpen(
            [&] { save->trigger(); },
            [&](QWidget* modal) {
                if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(name, nullptr);
                    name->setText(file);
                    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept
                } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    shown = box->text();
                }
            });
        EXPECT_EQ(seen, (std::vector<std::string>{"QFileDialog", "QMessageBox"}));
        EXPECT_TRUE(shown.startsWith(file + QStringLiteral(": "))) << shown.toStdString();
    }
}

}  // namespace
}  // namespace cenoskop
