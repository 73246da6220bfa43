#include "print_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "app/core/key_table.h"
#include "data/path_text.h"
#include "error_box.h"
#include "key_actions.h"
#include "keyboard_access.h"
#include "message_boxes.h"
#include "qt/qt_text.h"
#include "report/preview_window.h"
#include "report/report_form.h"
#include "report/report_painter.h"
#include "window_frame.h"

namespace cenoskop {

void setUpPreview(QPrintPreviewDialog& preview) {
    auto* widget = preview.findChild<QPrintPreviewWidget*>();
    QScreen* screen = preview.screen();
    if (widget == nullptr || screen == nullptr) return;
    widget->setZoomMode(QPrintPreviewWidget::CustomZoom);
    widget->setZoomFactor(kPreviewZoomPercent / 100.0);
    // The tool bar's fit buttons show the zoom mode: neither fits now.
    for (const char* fit : {"fitWidthAction", "fitPageAction"}) {
        if (auto* action = preview.findChild<QAction*>(QString::fromLatin1(fit)))
            action->setChecked(false);
    }

    // What the window takes around the page's area, from the parts' own sizes (the layouts of
    // a window not yet shown have not placed them): the margins of both layouts, the tool
    // bar, the view's frame and the vertical scroll bar a page taller than the window needs.
    const QRect area = screen->availableGeometry();
    int chromeWidth = preview.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int chromeHeight = 0;
    for (const QLayout* layout : {preview.layout(), widget->layout()}) {
        if (layout == nullptr) continue;
        const QMargins m = layout->contentsMargins();
        chromeWidth += m.left() + m.right();
        chromeHeight += m.top() + m.bottom();
    }
    if (const auto* bar = preview.findChild<QToolBar*>()) {
        chromeHeight += bar->sizeHint().height();
        if (preview.layout() != nullptr) chromeHeight += std::max(0, preview.layout()->spacing());
    }
    if (const auto* view = widget->findChild<QGraphicsView*>()) {
        chromeWidth += 2 * view->frameWidth();
        chromeHeight += 2 * view->frameWidth();
    }
    const PreviewScreen free{area.x(), area.y(), area.width(), area.height(),
                             screen->logicalDotsPerInch()};
    setWholeWindowGeometry(preview, [=](const QMargins& frame) {
        const int chromeAcross = chromeWidth + frame.left() + frame.right();
        const int zoom = previewZoomFor(free, chromeAcross);
        widget->setZoomFactor(zoom / 100.0);
        const PreviewWindowGeometry g = previewWindowGeometry(
            free, chromeAcross, chromeHeight + frame.top() + frame.bottom(), zoom);
        return QRect(g.left, g.top, g.width, g.height);
    });
}

void sayWhenPastOnePage(const Report& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    prepareReportDevice(printer);
    const QtTextMeasure measure(&printer);
    if (const auto warning = pastOnePageWarning(report, measure)) informationBox(parent, *warning);
}

void saveExtractAsPdf(const Report& report, QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString suggested =
        QDir(folder.isEmpty() ? QDir::homePath() : folder)
            .filePath(qs(fileNameFor(ExtractTitle())) + QStringLiteral(".pdf"));
    QString path = QFileDialog::getSaveFileName(parent, qtr("Keys", "Сохранить выписку в PDF"),
                                                suggested, QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty()) return;
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    writeReportPdf(report, path);
}

void addPreviewKeys(QPrintPreviewDialog& preview, const Report& report) {
    auto* bar = preview.findChild<QToolBar*>();
    if (bar == nullptr) return;
    // Qt's own buttons, known by their texts in Qt's catalogue, get the table's keys.
    const auto qtText = [](const char* source) {
        return QCoreApplication::translate("QPrintPreviewDialog", source);
    };
    const std::pair<const char*, const char*> ownButtons[] = {
        {"Print", "pvPrint"}, {"Zoom in", "pvZoomIn"}, {"Zoom out", "pvZoomOut"}};
    for (QAction* a : bar->actions()) {
        for (const auto& [source, command] : ownButtons) {
            if (a->text() != qtText(source)) continue;
            a->setObjectName(QString::fromLatin1(command));
            a->setShortcuts(shortcutsOf(*keyCommandOf(command)));
            a->setShortcutContext(Qt::WindowShortcut);
        }
    }
    // Save as PDF and close, buttons of their own at the bar's end.
    bar->addSeparator();
    // Icons of the desktop's style, as Qt's own buttons have, so that the bar keeps its width.
    QAction* save = addCommand(preview, "pvSavePdf");
    save->setIcon(preview.style()->standardIcon(QStyle::SP_DialogSaveButton));
    // A file that cannot be written is said in the error box here: the error never crosses
    // Qt's own frames of the preview.
    QObject::connect(save, &QAction::triggered, &preview, [&report, &preview] {
        runGuarded(&preview, [&] { saveExtractAsPdf(report, &preview); });
    });
    bar->addAction(save);
    QAction* close = addCommand(preview, "pvClose");
    close->setIcon(preview.style()->standardIcon(QStyle::SP_DialogCloseButton));
    QObject::connect(close, &QAction::triggered, &preview, &QDialog::reject);
    bar->addAction(close);
    // Every button reached by Tab in the bar's order (the two added ones after Qt's last),
    // named by its text, its key told in its hint.
    QWidget* previous = nullptr;
    for (QAction* a : bar->actions()) {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
        if (button == nullptr) continue;
        if (previous != nullptr && (a == save || a == close))
            QWidget::setTabOrder(previous, button);
        previous = button;
        button->setFocusPolicy(Qt::TabFocus);
        if (!a->objectName().isEmpty()) button->setObjectName(a->objectName());
        const QString name = a->iconText();
        button->setAccessibleName(name);
        const QKeySequence key = a->shortcut();
        a->setToolTip(key.isEmpty() ? name
                                    : QStringLiteral("%1 (%2)").arg(
                                          name, key.toString(QKeySequence::NativeText)));
        pressOnEnter(button);
    }
}

void showExtract(const Report& report, QWidget* parent) {
    sayWhenPastOnePage(report, parent);
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    prepareReportDevice(printer);
    // The document's name is also the name the preview offers for its PDF file.
    printer.setDocName(qs(fileNameFor(ExtractTitle())));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(qs(PreviewTitle()));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* target) { paintReport(report, *target); });
    addPreviewKeys(preview, report);
    setUpPreview(preview);
    preview.exec();
}

}  // namespace cenoskop
