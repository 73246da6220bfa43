// The toolbar's "Получить выписку": the extract in the print preview.
#pragma once

#include "report/page_model.h"

class QPrintPreviewDialog;
class QWidget;

namespace cenoskop {

// Shows `report` in the modal print preview "Предварительный просмотр", from which the user
// prints or saves a PDF; an extract past one page is said first. Returns when the preview is
// closed.
void showExtract(const Report& report, QWidget* parent);

// Says, in an information box, when the extract runs past one page; nothing when it fits.
void sayWhenPastOnePage(const Report& report, QWidget* parent);

// Asks for a file name and writes the extract there as PDF, without a preview ("save as PDF").
// Nothing is written when the user cancels.
void saveExtractAsPdf(const Report& report, QWidget* parent);

// The preview's keys: Tab reaches every button of its tool bar, each named for a screen reader;
// Ctrl+P prints, Ctrl+S saves the extract as PDF (a button of its own), Esc closes (a button too),
// + and - zoom.
void addPreviewKeys(QPrintPreviewDialog& preview, const Report& report);

// Opens the preview at zoom 100 % in a window as large as the page within the screen.
void setUpPreview(QPrintPreviewDialog& preview);

}  // namespace cenoskop
