/*
 * Builds and caches interface fonts, substituting Liberation Serif for a missing Times New Roman
 * and Liberation Sans for any other missing family. fittingFont and narrowestFittingFont condense
 * only such a substituted face, using QFont stretch. An installed family is returned as it is.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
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
    // The key spells out every parameter, so fonts that differ in any of them are cached apart:
    // Arial at 8 points, bold, gives "Arial/8/b--".
    const QString key = family + QLatin1Char('/') + QString::number(pointSize) + QLatin1Char('/') +
                        QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-') +
                        QLatin1Char(underline ? 'u' : '-');
    auto it = built->constFind(key);
    if (it == built->constEnd())
        it = built->insert(key, buildFont(family, pointSize, bold, italic, underline));
    return *it;
}

namespace {

// A single text wider than its room fails the whole face; an empty list of rooms always fits.
bool fits(const QFont& font, const std::vector<TextRoom>& rooms) {
    const QFontMetrics metrics(font);
    for (const TextRoom& room : rooms) {
        for (const QString& text : room.texts) {
            if (metrics.horizontalAdvance(text) > room.width) return false;
        }
    }
    return true;
}

}  // namespace

namespace {
constexpr int kNarrowest = 75;
}  // namespace

QFont narrowestFittingFont(const QString& family, qreal pointSize, bool bold) {
    QFont font = uiFont(family, pointSize, bold);
    // Only the substitute is condensed; a stretch of 75 means 75 % of the normal width.
    if (!QFontDatabase::hasFamily(family)) font.setStretch(kNarrowest);
    return font;
}

QFont fittingFont(const QString& family, qreal pointSize, const std::vector<TextRoom>& rooms,
                  bool bold) {
    QFont font = uiFont(family, pointSize, bold);
    if (QFontDatabase::hasFamily(family)) return font;
    // Tries stretches 100, 99 and so on down to 76, measuring every text at each, so the first
    // that fits is the widest. If none fits, 75 is used without measuring.
    for (int stretch = 100; stretch > kNarrowest; --stretch) {
        font.setStretch(stretch);
        if (fits(font, rooms)) return font;
    }
    font.setStretch(kNarrowest);
    return font;
}

}  // namespace cenoskop
