#include "comp_dialog.h"

#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "data/cp1251.h"
#include "equipment/comp_window.h"
#include "fonts.h"
#include "grid_view.h"
#include "qt/qt_text.h"
#include "window_frame.h"

namespace cenoskop {

namespace {

// Paints every cell as the correction table's rules say: headings blue-grey with yellow text.
class CompDelegate : public QStyledItemDelegate {
  public:
    CompDelegate(const Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const CompCellLook look = gCompDrawCell(grid_, index.column(), index.row());
        const QColor background =
            look.background ? rgb(*look.background) : option.palette.color(QPalette::ToolTipBase);
        const QColor text =
            look.text ? rgb(*look.text) : option.palette.color(QPalette::WindowText);
        p->save();
        p->fillRect(option.rect, background);
        p->setPen(text);
        p->setFont(option.font);
        const QRect r = option.rect.adjusted(look.textLeft, look.textTop, 0, 0);
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    qs(grid_.cell(index.column(), index.row())));
        p->restore();
    }

  private:
    const Grid& grid_;
};

}  // namespace

CompDialog::CompDialog(Grid& gComp, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      gComp_(gComp),
      view_(new GridView(gComp, QStringLiteral("gComp"), this)) {
    setObjectName(QStringLiteral("fComp"));
    setWindowTitle(u(u8"Корректировка стоимости по комплектности"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setFont(uiFont(QStringLiteral("MS Sans Serif"), 7));  // characters 9 pixels high
    view_->setItemDelegate(new CompDelegate(gComp_, view_));
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* header = view_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setFixedHeight(kCompSizingBarHeight);
    // The hint follows the chosen cell, also within the selected row.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { cellChosen(current); });
    // A click chooses its cell, also the one that is already current.
    view_->onUserClickCell = [this](int column, int gridRow) { cellClicked(column, gridRow); };
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
}

void CompDialog::cellChosen(const QModelIndex& current) {
    if (refreshing_ || !current.isValid()) return;
    const int column = current.column();
    const int row = view_->gridModel()->gridRow(current.row());
    gCompSelectCell(gComp_, column, row, view_->textWidth(qs(gComp_.cell(column, row))));
    view_->setToolTip(gComp_.showHint ? plainToolTip(qs(gComp_.hint)) : QString());
}

void CompDialog::cellClicked(int column, int gridRow) {
    if (refreshing_) return;
    gCompSelectCell(gComp_, column, gridRow, view_->textWidth(qs(gComp_.cell(column, gridRow))));
    refresh();
    // The keys go on from the clicked cell.
    refreshing_ = true;
    view_->setCurrentIndex(view_->gridModel()->index(view_->gridModel()->viewRow(gridRow), column));
    refreshing_ = false;
}

void CompDialog::columnResized(int column, int width) {
    if (refreshing_) return;
    gCompColumnResized(gComp_, column, width);
}

void CompDialog::refresh() {
    refreshing_ = true;
    view_->refresh();
    // The grid has no fixed row; the bar above it is only for sizing the columns.
    view_->horizontalHeader()->setVisible(true);
    refreshing_ = false;
}

void CompDialog::prepare() {
    gComp_.setDefaultRowHeight(kCompRowHeight);
    QScreen* s = screen();
    const QRect screenRect = s ? s->geometry() : QRect(0, 0, 1280, 1024);
    const CompWindowLayout l = TfCompFormShow(
        gComp_, [this](const std::string& t) { return view_->textWidth(qs(t)); },
        screenRect.width(), screenRect.height());
    refresh();
    setWholeWindowGeometry(
        *this, QRect(screenRect.x() + l.left, screenRect.y() + l.top, l.width, l.height));
}

void CompDialog::showTable() {
    prepare();
    exec();
}

void CompDialog::openTable() {
    prepare();
    open();
}

}  // namespace cenoskop
