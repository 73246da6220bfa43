/*
 * Draws the contents window's cover into a kCourseClientWidth by kCourseClientHeight pixmap with
 * QPainter primitives alone. drawCoverPicture paints in layers from back to front: the sky
 * gradient and glow, the road, the translated title block, two cars, the issue-badge frame with
 * the price date, the caption, and last the panel behind the buttons. The car helpers share one
 * coordinate system whose origin is on the axle line, so drawCar places and sizes a car with a
 * single translate and scale. Every font is sized in pixels so that text keeps its size in the
 * fixed-size pixmap.
 */
#include "cover_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "app/core/course_form.h"
#include "fonts.h"
#include "qt/qt_text.h"

namespace cenoskop {

namespace {

// uiFont resolves family, bold and italic, and setPixelSize then overrides the 10 points passed to
// it, so the size is fixed in pixmap pixels rather than depending on the screen's DPI.
QFont pixelFont(const QString& family, int pixels, bool bold = false, bool italic = false) {
    QFont f = uiFont(family, 10, bold, italic);
    f.setPixelSize(pixels);
    return f;
}

// A saloon car in profile, its wheels' centres on y = 0, nose to the right.
QPainterPath carBody() {
    // The outline runs from the rear bottom (-150,-8) over the roof at y = -88 to the front bottom
    // (152,-8), and closeSubpath draws the flat sill back to the start, so the body stands 8 units
    // above the wheel centres and the wheels overlap it.
    QPainterPath p;
    p.moveTo(-150, -8);
    p.cubicTo(-152, -30, -140, -42, -112, -46);
    p.lineTo(-70, -50);
    p.cubicTo(-50, -78, -20, -88, 20, -88);
    p.cubicTo(56, -88, 78, -74, 96, -54);
    p.cubicTo(132, -50, 150, -40, 152, -22);
    p.lineTo(152, -8);
    p.closeSubpath();
    return p;
}

// Two closed subpaths, rear and front side windows, leave a gap between x = 12 and x = 22 where
// the pillar line is drawn later.
QPainterPath carWindows() {
    QPainterPath p;
    p.moveTo(-56, -52);
    p.cubicTo(-40, -72, -18, -80, 12, -80);
    p.lineTo(12, -52);
    p.closeSubpath();
    p.moveTo(22, -80);
    p.cubicTo(50, -80, 68, -70, 82, -52);
    p.lineTo(22, -52);
    p.closeSubpath();
    return p;
}

// save and restore bracket the translate and scale so that the second car and the rest of the
// cover start from an untouched painter. Sizes are in body units: at scale 0.62 the 302-unit body
// spans about 187 pixels.
void drawCar(QPainter& p, QPointF at, qreal scale, const QColor& body) {
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    // The shade runs from the roof (y = -88) down to the axle line in the car's own units, so each
    // car is shaded the same way whatever its scale.
    QLinearGradient shade(0, -88, 0, 0);
    shade.setColorAt(0, body.lighter(150));
    shade.setColorAt(0.55, body);
    shade.setColorAt(1, body.darker(170));
    p.setPen(QPen(body.darker(220), 2));
    p.setBrush(shade);
    p.drawPath(carBody());
    p.setBrush(QColor(0xC8, 0xE0, 0xF4));
    p.setPen(QPen(body.darker(250), 1.5));
    p.drawPath(carWindows());
    p.setPen(QPen(body.darker(200), 1.5));
    // Door lines, drawn after the windows so that they cross the glass.
    p.drawLine(QPointF(16, -50), QPointF(16, -10));
    p.drawLine(QPointF(-54, -50), QPointF(-60, -12));
    // The wheels at x = -92 and x = 96 are drawn last so that they cover the body's lower edge,
    // with a radius-24 tyre and a radius-12 hub.
    for (const qreal x : {-92.0, 96.0}) {
        p.setBrush(QColor(0x20, 0x20, 0x24));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 0), 24, 24);
        p.setBrush(QColor(0xB8, 0xBC, 0xC4));
        p.drawEllipse(QPointF(x, 0), 12, 12);
    }
    p.restore();
}

}  // namespace

