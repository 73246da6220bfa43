/*
 * A QTableView over a Grid, reached through a GridModel. refresh is the single pull from the grid:
 * it syncs the model, then copies header visibility and height, column widths, row heights,
 * selection, hint and visibility onto the view, each only when it differs. User actions flow the
 * other way through callbacks: selection moves, clicks, key presses, key-ups and resizes. The
 * view's own mouse handling is mostly bypassed, so clicks only report cells. The refreshing_ flag
 * keeps changes made by refresh from being reported as the user's.
 */
#include "grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>

#include "data/grid_input.h"
#include "qt/qt_text.h"

namespace cenoskop {

QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    // One line while it fits the screen; a longer text wraps rather than leave the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 16 pixels of the screen's available width are left free; without a screen, 1000 pixels are
    // assumed.
    const int room = screen ? screen->availableGeometry().width() - 16 : 1000;
    const bool fits = QFontMetrics(QToolTip::font()).horizontalAdvance(text) <= room;
    // pre keeps the text on one line with its spaces, while pre-wrap lets it break. The text is
    // escaped so that a character like < shows as itself.
    return (fits ? QStringLiteral("<p style='white-space:pre'>")
                 : QStringLiteral("<p style='white-space:pre-wrap'>")) +
           text.toHtmlEscaped() + QStringLiteral("</p>");
}

namespace {

// Pixels between a cell's left edge and its text; textRoom subtracts this from the column width.
constexpr int kTextInset = 2;

// Paints a cell as the string grids do: the background, then the text on one line from 2 pixels
// inside the cell's left edge, cut at its right edge.
class GridCellDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selected = o.state & QStyle::State_Selected;
        p->save();
        p->setClipRect(o.rect);
        p->fillRect(o.rect, selected ? o.palette.brush(QPalette::Highlight) : o.backgroundBrush);
        p->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(o.font);
        p->drawText(o.rect.adjusted(kTextInset, 0, 0, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, o.text);
        p->restore();
    }
};

}  // namespace

GridView::GridView(Grid& grid, const QString& objectName, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
    setObjectName(objectName);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Tab and Shift+Tab move the focus to the next or previous control: a grid has no Tab
    // handler, so neither key walks its cells nor moves its selection.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A zero minimum lets the grid's small widths and heights be applied as they are.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    // Moves of the current index reach the window through currentCellChanged.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &GridView::currentCellChanged);
}

void GridView::refresh() {
    // Set for the whole refresh, so selection changes made by refreshSelection are not reported as
    // the user's.
    refreshing_ = true;
    const bool changed = model_->sync();
    QHeaderView* header = horizontalHeader();
    const bool showHeader = grid_.fixedRows() > 0;
    // isHidden equal to showHeader means the header is in the wrong state: hidden when it should
    // show, or shown when it should hide. The same test is used for the grid's own visibility
    // below.
    if (header->isHidden() == showHeader) header->setVisible(showHeader);
    if (showHeader) {
        const int h = grid_.headingHeight();
        // The grid's heading height is fixed on the header, and set only when either the minimum
        // or the maximum differs.
        if (header->maximumHeight() != h || header->minimumHeight() != h) header->setFixedHeight(h);
    }
    refreshSizes();
    refreshSelection(changed);
    // The tooltip is rebuilt only when the hint text or its switch has changed since the last
    // refresh.
    if (grid_.hint != shownHint_ || grid_.showHint != shownHintOn_) {
        shownHint_ = grid_.hint;
        shownHintOn_ = grid_.showHint;
        setToolTip(plainToolTip(qs(shownHint(grid_))));
    }
    if (isHidden() == grid_.visible) setVisible(grid_.visible);
    refreshing_ = false;
}

void GridView::refreshSizes() {
    for (int c = 0; c < grid_.colCount(); ++c) {
        const int w = grid_.colWidth(c);
        // A width of 0 or less hides the column instead of sizing it.
        const bool hidden = w <= 0;
        if (isColumnHidden(c) != hidden) setColumnHidden(c, hidden);
        if (!hidden && columnWidth(c) != w) setColumnWidth(c, w);
    }
    QHeaderView* rows = verticalHeader();
    if (rows->defaultSectionSize() != grid_.defaultRowHeight())
        rows->setDefaultSectionSize(grid_.defaultRowHeight());
    // Each view row takes the height of the grid row behind it, so fixed rows are skipped.
    for (int r = 0; r < model_->rowCount(); ++r) {
        const int h = grid_.rowHeight(model_->gridRow(r));
        if (rows->sectionSize(r) != h) rows->resizeSection(r, h);
    }
}

