#include "norm_hour_window.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#ifdef CENOSKOP_HAVE_QTPDF
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScreen>
#include <QScrollBar>
#endif

#include "app/core/window_access.h"
#include "data/cp1251.h"
#include "data/ui_text.h"
#include "document_window.h"
#include "focus_frame.h"
#include "fonts.h"
#include "keyboard_access.h"
#include "message_boxes.h"
#include "qt/qt_text.h"
#include "translated.h"
#include "window_frame.h"

namespace cenoskop {

namespace {

#ifdef CENOSKOP_HAVE_QTPDF

// The fit-to-width view, keeping its place as a page and a fraction of it. Qt's view keeps its
// scroll position in pixels, and a resize scales every page to the new width, so without this
// a restored or maximised window would show another page than the one turned to.
class PlaceKeepingView : public QPdfView {
  public:
    explicit PlaceKeepingView(QWidget* parent) : QPdfView(parent) {
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            if (!resizing_) place_ = placeAt(pageBands(), value);
        });
    }

    // The pages as the view lays them out: one under another, each scaled to the viewport's
    // width inside the document's margins, at the screen's logical resolution.
    std::vector<PageBand> pageBands() const {
        std::vector<PageBand> bands;
        const QPdfDocument* doc = document();
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (doc == nullptr || screen == nullptr) return bands;
        const qreal resolution = screen->logicalDotsPerInch() / 72.0;
        const QMargins margins = documentMargins();
        const int width = viewport()->width() - margins.left() - margins.right();
        int top = margins.top();
        for (int page = 0; page < doc->pageCount(); ++page) {
            QSize size = (doc->pagePointSize(page) * resolution).toSize();
            if (size.width() > 0) size *= qreal(width) / qreal(size.width());
            bands.push_back({top, size.height()});
            top += size.height() + pageSpacing();
        }
        return bands;
    }
    PagePlace place() const { return place_; }

  protected:
    void resizeEvent(QResizeEvent* event) override {
        resizing_ = true;
        QPdfView::resizeEvent(event);
        resizing_ = false;
        verticalScrollBar()->setValue(scrollTopFor(pageBands(), place_));
    }

  private:
    PagePlace place_;
    bool resizing_ = false;
};

// QtPdf's document and view. The view's page navigator is not reset by a new load and does
// not check the page range, so every load starts at the first page and every page turn stays
// within the document (a page beyond its end shows the last page).
class QtPdfComponent : public PdfViewer {
  public:
    explicit QtPdfComponent(QWidget* parent)
        : document_(nullptr), view_(new PlaceKeepingView(parent)) {
        view_->setObjectName(QStringLiteral("pdf1"));
        view_->setDocument(&document_);
        view_->setPageMode(QPdfView::PageMode::MultiPage);
        view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    }
    ~QtPdfComponent() override {
        if (view_) view_->setDocument(nullptr);
    }
    QtPdfComponent(const QtPdfComponent&) = delete;
    QtPdfComponent& operator=(const QtPdfComponent&) = delete;

    bool available() const override { return true; }

    bool canRead(const std::filesystem::path& path) override {
        QPdfDocument trial;
        return trial.load(qsPath(path)) == QPdfDocument::Error::None && trial.pageCount() > 0;
    }

    void loadFile(const std::filesystem::path& path) override {
        const auto error = document_.load(qsPath(path));
        if (error != QPdfDocument::Error::None || document_.pageCount() <= 0) {
            throw Exception(uiText("NormHours", "Документ не загружен: ") + fromQs(qsPath(path)));
        }
        view_->pageNavigator()->jump(0, {}, 0);
    }

    void goToPage(int page) override {
        const int count = document_.pageCount();
        if (count <= 0) return;  // nothing loaded
        view_->pageNavigator()->jump(std::clamp(page, 1, count) - 1, {}, 0);
    }

  private:
    QPdfDocument document_;
    QPointer<PlaceKeepingView> view_;
};

#endif

// A build without QtPdf: the viewer reports itself absent and the document goes to the
// system's viewer.
class AbsentComponent : public PdfViewer {
  public:
    bool available() const override { return false; }
    bool canRead(const std::filesystem::path&) override { return false; }
    void loadFile(const std::filesystem::path&) override { throw PdfViewerAbsent(); }
    void goToPage(int) override { throw PdfViewerAbsent(); }
};

QPushButton* panelButton(QWidget* parent, const char* name, TextKey caption, int left) {
    auto* b = new QPushButton(parent);
    setTrText(b, caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setFlat(true);
    b->setFont(uiFont(QStringLiteral("MS Sans Serif"), 11, true));
    b->setStyleSheet(QStringLiteral(
        "QPushButton { color: #0000ff; border: 1px solid transparent; background: transparent; }"
        "QPushButton:hover { border: 1px solid #8080a0; }"
        "QPushButton:pressed { border: 1px solid #404060; background: rgba(0,0,128,20); }"));
    b->setGeometry(left, 412, 80, 27);
    return b;
}

}  // namespace

bool pdfViewerBuiltIn() {
#ifdef CENOSKOP_HAVE_QTPDF
    return true;
#else
    return false;
#endif
}