// The sky fill covers every pixel of the uninitialised pixmap, so it must come first.
QPixmap drawCoverPicture() {
    const int w = kCourseClientWidth, h = kCourseClientHeight;
    QPixmap pixmap(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Night-blue background with a lighter glow behind the title.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0A, 0x23, 0x4E));
    sky.setColorAt(1, QColor(0x1C, 0x4A, 0x86));
    p.fillRect(0, 0, w, h, sky);
    // The glow fades to full transparency at radius 260 around (230,120), so it only lightens the
    // sky behind the title.
    QRadialGradient glow(QPointF(230, 120), 260);
    glow.setColorAt(0, QColor(0x4C, 0x82, 0xC8, 150));
    glow.setColorAt(1, QColor(0x4C, 0x82, 0xC8, 0));
    p.fillRect(0, 0, w, h, glow);

    // A road with its centre line under the cars.
    p.fillRect(QRectF(0, 250, 470, 34), QColor(0x2E, 0x33, 0x3C));
    // y = 267 is the middle of the road band, which runs from 250 to 284.
    p.setPen(QPen(QColor(0xF0, 0xD0, 0x40), 3, Qt::DashLine));
    p.drawLine(QPointF(0, 267), QPointF(470, 267));

    // Title block.
    p.setPen(Qt::white);
    p.setFont(pixelFont(QStringLiteral("Arial"), 64, true));
    p.drawText(QRectF(20, 18, 440, 80), Qt::AlignHCenter | Qt::AlignVCenter,
               qtr("Contents", "ЦЕНОСКОП"));
    p.fillRect(QRectF(70, 98, 340, 4), QColor(0xFF, 0xD8, 0x20));
    p.setFont(pixelFont(QStringLiteral("Arial"), 17, true));
    p.drawText(QRectF(20, 106, 440, 26), Qt::AlignHCenter,
               qtr("Contents", "Средние цены на автомобили в Украине"));
    p.setPen(QColor(0xFF, 0xE0, 0x60));
    p.setFont(pixelFont(QStringLiteral("Arial"), 15, false, true));
    p.drawText(QRectF(20, 132, 440, 22), Qt::AlignHCenter,
               qtr("Contents", "электронная версия печатного справочника"));

    // Both cars have their wheel centres at y = 262, inside the road band.
    drawCar(p, QPointF(150, 262), 0.62, QColor(0xC0, 0x20, 0x28));
    drawCar(p, QPointF(340, 262), 0.55, QColor(0xD8, 0xDC, 0xE2));

    // Frame around the issue badge (the badge itself is a panel of the window at 100,299).
    p.setPen(QPen(QColor(0xFF, 0xE0, 0x60), 2));
    p.setBrush(Qt::NoBrush);
    // The frame lies 8 pixels outside the badge panel at 100,299.
    p.drawRoundedRect(QRectF(92, 291, 89, 75), 6, 6);
    p.setPen(Qt::white);
    p.setFont(pixelFont(QStringLiteral("Arial"), 15, true));
    p.drawText(QRectF(196, 300, 270, 60), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               qs(CoverPriceDateText()));

    p.setPen(QColor(0xB0, 0xC8, 0xE8));
    p.setFont(pixelFont(QStringLiteral("Arial"), 12));
    p.drawText(QRectF(20, 420, 440, 60), Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
               qtr("Contents",
                   "Подержанные и новые автомобили, автобусы и грузовые ТС:\n"
                   "цены, характеристики, комплектация, нормо-часы ремонта."));

    // The light-yellow panel under the column of buttons.
    const QRectF panel(478, 12, 312, 470);
    // The translucent shadow, offset by 4,4, is drawn first so that the panel hides all of it
    // except its lower right edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(panel.translated(4, 4), 8, 8);
    p.setBrush(QColor(0xFF, 0xFB, 0xD6));
    p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
    p.drawRoundedRect(panel, 8, 8);
    p.setPen(QPen(QColor(0xC8, 0xB4, 0x60), 1));
    // The separators stop 10 pixels inside the panel's sides, which run from 478 to 790.
    p.drawLine(QPointF(488, 258), QPointF(780, 258));
    p.drawLine(QPointF(488, 442), QPointF(780, 442));
    // Painting has to end before the pixmap is returned and used.
    p.end();
    return pixmap;
}

}  // namespace cenoskop