void GridView::refreshSelection(bool contentChanged) {
    // The grid's selected row in view coordinates. A fixed row gives a negative value and a row
    // past the end gives one beyond rowCount; both clear the selection.
    const int row = model_->viewRow(grid_.selectedRow());
    QItemSelectionModel* selection = selectionModel();
    if (row >= 0 && row < model_->rowCount()) {
        // A grid without whole-row selection highlights its selected cell alone.
        const bool wholeRow = selectionBehavior() == QAbstractItemView::SelectRows;
        const int column =
            wholeRow ? 0 : std::clamp(grid_.selectedCol(), 0, model_->columnCount() - 1);
        const QModelIndex index = model_->index(row, column);
        const bool shown =
            wholeRow ? selection->isRowSelected(row, {})
                     : selection->isSelected(index) && selection->selectedIndexes().size() == 1;
        if (currentIndex() != index || !shown) {
            // The selection is set again only when the current index or the highlight is off, so
            // an unchanged refresh leaves it alone. A reselection counts as a change, so the row
            // is scrolled into view.
            selection->setCurrentIndex(
                index, wholeRow ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                : QItemSelectionModel::ClearAndSelect);
            contentChanged = true;
        }
        // Brought into view when the selection or the list changed, not at every refresh.
        if (contentChanged) scrollTo(index);
    } else if (selection->hasSelection() || currentIndex().isValid()) {
        selection->clear();
    }
}

int GridView::textWidth(const QString& text) const {
    return fontMetrics().horizontalAdvance(text);
}

int GridView::textRoom(int column) const {
    return grid_.colWidth(column) - kTextInset;
}

void GridView::currentCellChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Changes made during refresh, and a cleared current index, are not reported.
    if (refreshing_ || !current.isValid()) return;
    // The cell callback hears every move, even within one row; the row callback hears only moves
    // to another row.
    if (onUserSelectCell) {
        onUserSelectCell(current.column(), model_->gridRow(current.row()));
    } else if (onUserSelect && current.row() != previous.row()) {
        onUserSelect(model_->gridRow(current.row()));
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    // The base press handler is skipped entirely, so a click never moves the selection itself. It
    // only takes the focus and reports the cell; presses of other buttons are accepted and
    // ignored.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) return;
    if (onUserClick) onUserClick(model_->gridRow(index.row()));
    if (onUserClickCell) onUserClickCell(index.column(), model_->gridRow(index.row()));
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with a button held does not move the selection.
    if (event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    // Accepted without the base handler, matching the press.
    event->accept();
}

// The second press of a double click does nothing beyond the first one's click.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Keys first pressed here are remembered, auto-repeats excluded, so that keyReleaseEvent can
    // tell this grid's key-ups from releases of keys pressed elsewhere.
    if (!event->isAutoRepeat()) pressedHere_.insert(event->key());
    if (event->matches(QKeySequence::Copy)) {
        // Copy puts the selected row's text, converted by qs, on the clipboard and stops there.
        QGuiApplication::clipboard()->setText(qs(SelectedRowText(grid_)));
        event->accept();
        return;
    }
    if (onKeyPress && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Return and Enter reach the callback as a carriage return and never reach the table's own
        // handling.
        onKeyPress('\r');
        return;
    }
    // The text is read before the base handler navigates. Afterwards, a single printable character
    // (code 32 or above) is reported as the first byte of its fromQs conversion.
    const QString t = event->text();
    QTableView::keyPressEvent(event);
    if (onKeyPress && t.size() == 1 && t[0].unicode() >= 32) onKeyPress(fromQs(t)[0]);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    // Auto-repeat releases are ignored, so a held key gives a single key-up.
    if (event->isAutoRepeat()) return;
    // Only the release of a key pressed in this grid is its key-up: the Tab that brought the
    // focus here, or a shortcut's keys, were pressed elsewhere.
    if (pressedHere_.erase(event->key()) == 0) return;
    if (onKeyUp) onKeyUp();
}

void GridView::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    // Keys still held when the focus leaves are released elsewhere, so they are forgotten and give
    // no key-up here.
    pressedHere_.clear();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The new width is reported after the table has handled the resize itself.
    if (onResize) onResize(width());
}

}  // namespace cenoskop
