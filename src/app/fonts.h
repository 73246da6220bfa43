// Fonts of the windows: the designed family where it is installed, else the metric-compatible
// Liberation face, so that measured widths and wrapped lines come out as designed.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace cenoskop {

// `family` is "MS Sans Serif", "Arial" or "Times New Roman".
QFont uiFont(const QString& family, qreal pointSize, bool bold = false, bool italic = false,
             bool underline = false);

// Texts that must fit on one line in `width` pixels.
struct TextRoom {
    QStringList texts;
    int width;
};

// A face of `family` (see uiFont) in which every text fits its room. The designed family, where
// installed, is taken as it is: the design fits its own texts. Its stand-in runs wider, so it is
// condensed to the widest stretch at which everything fits, and never below 75 % (a text that
// needs more is cut rather than made unreadable).
QFont fittingFont(const QString& family, qreal pointSize, const std::vector<TextRoom>& rooms,
                  bool bold = false);
// The face fittingFont gives where nothing fits: the narrowest it condenses to.
QFont narrowestFittingFont(const QString& family, qreal pointSize, bool bold);

}  // namespace cenoskop
