#include "comp_dialog.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "data/cp1251.h"
#include "equipment/comp_window.h"
#include "fonts.h"
#include "grid_view.h"
#include "keyboard_access.h"
#include "qt/qt_text.h"
#include "screen_of.h"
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
        const QColor background = shownColour(look.background, option.palette);
        const QColor text = shownColour(look.text, option.palette);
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

CompDialog::CompDialog(Grid& grid, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      grid_(grid),
      gComp(new GridView(grid, QStringLiteral("gComp"), this)) {
    setObjectName(QStringLiteral("fComp"));
    setWindowTitle(qs(CompWindowCaption()));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gComp);
    gComp->setFont(uiFont(QStringLiteral("MS Sans Serif"), 7));  // characters 9 pixels high
    gComp->setItemDelegate(new CompDelegate(grid_, gComp));
    gComp->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QHeaderView* header = gComp->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setFixedHeight(kCompSizingBarHeight);
    // The hint follows the chosen cell, also within the selected row.
    connect(gComp->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { cellChosen(current); });
    // A click chooses its cell, also the one that is already current.
    gComp->onUserClickCell = [this](int column, int gridRow) { cellClicked(column, gridRow); };
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    applyAccessibleTexts(*this);
}

void CompDialog::cellChosen(const QModelIndex& current) {
    if (refreshing_ || !current.isValid()) return;
    const int column = current.column();
    const int row = gComp->gridModel()->gridRow(current.row());
    gCompSelectCell(grid_, column, row, gComp->textWidth(qs(grid_.cell(column, row))));
    gComp->setToolTip(plainToolTip(qs(shownHint(grid_))));
}

void CompDialog::cellClicked(int column, int gridRow) {
    if (refreshing_) return;
    gCompSelectCell(grid_, column, gridRow, gComp->textWidth(qs(grid_.cell(column, gridRow))));
    refresh();
    // The keys go on from the clicked cell.
    refreshing_ = true;
    gComp->setCurrentIndex(gComp->gridModel()->index(gComp->gridModel()->viewRow(gridRow), column));
    refreshing_ = false;
}

void CompDialog::columnResized(int column, int width) {
    if (refreshing_) return;
    gCompColumnResized(grid_, column, width);
}

void CompDialog::refresh() {
    refreshing_ = true;
    gComp->refresh();
    // The grid has no fixed row; the bar above it is only for sizing the columns.
    gComp->horizontalHeader()->setVisible(true);
    refreshing_ = false;
}

void CompDialog::prepare() {
    grid_.setDefaultRowHeight(kCompRowHeight);
    const ScreenArea screen = screenAreaOf(*this);
    const CompWindowLayout l = TfCompFormShow(
        grid_, [this](const std::string& t) { return gComp->textWidth(qs(t)); }, screen.width,
        screen.height);
    refresh();
    setWholeWindowGeometry(*this, QRect(screen.x + l.left, screen.y + l.top, l.width, l.height));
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
