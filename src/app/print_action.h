// The toolbar's "Получить выписку": the extract in the print preview.
#pragma once

#include "report/page_model.h"

class QPrintPreviewDialog;
class QWidget;

namespace cenoskop {

// Shows `report` in the modal print preview "Предварительный просмотр", from which the user
// prints or saves a PDF. Returns when the preview is closed.
void showExtract(const Report& report, QWidget* parent);

// Opens the preview at zoom 100 % in a window as large as the page within the screen.
void setUpPreview(QPrintPreviewDialog& preview);

}  // namespace cenoskop
