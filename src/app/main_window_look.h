// The main window's designed face, shared by the code that builds its widgets and the code that
// refreshes them: its colours and its font, set on each widget itself.
#pragma once

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include "fonts.h"

namespace cenoskop {

inline const QColor kNavyColor(0x00, 0x00, 0x80);
inline const QColor kMaroonColor(0x80, 0x00, 0x00);

// The window's designed face: MS Sans Serif 8 pt bold (or its metric-compatible stand-in).
inline QFont windowFont() {
    return uiFont(QStringLiteral("MS Sans Serif"), 8, true);
}

// Set on the widget itself, so that no class font of the platform's theme stands in for it.
inline void setDesignedFont(QWidget* w, const QFont& font) {
    w->setFont(font);
    if (auto* view = qobject_cast<QTableView*>(w)) view->horizontalHeader()->setFont(font);
}

}  // namespace cenoskop
