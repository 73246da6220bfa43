/*
 * The correction dialog shows form_.gComp in a GridView painted by CompDelegate, with three text
 * lines beneath it. Selection changes, clicks, Space and column drags go to the form model or the
 * gComp functions, and refresh() then redraws the table and lines from the model's state.
 * refreshing_ is raised while the dialog itself moves the selection or resizes columns, so the
 * slots ignore those echoes and only user actions reach the model. showTable() or openTable() run
 * prepare() first, which sets fonts and row height, measures the contents and places the window.
 */
#include "comp_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "data/cp1251.h"
#include "equipment/comp_window.h"
#include "fonts.h"
#include "grid_view.h"
#include "keyboard_access.h"
#include "message_boxes.h"
#include "qt/qt_text.h"
#include "screen_of.h"
#include "window_frame.h"

namespace cenoskop {

namespace {

// Paints every cell as the correction table's rules say: headings blue-grey with yellow text,
// the selected row framed, the tick's box where a row can be ticked.
class CompDelegate : public QStyledItemDelegate {
  public:
    // The grid is held by reference, so it must outlive the delegate.
    CompDelegate(const Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* model = qobject_cast<const GridModel*>(index.model());
        // View rows and grid rows can differ, so the grid row comes from the GridModel. Under any
        // other model the view row is used as it is.
        const int row = model ? model->gridRow(index.row()) : index.row();
        const CompCellLook look = gCompDrawCell(grid_, index.column(), row);
        const QColor background = shownColour(look.background, option.palette);
        const QColor text = shownColour(look.text, option.palette);
        p->save();
        p->fillRect(option.rect, background);
        p->setPen(text);
        p->setFont(option.font);
        // Only the left and top edges are inset by the look's offsets; the text keeps the cell's
        // right and bottom edges.
        QRect r = option.rect.adjusted(look.textLeft, look.textTop, 0, 0);
        // The role holds a value only where the model's checkState lambda answers, which is the
        // tick column on tickable rows. Every other cell gets no box.
        const QVariant check = index.data(Qt::CheckStateRole);
        if (check.isValid()) {
            QStyleOptionViewItem box(option);
            box.rect = checkRect(option);
            box.state = QStyle::State_Enabled |
                        (check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, p, widget);
            // The text starts 4 pixels right of the box, so the two never overlap.
            r.setLeft(box.rect.right() + 4);
        }
        p->drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    qs(grid_.cell(index.column(), row)));
        if (look.framed) {
            // The row the keys are on: a line along its top and bottom, the row's ends closed.
            p->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
            // The 1-pixel inset keeps the 2-pixel pen inside the cell, so neighbouring rows do not
            // paint over it.
            const QRect f = option.rect.adjusted(1, 1, -1, -1);
            p->drawLine(f.topLeft(), f.topRight());
            p->drawLine(f.bottomLeft(), f.bottomRight());
            // Vertical ends are drawn only in the first and last columns, so the frame closes
            // around the whole row rather than each cell.
            if (index.column() == 0) p->drawLine(f.topLeft(), f.bottomLeft());
            if (index.column() == index.model()->columnCount() - 1)
                p->drawLine(f.topRight(), f.bottomRight());
        }
        // Restoring the painter undoes the pen and font changes before the next cell is painted.
        p->restore();
    }
    // The boxes turn over through the window's form model, never through the view's editing.
    bool editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&,
                     const QModelIndex&) override {
        return false;
    }
    // The box's side is the font height, capped at the cell height minus 2, and it is centred
    // vertically. For a 20-pixel cell and 13-pixel font: side = min(18, 13) = 13, top offset (20 −
    // 13) / 2 = 3, left edge at rect.left + 2.
    static QRect checkRect(const QStyleOptionViewItem& option) {
        const int side = std::min(option.rect.height() - 2, option.fontMetrics.height());
        return {option.rect.left() + 2, option.rect.top() + (option.rect.height() - side) / 2, side,
                side};
    }

  private:
    const Grid& grid_;
};

