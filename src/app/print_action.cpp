#include "print_action.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "message_boxes.h"
#include "report/report_painter.h"

namespace cenoskop {

ReportForm& reportForm() {
    static ReportForm rep;
    return rep;
}

QString PreviewTitle() {
    return QStringLiteral("Предварительный просмотр");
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
        bPrintClick(rep, form.used, form.newCars, form.activePage, form.store, dialogs);
    if (!report) return;

    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    prepareReportDevice(printer);
    printer.setDocName(QStringLiteral("Ценоскоп: выписка"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(PreviewTitle());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&report](QPrinter* target) { paintReport(*report, *target); });
    preview.exec();
}

}  // namespace cenoskop
