#include "print_action.h"

#include <QAction>
#include <QGraphicsView>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

#include "app/core/path_text.h"
#include "qt/qt_text.h"
#include "report/preview_window.h"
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

void showExtract(const Report& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    prepareReportDevice(printer);
    // The document's name is also the name the preview offers for its PDF file.
    printer.setDocName(qs(fileNameFor(ExtractTitle())));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(qs(PreviewTitle()));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* target) { paintReport(report, *target); });
    setUpPreview(preview);
    preview.exec();
}

}  // namespace cenoskop
