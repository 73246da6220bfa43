// Places a report on pages: every line of every label and memo at its place on the paper, in
// millimetres from the paper's top left corner.
//
//   the page header prints on the first page, below the top margin;
//   the detail band follows it; a memo that stretches grows downward with its text and, when
//     it reaches the page footer's place, goes on at the top of a further page;
//   the page footer is kept at the bottom of the page, on the last page;
//   labels and memos wrap words at their width (a label that grows to its text wraps at the
//     band's right edge), a line being allowed to overrun it by 2 %, the margin between the
//     screen fonts the widths were set with and the printed faces; a box of fixed height prints
//     only the lines that fit in it whole;
//   a memo that stands level with another is laid out row by row with it, so each of its lines
//     starts at the height of the other memo's line of the same number.
//
// Measuring is the painter's: it knows the fonts. Tests measure with a fixed advance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "page_model.h"

namespace cenoskop {

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Advance of a cp1251 text in millimetres.
    virtual double textWidth(const ReportFont& font, std::string_view text) const = 0;
    // Height of one line in millimetres.
    virtual double lineHeight(const ReportFont& font) const = 0;
    // A date in the system's short date format, as cp1251.
    virtual std::string shortDate(const Date& date) const = 0;
};

struct PlacedText {
    std::string name;  // the label or memo the line belongs to
    double x = 0;      // left end of the line
    double y = 0;      // top of the line
    double lineHeight = 0;
    double clipWidth = 0;  // 0: not clipped
    ReportFont font;
    uint32_t color = kReportBlack;
    std::string text;
};

struct PlacedPicture {
    ReportPicture picture;
    double x = 0;
    double y = 0;
};

struct LaidOutPage {
    std::vector<PlacedText> texts;
    std::vector<PlacedPicture> pictures;

    // The placed lines of one label or memo, in order.
    std::vector<const PlacedText*> linesOf(std::string_view name) const;
};

struct LaidOutReport {
    PageSetup page;
    std::vector<LaidOutPage> pages;
};

LaidOutReport layoutReport(const Report& report, const TextMeasure& measure);

// One line wrapped at word boundaries to `width`: breaks at spaces, keeps the line's leading
// spaces, drops the spaces at a break; a word wider than the width is broken between letters.
std::vector<std::string> wrapWords(std::string_view line, double width, const ReportFont& font,
                                   const TextMeasure& measure);

}  // namespace cenoskop
