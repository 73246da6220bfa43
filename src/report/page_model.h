// The page model of the extracts: what a banded report prints, in millimetres, without any
// drawing. The report form (report_form.h) fills it from the selection; the layout
// (page_layout.h) places it on pages; the painter (report_painter.h) draws the placed pages.
//
// A report is an A4 portrait page set-up and three bands: the page header (first page), the
// detail band (printed once) and the page footer (kept at the bottom of the page). Every label,
// memo and picture sits at its left and top from its band's top left corner. Texts are cp1251.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/date.h"

namespace cenoskop {

// Colours as 0xRRGGBB.
inline constexpr uint32_t kReportBlack = 0x000000;
inline constexpr uint32_t kReportWhite = 0xFFFFFF;
inline constexpr uint32_t kReportMaroon = 0x800000;
inline constexpr uint32_t kReportRed = 0xFF0000;
inline constexpr uint32_t kReportYellow = 0xFFFF00;
inline constexpr uint32_t kReportNavy = 0x000080;

struct ReportFont {
    std::string family;  // "Arial" or "Times New Roman"
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

enum class TextAlign { Left, Right };

// A label or a memo.
//
// Width: 0 means the label grows to its text, at most to the band's right edge, where it wraps
// words. Height: 0 means it grows downward with its lines. A fixed height clips the lines that
// do not fit; `stretch` makes the height a minimum that grows with the text instead, and what
// stands below it in the band moves down by as much as it grew.
struct ReportText {
    std::string name;  // the report's own name: "lrModel", "QRC", "QRLabel13" …
    double left = 0;   // mm from the band's left edge; for TextAlign::Right the right edge
    double top = 0;    // mm from the band's top edge
    double width = 0;
    double height = 0;
    bool wordWrap = true;
    bool stretch = false;
    // How far a line may run past the width before it wraps, as a fraction of the width: room
    // for the two-line captions, whose widths were set against narrower screen fonts.
    double overrun = 0;
    TextAlign align = TextAlign::Left;
    ReportFont font;
    uint32_t color = kReportBlack;
    // The printed lines (a label has one; a memo has its printed lines).
    std::vector<std::string> lines;
    // A memo whose lines stand level with the lines of the named memo of the same band: line i
    // of both starts at the same height, the shorter side taking blank room when the other wraps.
    std::string levelWith;
    // A field that prints a date (today's) instead of lines, in the interface language
    // (extractDate).
    std::optional<Date> date;
};

enum class PictureKind { Logo, IssueBadge };

// A picture of our own drawing; `lines` are the texts it shows.
struct ReportPicture {
    std::string name;
    PictureKind kind = PictureKind::Logo;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    std::vector<std::string> lines;
    // The logo's emblem ends this far below the picture's top (0: at its bottom), so that it
    // keeps clear of the rule under the page header.
    double emblemBottom = 0;
};

// Where the logo's emblem, a square, stands inside its picture, in millimetres from the
// picture's top left corner.
struct EmblemBox {
    double left = 0;
    double top = 0;
    double side = 0;
};
EmblemBox logoEmblem(const ReportPicture& logo);

enum class BandKind { PageHeader, Detail, PageFooter };

struct ReportBand {
    std::string name;
    BandKind kind = BandKind::Detail;
    double width = 185.2;
    double height = 0;
    std::vector<ReportText> texts;
    std::vector<ReportPicture> pictures;

    const ReportText* text(std::string_view name) const;
};

struct PageSetup {
    double paperWidth = 210.0;  // A4, portrait
    double paperHeight = 297.0;
    double marginTop = 0;
    double marginBottom = 0;
    double marginLeft = 0;
    double marginRight = 0;
    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

struct Report {
    std::string name;  // "QR" or "QRNC"
    PageSetup page;
    std::vector<ReportBand> bands;  // page header, detail, page footer

    const ReportBand* band(BandKind kind) const;
    // The first text of that name in any band.
    const ReportText* text(std::string_view name) const;
};

// The values the used-vehicle extract prints.
struct UsedExtractValues {
    std::string lrModel, lrYear, lrPred, lrProd, lrProb;
    std::string lrAVG, lrKZ, QRLabel13, lrKZA, QRLabel18, lrCN, QRLabel15;
    std::vector<std::string> QRC, QRV;  // printed lines
    Date today;
};

// The values the new-vehicle extract prints.
struct NewExtractValues {
    std::string lrModelNC, lrNCProd, L_SupplierInfo;
    std::vector<std::string> QRMemo1, QRMemo2;  // printed lines
    uint32_t QRMemo1Color = kReportBlack;
    uint32_t QRMemo2Color = kReportBlack;
    Date today;
};

// The two reports with their values in place.
Report buildQR(const UsedExtractValues& values);
Report buildQRNC(const NewExtractValues& values);

// Fixed texts of both extracts (cp1251).
const std::string& SourceCaptionText();  // "Источник информации:"
std::string SourceLineText();            // the issue and its date
const std::string& CertificateText();    // the registration certificate
const std::string& AuthorityText();      // who issued it
std::string ExchangeRateCaption();  // "Курс доллара США по НБУ на 02.08.2011"
const std::string& ExchangeRateValue();  // "7.9712"

}  // namespace cenoskop