// Plain text makes captions containing '<' or '&' show literally. The bold flag chosen here
// survives prepare(), which swaps the font but keeps its boldness.
QLabel* lineLabel(QWidget* parent, const char* name, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(bold);
    label->setFont(f);
    return label;
}

}  // namespace

// The window is a tool window, modal, with the table taking all spare height above the three
// lines.
CompDialog::CompDialog(CompForm& form, QWidget* parent)
    : QDialog(parent, Qt::Tool),
      form_(form),
      gComp(new GridView(form.gComp, QStringLiteral("gComp"), this)),
      lCompSum(lineLabel(this, "lCompSum", false)),
      lCompPrice(lineLabel(this, "lCompPrice", true)),
      lCompSaleNote(lineLabel(this, "lCompSaleNote", false)) {
    setObjectName(QStringLiteral("fComp"));
    setWindowTitle(qs(CompWindowCaption()));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(2);
    layout->addWidget(gComp, 1);
    for (QLabel* label : {lCompSum, lCompPrice, lCompSaleNote}) {
        label->setContentsMargins(6, 0, 6, 0);
        layout->addWidget(label);
    }
    gComp->setItemDelegate(new CompDelegate(form_.gComp, gComp));
    gComp->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Answering nullopt makes the check-state role invalid for that cell, which is how paint knows
    // to draw no box.
    gComp->gridModel()->checkState = [this](int column, int row) -> std::optional<bool> {
        if (column != kCompTickColumn || !form_.tickable(row)) return std::nullopt;
        return form_.ticked(row);
    };
    QHeaderView* header = gComp->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The hint follows the chosen cell, also within the selected row.
    connect(gComp->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { cellChosen(current); });
    // A click chooses its cell, also the one that is already current; on a box it ticks.
    gComp->onUserClickCell = [this](int column, int gridRow) { cellClicked(column, gridRow); };
    gComp->onKeyPress = [this](char key) { keyPressed(key); };
    // A column dragged by the user has its new width written back into the grid.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    applyAccessibleTexts(*this);
}

// The cell's text width is measured in the view's font and handed to gCompSelectCell with the grid
// coordinates. The hint is then read back from the grid as the tooltip.
void CompDialog::cellChosen(const QModelIndex& current) {
    if (refreshing_ || !current.isValid()) return;
    const int column = current.column();
    const int row = gComp->gridModel()->gridRow(current.row());
    gCompSelectCell(form_.gComp, column, row, gComp->textWidth(qs(form_.gComp.cell(column, row))));
    gComp->setToolTip(plainToolTip(qs(shownHint(form_.gComp))));
    gComp->viewport()->update();
}

// The form model decides what the click does and may return a refusal message. answer() shows it
// and refreshes the window.
void CompDialog::cellClicked(int column, int gridRow) {
    if (refreshing_) return;
    answer(form_.gCompClickCell(column, gridRow,
                                gComp->textWidth(qs(form_.gComp.cell(column, gridRow)))));
    // The keys go on from the clicked cell.
    refreshing_ = true;
    // refreshing_ is raised here so the currentChanged signal does not send the same cell to
    // cellChosen a second time.
    gComp->setCurrentIndex(gComp->gridModel()->index(gComp->gridModel()->viewRow(gridRow), column));
    refreshing_ = false;
}

// Only Space is acted on; every other key is ignored here.
void CompDialog::keyPressed(char key) {
    if (key == ' ') answer(form_.gCompKeySpace());
}

void CompDialog::answer(const std::optional<std::string>& message) {
    if (message) informationBox(this, *message, CompWindowCaption());
    refresh();
}

// Resizes emitted while refresh() or prepare() apply the grid's own widths are skipped, so only
// user drags reach the grid.
void CompDialog::columnResized(int column, int width) {
    if (refreshing_) return;
    gCompColumnResized(form_.gComp, column, width);
}

