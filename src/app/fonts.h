// Fonts of the windows: the designed family where it is installed, else the metric-compatible
// Liberation face, so that measured widths and wrapped lines come out as designed.
#pragma once

#include <QFont>
#include <QString>

namespace cenoskop {

// `family` is "MS Sans Serif", "Arial" or "Times New Roman".
QFont uiFont(const QString& family, qreal pointSize, bool bold = false, bool italic = false,
             bool underline = false);

}  // namespace cenoskop
