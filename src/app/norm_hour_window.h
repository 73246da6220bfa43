// The norm-hour viewer TFNormoChas: the region list on a panel at the left and the document
// beside it, shown with QtPdf where this build has it.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>

#include "app/core/norm_hour.h"

class QFrame;
class QListWidget;
class QPushButton;

namespace cenoskop {

// Whether this build shows PDF documents itself.
bool pdfViewerBuiltIn();

// The PDF component of this build: QtPdf, or one that reports itself absent.
std::unique_ptr<PdfViewer> makePdfViewer(QWidget* parent);

class NormHourWindow : public QDialog {
    Q_OBJECT
  public:
    // Raises PdfViewerAbsent when the build has no PDF component, and an error when the
    // component cannot read the document; no window is shown then.
    NormHourWindow(const std::filesystem::path& programFolder, QWidget* owner);
    ~NormHourWindow() override;

    NormHourForm& form() { return form_; }
    // The widget that shows the document (nullptr without a PDF component).
    QWidget* documentView() const { return pdfWidget_; }

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab go from the list to the buttons and the document.
    bool focusNextPrevChild(bool next) override;

  private:
    void build();
    void formShow(bool sender);
    void regionChosen();
    void applyState();

    std::unique_ptr<PdfViewer> viewer_;
    NormHourForm form_;
    QWidget* pdfWidget_ = nullptr;
    QFrame* Panel1 = nullptr;
    QListWidget* lb_Region = nullptr;
    QPushButton* b_Hide = nullptr;
    QPushButton* b_Close = nullptr;
    bool shown_ = false;
    bool settingRegion_ = false;
};

// Creates the viewer owned by `owner`, shows it modally and destroys it once closed.
void runNormHourViewer(QWidget* owner, const std::filesystem::path& programFolder);

}  // namespace cenoskop
