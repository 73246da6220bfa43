#include "report_painter.h"

#include <QDate>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "data/cp1251.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/ui_text.h"
#include "preview_window.h"
#include "qt/qt_text.h"

namespace cenoskop {

namespace {

constexpr double kMmPerInch = 25.4;

// Millimetres to the pixels of a device.
struct Mm {
    explicit Mm(const QPaintDevice& device)
        : sx(device.logicalDpiX() / kMmPerInch), sy(device.logicalDpiY() / kMmPerInch) {}
    double sx, sy;
    QPointF point(double x, double y) const { return {x * sx, y * sy}; }
    QRectF rect(double x, double y, double w, double h) const {
        return {x * sx, y * sy, w * sx, h * sy};
    }
};

// The largest font of `base` up to its size whose `text` fits `width` pixels on the device.
QFont fitted(QFont base, const QString& text, double width, const QPaintDevice* device) {
    for (int i = 0; i < 40; ++i) {
        const QFontMetricsF fm(base, device);
        const double w = fm.horizontalAdvance(text);
        if (w <= width || base.pointSizeF() <= 4) break;
        base.setPointSizeF(std::max(4.0, base.pointSizeF() * width / w * 0.98));
    }
    return base;
}

QString pictureLine(const ReportPicture& p, size_t i) {
    return i < p.lines.size() ? qs(p.lines[i]) : QString();
}

// The publication's logo: an emblem with a price tag, the title and two lines under it.
void drawLogo(QPainter& painter, const Mm& mm, const ReportPicture& p, double x, double y) {
    const QPaintDevice* device = painter.device();
    const EmblemBox box = logoEmblem(p);
    const double side = box.side;
    const QColor navy = rgb(kReportNavy);
    const QColor maroon = rgb(kReportMaroon);

    // Emblem: a navy rounded square holding a white price tag.
    const QRectF emblem = mm.rect(x + box.left, y + box.top, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(navy);
    painter.drawRoundedRect(emblem, emblem.width() * 0.12, emblem.height() * 0.12);
    const double ex = emblem.left(), ey = emblem.top(), es = emblem.width();
    QPainterPath tag;
    tag.moveTo(ex + es * 0.14, ey + es * 0.50);
    tag.lineTo(ex + es * 0.36, ey + es * 0.22);
    tag.lineTo(ex + es * 0.86, ey + es * 0.22);
    tag.lineTo(ex + es * 0.86, ey + es * 0.78);
    tag.lineTo(ex + es * 0.36, ey + es * 0.78);
    tag.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(tag);
    painter.setBrush(navy);
    painter.drawEllipse(QPointF(ex + es * 0.33, ey + es * 0.50), es * 0.05, es * 0.05);
    QFont letter = reportQFont({"Arial", 30, true, false});
    letter = fitted(letter, QStringLiteral("Ц"), es * 0.36, device);
    painter.setFont(letter);
    painter.setPen(maroon);
    painter.drawText(QRectF(ex + es * 0.42, ey + es * 0.22, es * 0.42, es * 0.56), Qt::AlignCenter,
                     QStringLiteral("Ц"));

    // Title and subtitle to the right of the emblem.
    const double tx = x + side + 3.0;
    const double tw = p.width - side - 3.0;
    const QRectF titleBox = mm.rect(tx, y + p.height * 0.08, tw, p.height * 0.46);
    QFont title = reportQFont({"Arial", 40, true, false});
    title = fitted(title, pictureLine(p, 0), titleBox.width(), device);
    painter.setFont(title);
    painter.setPen(navy);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, pictureLine(p, 0));
    painter.setPen(QPen(rgb(kReportRed), 0.6 * mm.sy));
    painter.drawLine(mm.point(tx, y + p.height * 0.58), mm.point(x + p.width, y + p.height * 0.58));
    QFont sub = reportQFont({"Arial", 11, false, true});
    painter.setFont(sub);
    painter.setPen(maroon);
    const double lineH = p.height * 0.16;
    for (size_t i = 1; i < p.lines.size(); ++i) {
        const double ly = y + p.height * 0.62 + static_cast<double>(i - 1) * lineH;
        painter.drawText(mm.rect(tx, ly, tw, lineH), Qt::AlignLeft | Qt::AlignVCenter,
                         pictureLine(p, i));
    }
}

// The issue badge: the issue number and the month of issue in red on a yellow ground.
void drawIssueBadge(QPainter& painter, const Mm& mm, const ReportPicture& p, double x, double y) {
    const QPaintDevice* device = painter.device();
    const QRectF box = mm.rect(x, y, p.width, p.height);
    const QColor red = rgb(kReportRed);
    painter.setPen(QPen(red, 0.7 * mm.sx));
    painter.setBrush(rgb(kReportYellow));
    painter.drawRect(box.adjusted(0.35 * mm.sx, 0.35 * mm.sy, -0.35 * mm.sx, -0.35 * mm.sy));
    painter.setPen(red);
    const QRectF numberBox =
        mm.rect(x + p.width * 0.08, y + p.height * 0.08, p.width * 0.84, p.height * 0.44);
    QFont number = fitted(reportQFont({"Arial", 26, true, false}), pictureLine(p, 0),
                          numberBox.width(), device);
    painter.setFont(number);
    painter.drawText(numberBox, Qt::AlignCenter, pictureLine(p, 0));
    QFont small = reportQFont({"Arial", 10, true, false});
    painter.setFont(small);
    const double lineH = p.height * 0.18;
    for (size_t i = 1; i < p.lines.size(); ++i) {
        const double ly = y + p.height * 0.52 + static_cast<double>(i - 1) * lineH;
        painter.drawText(mm.rect(x, ly, p.width, lineH), Qt::AlignCenter, pictureLine(p, i));
    }
}

void drawPicture(QPainter& painter, const Mm& mm, const PlacedPicture& placed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (placed.picture.kind) {
        case PictureKind::Logo:
            drawLogo(painter, mm, placed.picture, placed.x, placed.y);
            break;
        case PictureKind::IssueBadge:
            drawIssueBadge(painter, mm, placed.picture, placed.x, placed.y);
            break;
    }
    painter.restore();
}

// The faces of the fonts drawn so far, looked up once each: a page of a long text draws
// thousands of lines in one or two fonts.
class FaceCache {
  public:
    const QFont& face(const ReportFont& f) {
        for (const auto& [font, face] : faces_) {
            if (font == f) return face;
        }
        faces_.emplace_back(f, reportQFont(f));
        return faces_.back().second;
    }

