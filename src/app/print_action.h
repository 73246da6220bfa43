// The toolbar's "Получить выписку": the extract of the active tab in the print preview.
#pragma once

#include <QString>

#include "app/core/main_form.h"
#include "report/report_form.h"

class QPrintPreviewDialog;
class QWidget;

namespace cenoskop {

// The report form TfRep of the run: created at first use, kept until the program ends, so that
// its labels and memos keep the texts last written into them.
ReportForm& reportForm();

// Runs bPrintClick over the main window's state and, when it gives an extract, shows it in the
// modal print preview "Предварительный просмотр", from which the user prints or saves a PDF.
// Returns when the preview is closed.
void printExtract(MainForm& form, QWidget* parent);
void printExtract(MainForm& form, ReportForm& rep, QWidget* parent);

// Opens the preview at zoom 100 % in a window as large as the page within the screen.
void setUpPreview(QPrintPreviewDialog& preview);

// The preview's title.
QString PreviewTitle();

}  // namespace cenoskop
