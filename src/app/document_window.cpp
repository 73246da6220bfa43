/*
 * Builds the program's own PDF viewer dialog and gives any QPdfView page, zoom and search keys.
 * withDocumentKeys wraps a view in a holder widget with a hidden search bar above it. It also
 * creates a DocumentKeys object that binds the window's named commands to page turning, zooming
 * and searching through the view's page navigator. DocumentWindow loads the file into a
 * QPdfDocument it owns, shows it in a multi-page view, and detaches the view from that document in
 * its destructor. showInOwnViewer test-loads the file before it opens the window modally; without
 * Qt Pdf each function returns the view unchanged or false.
 */
#include "document_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#ifdef CENOSKOP_HAVE_QTPDF
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPdfView>
#endif

#include "app/core/norm_hour.h"
#include "focus_frame.h"
#include "key_actions.h"
#include "qt/qt_text.h"
#include "translated.h"

namespace cenoskop {

namespace {

#ifdef CENOSKOP_HAVE_QTPDF

// Each zoom-in multiplies the factor by this and each zoom-out divides by it. From 1.0, two
// zoom-ins give 1.25 and then 1.5625, and one zoom-out undoes one zoom-in exactly.
constexpr qreal kZoomStep = 1.25;

// The search bar and the page keys of one page view.
class DocumentKeys : public QObject {
  public:
    // The window is its QObject parent and owns it, so it lives as long as the window; the view,
    // bar, box and label it points at all sit inside that same window.
    DocumentKeys(QWidget& window, QPdfView* view, QWidget* bar, QLineEdit* text, QLabel* result)
        : QObject(&window), view_(view), bar_(bar), text_(text), result_(result) {
        connect(addCommand(window, "dvPreviousPage"), &QAction::triggered, this,
                [this] { turnBy(-1); });
        connect(addCommand(window, "dvNextPage"), &QAction::triggered, this, [this] { turnBy(1); });
        connect(addCommand(window, "dvZoomIn"), &QAction::triggered, this,
                [this] { zoomBy(kZoomStep); });
        connect(addCommand(window, "dvZoomOut"), &QAction::triggered, this,
                [this] { zoomBy(1 / kZoomStep); });
        // Find only shows the bar, focuses the query and selects the old text so typing replaces
        // it; the search itself runs on Return, Enter or find-next.
        connect(addCommand(window, "dvFind"), &QAction::triggered, this, [this] {
            bar_->show();
            text_->setFocus(Qt::ShortcutFocusReason);
            text_->selectAll();
        });
        connect(addCommand(window, "dvFindNext"), &QAction::triggered, this, [this] { find(); });
        // Return and Enter search, and go no further: in a dialog they would press its default
        // button.
        text_->installEventFilter(this);
        // textEdited fires only on the user's edits, not on programmatic text changes, and each
        // one is passed to the search model before the next find.
        connect(text_, &QLineEdit::textEdited, this, [this] { search_.textEdited(); });
        nameSearchBox();
    }

  protected:
    // Returning true swallows Return and Enter in the search box; a language change renames the
    // box; every other event passes on unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == text_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                find();
                return true;
            }
        }
        if (watched == text_ && event->type() == QEvent::LanguageChange) nameSearchBox();
        return false;
    }

  private:
    // The search box is read by its caption, in the interface language.
    void nameSearchBox() { text_->setAccessibleName(qtr("Keys", "Найти")); }

    int currentPage() const { return view_->pageNavigator()->currentPage(); }

    void turnBy(int step) {
        const QPdfDocument* doc = view_->document();
        // With no document or no pages the range 0..pageCount-1 would be empty, which std::clamp
        // does not allow, so nothing happens.
        if (doc == nullptr || doc->pageCount() <= 0) return;
        // The target page is clamped to the document: on page 0 of 10 a step of -1 stays at 0, and
        // on page 9 a step of +1 stays at 9.
        view_->pageNavigator()->jump(std::clamp(currentPage() + step, 0, doc->pageCount() - 1), {},
                                     0);
    }

    void zoomBy(qreal factor) {
        // Custom mode leaves fit-to-width so the new factor takes effect. The factor is held
        // between 0.25 and 8, so a zoom-in at 8.0 stays at 8.0.
        view_->setZoomMode(QPdfView::ZoomMode::Custom);
        view_->setZoomFactor(std::clamp(view_->zoomFactor() * factor, 0.25, 8.0));
    }

    // The next page holding the text (the search model says which), turned to.
    void find() {
        QPdfDocument* doc = view_->document();
        // The query and each page's text are both case-folded, so the match ignores case; only the
        // query is trimmed.
        const QString query = text_->text().trimmed().toCaseFolded();
        // With nothing typed, find-next just opens the bar and puts the cursor in it.
        if (doc == nullptr || query.isEmpty()) {
            bar_->show();
            text_->setFocus(Qt::ShortcutFocusReason);
            return;
        }
        // All the pages' text is extracted again on every find, in page order, so index i is page
        // i; the current page is given to the search model as its starting point.
        std::vector<std::string> pages;
        for (int page = 0; page < doc->pageCount(); ++page)
            pages.push_back(utf8Of(doc->getAllText(page).text().toCaseFolded()));
        if (const std::optional<int> page = search_.find(pages, utf8Of(query), currentPage()))
            view_->pageNavigator()->jump(*page, {}, 0);
        result_->setText(qs(search_.resultText()));
        // The label's accessible name follows its text, so a screen reader reads out the result.
        result_->setAccessibleName(result_->text());
    }

    QPdfView* view_;
    QWidget* bar_;
    QLineEdit* text_;
    QLabel* result_;
    DocumentSearch search_;
};

