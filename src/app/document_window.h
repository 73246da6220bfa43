// The program's own PDF viewer: a document of the issue shown page by page when the desktop has
// no program for it, and the keys of every page view of the program (the norm-hour viewer's
// too): previous and next page, zoom, and a search of the text.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>

class QLabel;
class QLineEdit;

namespace cenoskop {

// Gives `window` the document keys over the page view `view` (a QPdfView) and returns the
// widget to lay out in the view's place: the view under its search bar, which Ctrl+F shows.
// Without Qt Pdf in the build it returns the view as it is.
QWidget* withDocumentKeys(QWidget& window, QWidget* view);

// A document of the issue in the program's own viewer.
class DocumentWindow : public QDialog {
    Q_OBJECT
  public:
    DocumentWindow(const std::filesystem::path& path, QWidget* owner);
    ~DocumentWindow() override;

  private:
    struct Pdf;
    std::unique_ptr<Pdf> pdf_;
};

// Shows the document modally in the program's own viewer; false when this build has none or
// the viewer cannot read the file (nothing is shown then).
bool showInOwnViewer(QWidget* owner, const std::filesystem::path& path);

}  // namespace cenoskop
