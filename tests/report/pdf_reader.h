// Reads a PDF back: its page count, the text of a page and where a text stands, in millimetres.
#pragma once

#include <QPdfDocument>
#include <QPdfSelection>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <optional>
#include <vector>

namespace cenoskop::report_testing {

class PdfReader {
  public:
    explicit PdfReader(const QString& path) { error_ = doc_.load(path); }
    bool loaded() const { return error_ == QPdfDocument::Error::None; }
    int pages() const { return doc_.pageCount(); }

    // The page's text with every run of white space made one space.
    QString text(int page) {
        QString t = doc_.getAllText(page).text();
        return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }
    bool contains(int page, const QString& needle) { return text(page).contains(needle); }

    // The bounds of the first occurrence of `needle` on the page, in millimetres from the
    // paper's top left corner.
    std::optional<QRectF> bounds(int page, const QString& needle) {
        const std::vector<QRectF> all = everyBounds(page, needle);
        if (all.empty()) return std::nullopt;
        return all.front();
    }

    // The bounds of every occurrence, in the page text's order.
    std::vector<QRectF> everyBounds(int page, const QString& needle) {
        const QString all = doc_.getAllText(page).text();
        std::vector<QRectF> found;
        constexpr double kMmPerPoint = 25.4 / 72.0;
        for (int at = all.indexOf(needle); at >= 0; at = all.indexOf(needle, at + 1)) {
            const QRectF r = doc_.getSelectionAtIndex(page, at, static_cast<int>(needle.size()))
                                 .boundingRectangle();
            found.emplace_back(r.x() * kMmPerPoint, r.y() * kMmPerPoint, r.width() * kMmPerPoint,
                               r.height() * kMmPerPoint);
        }
        return found;
    }

  private:
    QPdfDocument doc_;
    QPdfDocument::Error error_ = QPdfDocument::Error::Unknown;
};

}  // namespace cenoskop::report_testing