void CompDialog::refresh() {
    refreshing_ = true;
    gComp->refresh();
    // Each grid row after the first has its check state re-announced, so the boxes follow ticks
    // made in the model.
    for (int r = 1; r < form_.gComp.rowCount(); ++r) gComp->gridModel()->checksChanged(r);
    gComp->viewport()->update();
    const std::pair<QLabel*, const Label*> labels[] = {{lCompSum, &form_.lCompSum},
                                                       {lCompPrice, &form_.lCompPrice},
                                                       {lCompSaleNote, &form_.lCompSaleNote}};
    for (const auto& [widget, label] : labels) {
        const QString text = qs(label->caption);
        // The text is set only when it changes, which avoids needless relayouts of the labels.
        if (widget->text() != text) widget->setText(text);
    }
    refreshing_ = false;
}

void CompDialog::prepare() {
    const ScreenArea screen = screenAreaOf(*this);
    // The scale comes from the application's point size and the screen height. It sizes both the
    // table font and the row height.
    const double scale = compScale(QApplication::font().pointSizeF(), screen.height);
    const QFont font = uiFont(QStringLiteral("MS Sans Serif"), kCompDesignFontPoints * scale);
    gComp->setFont(font);
    gComp->horizontalHeader()->setFont(font);
    QFont lines = QApplication::font();
    for (QLabel* label : {lCompSum, lCompPrice, lCompSaleNote}) {
        QFont f = lines;
        f.setBold(label->font().bold());
        label->setFont(f);
    }
    // The row height is set before refresh() and the measuring, so both see the scaled height.
    form_.gComp.setDefaultRowHeight(compRowHeight(scale));
    refresh();

    CompWindowMeasures m;
    const Grid& grid = form_.gComp;
    const QFontMetrics metrics(font);
    // Each shown column's width is its widest text over all rows, headings included.
    for (int c = 0; c < kCompShownColumns; ++c) {
        int widest = 0;
        for (int r = 0; r < grid.rowCount(); ++r)
            widest = std::max(widest, metrics.horizontalAdvance(qs(grid.cell(c, r))));
        // The box stands before the tick's text.
        if (c == kCompTickColumn && widest > 0) widest += metrics.height() + 6;
        m.columnWidths.push_back(widest);
    }
    // Only rows below the fixed ones count, and the count never goes below 0.
    m.rows = std::max(0, grid.rowCount() - grid.fixedRows());
    m.rowHeight = grid.defaultRowHeight();
    m.headingHeight = grid.fixedRows() > 0 ? gComp->horizontalHeader()->sizeHint().height() : 0;
    const QMargins margins = layout()->contentsMargins();
    // The lines' height is the bottom margin plus, for each label, its size hint and the layout
    // spacing.
    m.linesHeight = margins.bottom();
    for (QLabel* label : {lCompSum, lCompPrice, lCompSaleNote}) {
        m.linesHeight += label->sizeHint().height() + layout()->spacing();
        m.linesWidth = std::max(m.linesWidth, label->sizeHint().width());
    }
    QFont title = QApplication::font();
    title.setBold(true);
    m.titleWidth = QFontMetrics(title).horizontalAdvance(windowTitle());
    m.screenWidth = screen.width;
    m.screenHeight = screen.height;
    // The callback runs once the frame's margins are known. It completes the measures with the
    // frame and the view's border, fits the window, writes the fitted column widths into the grid
    // and returns the rectangle offset by the screen's origin.
    setWholeWindowGeometry(*this, [this, m, screen](const QMargins& frame) mutable {
        m.chromeHeight = frame.top() + frame.bottom() + 2 * gComp->frameWidth();
        const CompWindowLayout l = compWindowFit(m);
        for (int c = 0; c < kCompShownColumns; ++c)
            form_.gComp.setColWidth(c, l.colWidths[static_cast<size_t>(c)]);
        refresh();
        return QRect(screen.x + l.left, screen.y + l.top, l.width, l.height);
    });
    // Focus goes to the table so Space and the arrow keys work at once.
    gComp->setFocus();
}

void CompDialog::showTable() {
    prepare();
    // exec() blocks until the dialog closes.
    exec();
}

void CompDialog::openTable() {
    prepare();
    open();
}

}  // namespace cenoskop
