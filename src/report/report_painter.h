// Draws the extracts with QPainter on a paged device: a printer (the print preview), or a PDF
// file. Positions are taken in millimetres from the paper's top left corner and turned into the
// device's pixels; fonts are sized in points by the device's resolution.
//
// Fonts: "Arial" and "Times New Roman" where installed, else the metric-compatible Liberation
// Sans and Liberation Serif, so that widths and wrapped lines come out as laid out.
//
// Text printed in white (an abbreviations block that is to show nothing) is left out of the
// page altogether: on white paper it is invisible either way, and a saved PDF does not carry
// another vehicle's hidden text.
#pragma once

#include <QFont>
#include <QString>
#include <memory>

#include "page_layout.h"
#include "page_model.h"

class QFontMetricsF;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace cenoskop {

// The installed face for a report font.
QFont reportQFont(const ReportFont& font);

// Measures with the fonts as they draw on `device`. Each font is looked up once, with the advance
// of every character of the code page; a text's width is the sum of its characters' advances.
class QtTextMeasure : public TextMeasure {
  public:
    explicit QtTextMeasure(const QPaintDevice* device);
    ~QtTextMeasure() override;
    QtTextMeasure(const QtTextMeasure&) = delete;
    QtTextMeasure& operator=(const QtTextMeasure&) = delete;
    double textWidth(const ReportFont& font, std::string_view text) const override;
    double lineHeight(const ReportFont& font) const override;
    std::string shortDate(const Date& date) const override;

  private:
    struct FontTable;
    struct Fonts;
    const FontTable& metrics(const ReportFont& font) const;
    const QPaintDevice* device_;
    std::unique_ptr<Fonts> fonts_;
};

// A date in the system's short date format.
QString systemShortDate(const Date& date);

// Sets A4 portrait with the paper's corner as origin (the report's margins are its own).
void prepareReportDevice(QPagedPaintDevice& device);

// Lays the report out with the device's fonts and draws every page on it. Returns the number
// of pages; 0 when the device cannot be painted on.
int paintReport(const Report& report, QPagedPaintDevice& device);

// Draws already placed pages with a painter that is active on `device`.
void paintPages(QPainter& painter, const LaidOutReport& pages, QPagedPaintDevice& device);

// Writes the report to a PDF file; returns its page count. Raises Exception when the file cannot
// be written.
int writeReportPdf(const Report& report, const QString& path);

}  // namespace cenoskop