std::unique_ptr<PdfViewer> makePdfViewer([[maybe_unused]] QWidget* parent) {
#ifdef CENOSKOP_HAVE_QTPDF
    return std::make_unique<QtPdfComponent>(parent);
#else
    return std::make_unique<AbsentComponent>();
#endif
}

NormHourWindow::NormHourWindow(const std::filesystem::path& programFolder, QWidget* owner)
    : QDialog(owner),
      viewer_(makePdfViewer(this)),
      form_(programFolder, *viewer_, windowDialogs(this)) {
    showFocusEverywhere();
    form_.FormCreate();
    form_.close = [this] { close(); };
    build();
}

NormHourWindow::~NormHourWindow() = default;

void NormHourWindow::build() {
    setObjectName(QStringLiteral("FNormoChas"));
    setWindowTitle(qs(NormHourCaption()));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 8));
    setMinimumSize(kNormHourMinWidth, kNormHourMinHeight);
    resize(kNormHourDesignWidth, kNormHourDesignHeight);
    applyWindowBorder(*this, kNormHourBorder);
    setModal(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setFixedWidth(kNormHourPanelWidth);
    Panel1->installEventFilter(this);

    lb_Region = new QListWidget(Panel1);
    lb_Region->setObjectName(QStringLiteral("lb_Region"));
    lb_Region->setFrameShape(QFrame::NoFrame);
    lb_Region->setSelectionMode(QAbstractItemView::SingleSelection);
    lb_Region->setFont(uiFont(QStringLiteral("MS Sans Serif"), 10));
    lb_Region->setUniformItemSizes(true);
    lb_Region->setGeometry(1, 1, 195, 405);
    for (const auto& region : RegionPages()) {
        auto* item = new QListWidgetItem(qs(regionName(region)), lb_Region);
        item->setSizeHint(QSize(0, 16));
    }
    connect(lb_Region, &QListWidget::currentRowChanged, this, [this](int row) {
        if (settingRegion_) return;
        form_.lb_RegionSelect(row, QGuiApplication::mouseButtons() != Qt::NoButton);
    });
    connect(lb_Region, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { form_.lb_RegionClickRow(lb_Region->row(item)); });

    b_Hide = panelButton(Panel1, "b_Hide", trKey("NormHours", "Скрыть"), 21);
    b_Close = panelButton(Panel1, "b_Close", trKey("NormHours", "Закрыть"), 104);
    connect(b_Hide, &QPushButton::clicked, this, [this] {
        form_.b_HideClick();
        applyState();
    });
    connect(b_Close, &QPushButton::clicked, this, [this] { form_.b_CloseClick(); });

    pdfWidget_ = findChild<QWidget*>(QStringLiteral("pdf1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    if (pdfWidget_ != nullptr) {
        // The document under its search bar, with the page, zoom and search keys.
        layout->addWidget(withDocumentKeys(*this, pdfWidget_), 1);
    } else {
        layout->addStretch(1);
    }
    applyAccessibleTexts(*this);
}

bool NormHourWindow::focusNextPrevChild(bool next) {
    return moveFocusInOrder(*this, NormHourFocusOrder(), next) || QDialog::focusNextPrevChild(next);
}

void NormHourWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Once the window is on screen: its messages then appear over it.
    QTimer::singleShot(0, this, [this] { formShow(true); });
}

void NormHourWindow::formShow(bool sender) {
    form_.panelHeight = Panel1->height();
    form_.FormShow(sender);
    applyState();
}

void NormHourWindow::applyState() {
    Panel1->setVisible(form_.panelVisible);
    if (form_.selectedRegion >= 0 && lb_Region->currentRow() != form_.selectedRegion) {
        // Selecting from code turns no page.
        settingRegion_ = true;
        lb_Region->setCurrentRow(form_.selectedRegion);
        settingRegion_ = false;
    }
    // Only a change of the form's state moves the window's; the user's own restoring has
    // already been told to the form (changeEvent).
    if (form_.maximised != isMaximized()) {
        setWindowState(form_.maximised ? (windowState() | Qt::WindowMaximized)
                                       : (windowState() & ~Qt::WindowMaximized));
    }
    const NormHourPanelLayout& l = form_.layout;
    lb_Region->setGeometry(1, 1, 195, std::max(0, l.lbRegionHeight));
    b_Close->move(b_Close->x(), l.bCloseTop);
    b_Hide->move(b_Hide->x(), l.bHideTop);
}

bool NormHourWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Panel1 && event->type() == QEvent::Resize) {
        // The list and the buttons keep to the panel's bottom edge.
        form_.PanelResize(Panel1->height());
        applyState();
    }
    return QDialog::eventFilter(watched, event);
}

void NormHourWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) form_.FormResizeState(isMaximized());
    if (event->type() == QEvent::LanguageChange && lb_Region != nullptr) {
        setWindowTitle(qs(NormHourCaption()));
        retranslateTexts(this);
        applyAccessibleTexts(*this);
        const auto& regions = RegionPages();
        for (int i = 0; i < lb_Region->count() && i < static_cast<int>(regions.size()); ++i) {
            lb_Region->item(i)->setText(qs(regionName(regions[static_cast<size_t>(i)])));
        }
    }
}

void runNormHourViewer(QWidget* owner, const std::filesystem::path& programFolder) {
    NormHourWindow viewer(programFolder, owner);
    viewer.exec();
}

}  // namespace cenoskop
