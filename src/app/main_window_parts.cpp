/*
 * Implements the main window's own widget kinds and helpers. VolumeBox is a locale-free spin box
 * that treats unfinished text as 0. A proxy style replaces only the tooltip wake-up delay, reading
 * a static value on each query; installHintTiming must put that style in place once, and after
 * that setHintPause only writes the static. keepTypedText stops an editable combo box from
 * rewriting what the user typed. NCModelDelegate paints each new-vehicle model cell from the
 * layout that NewCarsForm::gNCModelDrawCell returns. ResizingPanel passes every resize to a stored
 * callback.
 */
#include "main_window_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include "grid_view.h"
#include "newcars/new_cars_form.h"
#include "qt/qt_text.h"

namespace cenoskop {

namespace {

class HintTimingStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    static inline int wakeUpDelay = -1;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Only the tooltip wake-up delay is replaced, and only while the pause is 0 or more. Every
        // other hint comes from the base style.
        if (hint == QStyle::SH_ToolTip_WakeUpDelay && wakeUpDelay >= 0) return wakeUpDelay;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

std::string fromQt(const QString& text) {
    return fromQs(text);
}

void focusChild(QWidget& window, std::string_view name) {
    // findChild searches all descendants and takes the first widget with that name. If there is
    // none, the focus stays where it is.
    if (auto* w = window.findChild<QWidget*>(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))))
        w->setFocus(Qt::OtherFocusReason);
}

VolumeBox::VolumeBox(QWidget* parent) : QSpinBox(parent) {
    setLocale(QLocale::c());
    setRange(0, 99999);
}

QValidator::State VolumeBox::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    // Intermediate text such as "" or "-" is accepted rather than being put back when the user
    // leaves the box; valueFromText then reads it as 0.
    return state == QValidator::Intermediate ? QValidator::Acceptable : state;
}

int VolumeBox::valueFromText(const QString& text) const {
    bool whole = false;
    const int value = text.toInt(&whole);
    // For example, "" or "-" fails toInt and gives 0, while "1600" gives 1600.
    return whole ? value : 0;
}

void installHintTiming() {
    // The check stops the style from being wrapped a second time when this is called again.
    if (dynamic_cast<HintTimingStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new HintTimingStyle(QApplication::style()->name()));
    }
}

void setHintPause(int milliseconds) {
    HintTimingStyle::wakeUpDelay = milliseconds;
}

void keepTypedText(QComboBox* combo) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The combo's own handlers for Enter and for leaving the text are disconnected, while other
    // receivers of these signals are kept.
    QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    QObject::disconnect(combo->lineEdit(), &QLineEdit::returnPressed, combo, nullptr);
}

NCModelDelegate::NCModelDelegate(const NewCarsForm& form, GridView* view)
    : QStyledItemDelegate(view), form_(form), view_(view) {}

void NCModelDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    // The view's row is mapped to the form's grid row before the form is asked how to draw the
    // cell.
    const int row = view_->gridModel()->gridRow(index.row());
    const QFontMetrics fm(option.font);
    const NCModelCellPaint look =
        form_.gNCModelDrawCell(index.column(), row, fm.height() - fm.descent(),
                               option.state.testFlag(QStyle::State_Selected));
    const QColor background = shownColour(look.background, option.palette);
    const QColor text = shownColour(look.textColor, option.palette);
    QFont font = option.font;
    if (look.addBold) font.setBold(true);
    p->save();
    p->fillRect(option.rect, background);
    p->setPen(text);
    p->setFont(font);
    const QFontMetrics bm(font);
    const QPoint origin = option.rect.topLeft() + QPoint(look.left, 0);
    // Each line is drawn at its baseline: the line's top plus the bold-aware font's ascent,
    // shifted right from the cell's edge by look.left.
    p->drawText(origin + QPoint(0, look.line1Top + bm.ascent()), qs(look.line1));
    if (look.hasLine2) p->drawText(origin + QPoint(0, look.line2Top + bm.ascent()), qs(look.line2));
    p->restore();
}

void ResizingPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The callback runs after the base handling. A panel with no callback set does nothing more.
    if (onResize) onResize(size());
}

}  // namespace cenoskop
