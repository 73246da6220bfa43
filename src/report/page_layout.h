// Places a report on pages: every line of every label and memo at its place on the paper, in
// millimetres from the paper's top left corner.
//
//   the page header prints on the first page, below the top margin;
//   the detail band follows it, its texts in the order of their tops; a text that stretches
//     grows downward with its lines, and every text of the band that stands below the last line
//     its designed height holds moves down by as much as it grew; a line that would reach the
//     page footer's place goes on at the top of a further page, and what stands below it with
//     it;
//   the page footer is kept at the bottom of the page, on the last page;
//   labels and memos wrap at their width (a label that grows to its text wraps at the band's
//     right edge; a text's `overrun` lets its lines run that much past it); lines break at
//     spaces and after a comma or semicolon, a word is broken between letters only when it is
//     wider than a whole line; a box of fixed height prints only the lines that fit in it whole;
//   a memo that stands level with another is laid out row by row with it, so each of its lines
//     starts at the height of the other memo's line of the same number.
//
// The cost grows with the text: each word is measured once, and a word wider than a line is
// cut with a few measurements of one line's length.
//
// Measuring is the painter's: it knows the fonts. Tests measure with a fixed advance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ui_text.h"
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

// The date an extract prints, in the interface language `language`, cp1251. Russian keeps the
// printed guide's form, the system's short date format (`measure`'s); Ukrainian writes day,
// month and year in digits with points ("02.08.2011"), as Ukrainian documents date themselves,
// whatever the system's format; English writes the day, the month's name and the year
// ("2 August 2011"), which reads the same to British and American readers.
std::string extractDate(const Date& date, UiLanguage language, const TextMeasure& measure);

struct PlacedText {
    std::string name;  // the label or memo the line belongs to
    double x = 0;      // left end of the line
    double y = 0;      // top of the line
    double lineHeight = 0;
    double clipWidth = 0;  // 0: not clipped
    ReportFont font;
    uint32_t color = kReportBlack;
    std::string text;
    size_t line = 0;    // the text's line it comes from
    size_t offset = 0;  // where in that line it starts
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

// One line wrapped to `width`: breaks at spaces and after a comma or semicolon, keeps the line's
// leading spaces, drops the spaces at a break; a word wider than the width is broken between
// letters. Each piece is the part of `line` from `offset`, `length` bytes long.
struct LinePiece {
    size_t offset = 0;
    size_t length = 0;
    friend bool operator==(const LinePiece&, const LinePiece&) = default;
};
std::vector<LinePiece> wrapLine(std::string_view line, double width, const ReportFont& font,
                                const TextMeasure& measure);

// The same as texts.
std::vector<std::string> wrapWords(std::string_view line, double width, const ReportFont& font,
                                   const TextMeasure& measure);

// Whether a line may break right after this character although no space follows it.
inline bool breaksAfter(char c) {
    return c == ',' || c == ';';
}

// The width a text's lines wrap at: its own width, or up to the band's right edge for a label
// that grows to its text, with its overrun; a column stops 1 mm short of the column that stands
// level with it on its right (the codes of the abbreviations before their descriptions).
double wrapWidth(const ReportBand& band, const ReportText& text);

}  // namespace cenoskop
