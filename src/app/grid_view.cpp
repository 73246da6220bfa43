#include "grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPalette>

#include "qt_text.h"

namespace cenoskop {

QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

GridModel::GridModel(const Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.rowCount() - shownFixedRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.colCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + shownFixedRows_;
    switch (role) {
        case Qt::DisplayRole:
            return qs(grid_.cell(index.column(), row));
        case Qt::BackgroundRole:
            return QApplication::palette().color(QPalette::ToolTipBase);
        case Qt::ForegroundRole:
            if (textColor.isValid()) return textColor;
            return {};
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || shownFixedRows_ == 0) return {};
    if (role == Qt::DisplayRole) return qs(grid_.cell(section, 0));
    return {};
}

void GridModel::refresh() {
    beginResetModel();
    shownFixedRows_ = grid_.fixedRows();
    endResetModel();
}

GridView::GridView(Grid& grid, const QString& objectName, QWidget* parent)
    : QTableView(parent), grid_(grid), model_(new GridModel(grid, this)) {
    setObjectName(objectName);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &GridView::currentRowChanged);
    // The model is reset on every refresh; the selection model stays the same object.
}

void GridView::refresh() {
    refreshing_ = true;
    model_->refresh();
    horizontalHeader()->setVisible(grid_.fixedRows() > 0);
    if (grid_.fixedRows() > 0) horizontalHeader()->setFixedHeight(grid_.rowHeight(0) + 2);
    for (int c = 0; c < grid_.colCount(); ++c) {
        const int w = grid_.colWidth(c);
        setColumnHidden(c, w <= 0);
        if (w > 0) setColumnWidth(c, w);
    }
    verticalHeader()->setDefaultSectionSize(grid_.defaultRowHeight());
    for (int r = grid_.fixedRows(); r < grid_.rowCount(); ++r) {
        if (grid_.rowHeight(r) != grid_.defaultRowHeight()) {
            setRowHeight(model_->viewRow(r), grid_.rowHeight(r));
        }
    }
    const int row = model_->viewRow(grid_.selectedRow());
    if (row >= 0 && row < model_->rowCount()) {
        const QModelIndex index = model_->index(row, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        scrollTo(index);
    } else {
        selectionModel()->clearSelection();
    }
    setToolTip(grid_.showHint ? plainToolTip(qs(grid_.hint)) : QString());
    setVisible(grid_.visible);
    refreshing_ = false;
}

int GridView::textWidth(const QString& text) const { return fontMetrics().horizontalAdvance(text); }

void GridView::currentRowChanged(const QModelIndex& current, const QModelIndex&) {
    if (refreshing_ || !current.isValid()) return;
    if (onUserSelect) onUserSelect(model_->gridRow(current.row()));
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        onKeyPress('\r');
        return;
    }
    const QString t = event->text();
    QTableView::keyPressEvent(event);
    if (onKeyPress && t.size() == 1 && t[0].unicode() >= 32) onKeyPress(fromQs(t)[0]);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && onKeyUp) onKeyUp();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (onResize) onResize(viewport()->width());
}

}  // namespace cenoskop
