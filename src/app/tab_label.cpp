#include "tab_label.h"

#include <QPainter>
#include <QTextOption>

namespace cenoskop {

void TabLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    // Tab stops every eight average characters, as the system's text drawing expands them.
    QTextOption option(alignment());
    option.setTabStopDistance(8.0 * fontMetrics().averageCharWidth());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    p.drawText(QRectF(contentsRect()), text(), option);
}

}  // namespace cenoskop
