#include "fonts.h"

#include <QFontDatabase>

namespace cenoskop {

QFont uiFont(const QString& family, qreal pointSize, bool bold, bool italic, bool underline) {
    QString face = family;
    if (!QFontDatabase::hasFamily(face)) {
        face = family == QStringLiteral("Times New Roman") ? QStringLiteral("Liberation Serif")
                                                            : QStringLiteral("Liberation Sans");
    }
    QFont font(face);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

}  // namespace cenoskop
