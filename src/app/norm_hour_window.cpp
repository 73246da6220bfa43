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
#endif

#include "data/cp1251.h"
#include "fonts.h"
#include "message_boxes.h"
#include "qt/qt_text.h"
#include "window_frame.h"

namespace cenoskop {

namespace {

#ifdef CENOSKOP_HAVE_QTPDF

// QtPdf's document and view. The view's page navigator is not reset by a new load and does
// not check the page range, so every load starts at the first page and every page turn stays
// within the document (a page beyond its end shows the last page).
class QtPdfComponent : public PdfViewer {
  public:
    explicit QtPdfComponent(QWidget* parent) : document_(nullptr), view_(new QPdfView(parent)) {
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
            throw Exception(cp(u8"Документ не загружен: ") + fromQs(qsPath(path)));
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
    QPointer<QPdfView> view_;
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

QPushButton* panelButton(QWidget* parent, const char* name, std::u8string_view caption, int left) {
    auto* b = new QPushButton(qs(cp(caption)), parent);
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

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Raised);
    panel_->setFixedWidth(kNormHourPanelWidth);
    panel_->installEventFilter(this);

    lbRegion_ = new QListWidget(panel_);
    lbRegion_->setObjectName(QStringLiteral("lb_Region"));
    lbRegion_->setFrameShape(QFrame::NoFrame);
    lbRegion_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbRegion_->setFont(uiFont(QStringLiteral("MS Sans Serif"), 10));
    lbRegion_->setUniformItemSizes(true);
    lbRegion_->setGeometry(1, 1, 195, 405);
    for (const auto& region : RegionPages()) {
        auto* item = new QListWidgetItem(qs(region.region), lbRegion_);
        item->setSizeHint(QSize(0, 16));
    }
    connect(lbRegion_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (settingRegion_) return;
        form_.lb_RegionSelect(row, QGuiApplication::mouseButtons() != Qt::NoButton);
    });
    connect(lbRegion_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { form_.lb_RegionClickRow(lbRegion_->row(item)); });

    bHide_ = panelButton(panel_, "b_Hide", u8"Скрыть", 21);
    bClose_ = panelButton(panel_, "b_Close", u8"Закрыть", 104);
    connect(bHide_, &QPushButton::clicked, this, [this] {
        form_.b_HideClick();
        applyState();
    });
    connect(bClose_, &QPushButton::clicked, this, [this] { form_.b_CloseClick(); });

    pdfWidget_ = findChild<QWidget*>(QStringLiteral("pdf1"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel_);
    if (pdfWidget_ != nullptr) {
        layout->addWidget(pdfWidget_, 1);
    } else {
        layout->addStretch(1);
    }
}

void NormHourWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Once the window is on screen: its messages then appear over it.
    QTimer::singleShot(0, this, [this] { formShow(true); });
}

void NormHourWindow::formShow(bool sender) {
    form_.panelHeight = panel_->height();
    form_.FormShow(sender);
    applyState();
}

void NormHourWindow::applyState() {
    panel_->setVisible(form_.panelVisible);
    if (form_.selectedRegion >= 0 && lbRegion_->currentRow() != form_.selectedRegion) {
        // Selecting from code turns no page.
        settingRegion_ = true;
        lbRegion_->setCurrentRow(form_.selectedRegion);
        settingRegion_ = false;
    }
    // Only a change of the form's state moves the window's; the user's own restoring has
    // already been told to the form (changeEvent).
    if (form_.maximised != isMaximized()) {
        setWindowState(form_.maximised ? (windowState() | Qt::WindowMaximized)
                                       : (windowState() & ~Qt::WindowMaximized));
    }
    const NormHourPanelLayout& l = form_.layout;
    lbRegion_->setGeometry(1, 1, 195, std::max(0, l.lbRegionHeight));
    bClose_->move(bClose_->x(), l.bCloseTop);
    bHide_->move(bHide_->x(), l.bHideTop);
}

bool NormHourWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_ && event->type() == QEvent::Resize) {
        // The list and the buttons keep to the panel's bottom edge.
        form_.PanelResize(panel_->height());
        applyState();
    }
    return QDialog::eventFilter(watched, event);
}

void NormHourWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) form_.FormResizeState(isMaximized());
}

void runNormHourViewer(QWidget* owner, const std::filesystem::path& programFolder) {
    NormHourWindow viewer(programFolder, owner);
    viewer.exec();
}

}  // namespace cenoskop