#endif

}  // namespace

// The view is reparented into the holder's layout, so the caller must lay out the returned holder
// in the view's place. A widget that is not a QPdfView comes back as it was, with no keys.
QWidget* withDocumentKeys([[maybe_unused]] QWidget& window, QWidget* view) {
#ifdef CENOSKOP_HAVE_QTPDF
    auto* pdfView = qobject_cast<QPdfView*>(view);
    if (pdfView == nullptr) return view;
    auto* holder = new QWidget(&window);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(holder);
    bar->setObjectName(QStringLiteral("dvFindBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 2, 4, 2);
    auto* caption = new QLabel(bar);
    setTrText(caption, trKey("Keys", "Найти:"));
    auto* text = new QLineEdit(bar);
    text->setObjectName(QStringLiteral("dvFindText"));
    // The buddy makes a mnemonic in the caption's text, if it has one, move the focus to the query
    // box.
    caption->setBuddy(text);
    auto* result = new QLabel(bar);
    result->setObjectName(QStringLiteral("dvFindResult"));
    row->addWidget(caption);
    row->addWidget(text, 1);
    row->addWidget(result, 1);
    // The bar starts hidden; the find command shows it, and nothing in this file hides it again.
    bar->hide();
    column->addWidget(bar);
    column->addWidget(pdfView, 1);
    // No pointer is kept: the window, as QObject parent, owns and deletes it.
    new DocumentKeys(window, pdfView, bar, text, result);
    return holder;
#else
    return view;
#endif
}

#ifdef CENOSKOP_HAVE_QTPDF
// The document sits behind a pointer so that the header need not include Qt Pdf.
struct DocumentWindow::Pdf {
    QPdfDocument document;
};
#else
struct DocumentWindow::Pdf {};
#endif

DocumentWindow::DocumentWindow(const std::filesystem::path& path, QWidget* owner)
    : QDialog(owner), pdf_(std::make_unique<Pdf>()) {
    setObjectName(QStringLiteral("fDocument"));
    showFocusEverywhere();
    // The document's name as it is published.
    setWindowTitle(qsPath(path.stem()));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
#ifdef CENOSKOP_HAVE_QTPDF
    // The load result is not checked here; showInOwnViewer has already test-loaded the file before
    // it constructs the window.
    pdf_->document.load(qsPath(path));
    auto* view = new QPdfView(this);
    view->setObjectName(QStringLiteral("pdfDocument"));
    view->setDocument(&pdf_->document);
    view->setPageMode(QPdfView::PageMode::MultiPage);
    view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    view->setAccessibleName(windowTitle());
    view->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(withDocumentKeys(*this, view));
    // The view takes the focus so that the page keys work at once.
    view->setFocus();
#endif
    resize(900, 700);
    // The 900 by 700 size is the geometry the window returns to when it is restored from
    // maximized.
    setWindowState(windowState() | Qt::WindowMaximized);
}

DocumentWindow::~DocumentWindow() {
#ifdef CENOSKOP_HAVE_QTPDF
    // The body runs first, then pdf_ is destroyed, and only after that does the QWidget base
    // delete the child view. Detaching here stops the view from holding a pointer to a document
    // that has already been destroyed.
    if (auto* view = findChild<QPdfView*>()) view->setDocument(nullptr);
#endif
}

bool showInOwnViewer(QWidget* owner, const std::filesystem::path& path) {
#ifdef CENOSKOP_HAVE_QTPDF
    {
        // This throwaway load in its own scope returns false for an unreadable or pageless file
        // before any window exists, and its document is released before the window loads the file
        // again.
        QPdfDocument trial;
        if (trial.load(qsPath(path)) != QPdfDocument::Error::None || trial.pageCount() <= 0)
            return false;
    }
    DocumentWindow window(path, owner);
    // exec is modal and returns only when the user closes the viewer; the window is destroyed when
    // this function returns.
    window.exec();
    return true;
#else
    (void)owner;
    (void)path;
    return false;
#endif
}

}  // namespace cenoskop
