#include "tab_label.h"

#include <QPainter>

namespace cenoskop {

void TabLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    int flags = Qt::TextExpandTabs | static_cast<int>(alignment());
    if (wordWrap()) flags |= Qt::TextWordWrap;
    p.drawText(contentsRect(), flags, text());
}

}  // namespace cenoskop
