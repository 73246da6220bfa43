#include "fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace cenoskop {

namespace {

QFont buildFont(const QString& family, qreal pointSize, bool bold, bool italic, bool underline) {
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

}  // namespace

QFont uiFont(const QString& family, qreal pointSize, bool bold, bool italic, bool underline) {
    // Each face is looked up once: the font database's look-up asks fontconfig every time. The
    // fonts live as long as the process (never destroyed after the application object).
    static auto* const built = new QHash<QString, QFont>;
    const QString key = family + QLatin1Char('/') + QString::number(pointSize) + QLatin1Char('/') +
                        QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-') +
                        QLatin1Char(underline ? 'u' : '-');
    auto it = built->constFind(key);
    if (it == built->constEnd())
        it = built->insert(key, buildFont(family, pointSize, bold, italic, underline));
    return *it;
}

}  // namespace cenoskop
