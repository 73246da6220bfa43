#include "print_action.h"

#include <QGraphicsView>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "message_boxes.h"
#include "report/preview_window.h"
#include "report/report_painter.h"
#include "window_frame.h"

namespace cenoskop {

ReportForm& reportForm() {
    static ReportForm rep;
    return rep;
}

QString PreviewTitle() {
    return QStringLiteral("Предварительный просмотр");
}

void setUpPreview(QPrintPreviewDialog& preview) {
    auto* widget = preview.findChild<QPrintPreviewWidget*>();
    QScreen* screen = preview.screen();
    if (widget == nullptr || screen == nullptr) return;
    widget->setZoomMode(QPrintPreviewWidget::CustomZoom);
    widget->setZoomFactor(kPreviewZoomPercent / 100.0);

    // What the window takes around the page's area: its bars, the view's frame and the
    // vertical scroll bar a page taller than the window needs.
    const QRect free = screen->availableGeometry();
    preview.resize(free.size());
    if (preview.layout() != nullptr) preview.layout()->activate();
    int chromeWidth = 0, chromeHeight = 0;
    if (auto* view = widget->findChild<QGraphicsView*>()) {
        const QSize area = view->maximumViewportSize();
        chromeWidth = preview.width() - area.width() +
                      preview.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        chromeHeight = preview.height() - area.height();
    }
    const QMargins frame =
        preview.windowHandle() ? preview.windowHandle()->frameMargins() : QMargins();
    const PreviewWindowGeometry g = previewWindowGeometry(
        {free.x(), free.y(), free.width(), free.height(), screen->logicalDotsPerInch()},
        chromeWidth + frame.left() + frame.right(), chromeHeight + frame.top() + frame.bottom());
    setWholeWindowGeometry(preview, QRect(g.left, g.top, g.width, g.height));
}

void printExtract(MainForm& form, QWidget* parent) {
    printExtract(form, reportForm(), parent);
}

void printExtract(MainForm& form, ReportForm& rep, QWidget* parent) {
    // The window's own boxes where it has them, the standard ones otherwise.
    Dialogs dialogs = form.dialogs;
    const Dialogs standard = windowDialogs(parent);
    if (!dialogs.confirm) dialogs.confirm = standard.confirm;
    if (!dialogs.information) dialogs.information = standard.information;

    const auto report =
        bPrintClick(rep, form.used, form.fresh, form.activePage, form.store, dialogs);
    if (!report) return;

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    prepareReportDevice(printer);
    printer.setDocName(QStringLiteral("Ценоскоп: выписка"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(PreviewTitle());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* target) { paintReport(*report, *target); });
    setUpPreview(preview);
    preview.exec();
}

}  // namespace cenoskop