  private:
    std::deque<std::pair<ReportFont, QFont>> faces_;
};

void drawText(QPainter& painter, const Mm& mm, const PlacedText& t, FaceCache& faces) {
    if (t.text.empty() || t.color == kReportWhite) return;
    const QFont& font = faces.face(t.font);
    const QFontMetricsF fm(font, painter.device());
    painter.save();
    painter.setFont(font);
    painter.setPen(rgb(t.color));
    if (t.clipWidth > 0) {
        painter.setClipRect(mm.rect(t.x, t.y, t.clipWidth, t.lineHeight));
    }
    const QPointF top = mm.point(t.x, t.y);
    painter.drawText(QPointF(top.x(), top.y() + fm.ascent()), qs(t.text));
    painter.restore();
}

}  // namespace

QFont reportQFont(const ReportFont& f) {
    QString family = qsUtf8(f.family);
    if (!QFontDatabase::hasFamily(family)) {
        family = f.family == "Times New Roman" ? QStringLiteral("Liberation Serif")
                                               : QStringLiteral("Liberation Sans");
    }
    QFont font(family);
    font.setPointSizeF(f.pointSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setKerning(false);
    return font;
}

// The fonts measured so far, a report uses a handful: each with the advance of every byte of
// the code page. No kerning is applied and the code page's letters form no ligature that
// changes a width, so a text's advance is the sum of its characters' advances; summing them
// costs a table look-up per character and cannot overflow the font engine's fixed-point sums,
// as measuring a text of some hundred thousand characters at 1200 dpi whole would.
struct QtTextMeasure::FontTable {
    ReportFont font;
    double height = 0;                  // pixels
    std::array<double, 256> advance{};  // pixels
};

struct QtTextMeasure::Fonts {
    std::deque<FontTable> known;  // stays where it is as fonts are added
};

QtTextMeasure::QtTextMeasure(const QPaintDevice* device)
    : device_(device), fonts_(std::make_unique<Fonts>()) {}

QtTextMeasure::~QtTextMeasure() = default;

const QtTextMeasure::FontTable& QtTextMeasure::metrics(const ReportFont& font) const {
    for (const FontTable& k : fonts_->known) {
        if (k.font == font) return k;
    }
    const QFontMetricsF fm(reportQFont(font), device_);
    FontTable k;
    k.font = font;
    k.height = fm.height();
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        k.advance[static_cast<size_t>(b)] = fm.horizontalAdvance(qs(std::string_view(&c, 1)));
    }
    fonts_->known.push_back(std::move(k));
    return fonts_->known.back();
}

double QtTextMeasure::textWidth(const ReportFont& font, std::string_view text) const {
    const FontTable& k = metrics(font);
    double pixels = 0;
    for (const char c : text) pixels += k.advance[static_cast<unsigned char>(c)];
    return pixels * kMmPerInch / device_->logicalDpiX();
}

double QtTextMeasure::lineHeight(const ReportFont& font) const {
    return metrics(font).height * kMmPerInch / device_->logicalDpiY();
}

QString systemShortDate(const Date& date) {
    return QLocale::system().toString(QDate(date.year, date.month, date.day), QLocale::ShortFormat);
}

std::string QtTextMeasure::shortDate(const Date& date) const {
    const auto text = fromQsWhole(systemShortDate(date));
    if (text) return *text;
    // A format with characters outside the code page: day, month and year as digits.
    return fromQs(QDate(date.year, date.month, date.day).toString(QStringLiteral("dd.MM.yyyy")));
}

void prepareReportDevice(QPagedPaintDevice& device) {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);
}

void paintPages(QPainter& painter, const LaidOutReport& pages, QPagedPaintDevice& device) {
    const Mm mm(device);
    FaceCache faces;
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        if (i > 0) device.newPage();
        const LaidOutPage& page = pages.pages[i];
        for (const PlacedPicture& p : page.pictures) drawPicture(painter, mm, p);
        for (const PlacedText& t : page.texts) drawText(painter, mm, t, faces);
    }
}

int paintReport(const Report& report, QPagedPaintDevice& device) {
    prepareReportDevice(device);
    const QtTextMeasure measure(&device);
    const LaidOutReport pages = layoutReport(report, measure);
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    paintPages(painter, pages, device);
    painter.end();
    return static_cast<int>(pages.pages.size());
}

int writeReportPdf(const Report& report, const QString& path) {
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setCreator(qs(uiText("Contents", "Ценоскоп")));
    writer.setTitle(qs(ExtractTitle()));
    const int pages = paintReport(report, writer);
    if (pages == 0)
        throw Exception(pathText(pathFromQs(path)) + ": the PDF file cannot be written");
    return pages;
}

}  // namespace cenoskop
