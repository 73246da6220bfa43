#include "page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace cenoskop {

namespace {

// Room for rounding: a line that overruns its box by less than this still fits.
constexpr double kTolerance = 0.05;

struct Cursor {
    size_t page = 0;
    double y = 0;
};

// Where the designed heights of a band land on the pages. A designed height at or below an
// anchor's stands as far below the anchor's place as it is below the anchor's height; texts that
// grow or go on to a further page add anchors.
class BandFlow {
  public:
    BandFlow(Cursor origin) { anchors_.push_back({0.0, origin}); }

    Cursor at(double designed) const {
        const Anchor* best = &anchors_.front();
        for (const Anchor& a : anchors_) {
            if (a.designed <= designed + 1e-9) best = &a;
        }
        return {best->place.page, best->place.y + (designed - best->designed)};
    }

    // From `designed` downward the band goes on at `place`.
    void moveTo(double designed, Cursor place) {
        auto it = std::find_if(anchors_.begin(), anchors_.end(),
                               [&](const Anchor& a) { return a.designed >= designed - 1e-9; });
        if (it != anchors_.end() && std::abs(it->designed - designed) <= 1e-9) {
            it->place = place;
        } else {
            anchors_.insert(it, {designed, place});
        }
    }

  private:
    struct Anchor {
        double designed;
        Cursor place;
    };
    std::vector<Anchor> anchors_;
};

class Layout {
  public:
    Layout(const Report& report, const TextMeasure& measure) : report_(report), measure_(measure) {
        out_.page = report.page;
        out_.pages.emplace_back();
    }

    LaidOutReport run() {
        const PageSetup& p = report_.page;
        const ReportBand* footer = report_.band(BandKind::PageFooter);
        footerTop_ = p.paperHeight - p.marginBottom - (footer ? footer->height : 0.0);
        double y = p.marginTop;
        if (const ReportBand* header = report_.band(BandKind::PageHeader)) {
            placeBand(*header, {0, y}, false);
            y += header->height;
        }
        if (const ReportBand* detail = report_.band(BandKind::Detail)) {
            placeBand(*detail, {0, y}, true);
        }
        if (footer) placeBand(*footer, {out_.pages.size() - 1, footerTop_}, false);
        return std::move(out_);
    }

  private:
    // One text and the memo that stands level with it, if any.
    struct Side {
        const ReportText* text = nullptr;
        std::vector<std::string> lines;
        double lineHeight = 0;
        double width = 0;
        bool fixed = false;  // clips the lines below its height
    };

    Side side(const ReportBand& band, const ReportText& text) const {
        Side s;
        s.text = &text;
        s.lines = text.date
                      ? std::vector<std::string>{extractDate(*text.date, uiLanguage(), measure_)}
                      : text.lines;
        s.lineHeight = measure_.lineHeight(text.font);
        s.width = wrapWidth(band, text);
        s.fixed = !text.stretch && text.height > 0;
        return s;
    }

    std::vector<LinePiece> wrapped(const Side& s, const std::string& line) const {
        if (!s.text->wordWrap || s.text->align == TextAlign::Right) return {{0, line.size()}};
        return wrapLine(line, s.width, s.text->font, measure_);
    }

    void placeBand(const ReportBand& band, Cursor origin, bool flows) {
        for (const ReportPicture& picture : band.pictures) {
            out_.pages[origin.page].pictures.push_back(
                {picture, report_.page.marginLeft + picture.left, origin.y + picture.top});
        }
        std::vector<const ReportText*> order;
        for (const ReportText& text : band.texts) {
            if (!text.levelWith.empty() && band.text(text.levelWith)) continue;  // placed with it
            order.push_back(&text);
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const ReportText* a, const ReportText* b) { return a->top < b->top; });
        BandFlow flow(origin);
        for (const ReportText* text : order) {
            const ReportText* follower = nullptr;
            for (const ReportText& other : band.texts) {
                if (other.levelWith == text->name) follower = &other;
            }
            placeText(band, *text, follower, flow, flows);
        }
    }

    // Whether a line of `s` at `offset` below the text's top is printed.
    static bool kept(const Side& s, double offset) {
        return !s.fixed || offset + s.lineHeight <= s.text->height + kTolerance;
    }

    void placeText(const ReportBand& band, const ReportText& text, const ReportText* follower,
                   BandFlow& flow, bool flows) {
        const Side lead = side(band, text);
        Side level;
        if (follower) level = side(band, *follower);
        const size_t rows = std::max(lead.lines.size(), level.lines.size());
        Cursor at = flow.at(text.top);
        // Distance of the current row from the text's top as designed, without page breaks.
        double offset = 0;
        bool broke = false;
        for (size_t i = 0; i < rows; ++i) {
            const bool leadDone = lead.fixed && !kept(lead, offset);
            const bool levelDone = !follower || (level.fixed && !kept(level, offset));
            if (leadDone && levelDone) break;  // nothing more can print
            std::vector<LinePiece> leadLines, levelLines;
            if (i < lead.lines.size()) leadLines = wrapped(lead, lead.lines[i]);
            if (follower && i < level.lines.size()) levelLines = wrapped(level, level.lines[i]);
            // A row takes at least one line of the text, even when empty.
            const size_t leadRows = std::max<size_t>(leadLines.size(), 1);
            double yLead = at.y, yLevel = at.y;
            for (size_t k = 0; k < std::max(leadRows, levelLines.size()); ++k) {
                const double o = offset + static_cast<double>(k) * lead.lineHeight;
                const double oLevel = offset + static_cast<double>(k) * level.lineHeight;
                const bool leadPrints =
                    k < leadLines.size() && kept(lead, o) && !blank(leadLines[k]);
                const bool levelPrints =
                    k < levelLines.size() && kept(level, oLevel) && !blank(levelLines[k]);
                const double bottom = std::max(leadPrints ? yLead + lead.lineHeight : 0.0,
                                               levelPrints ? yLevel + level.lineHeight : 0.0);
                const double top = leadPrints && levelPrints ? std::min(yLead, yLevel)
                                   : leadPrints              ? yLead
                                                             : yLevel;
                // A line already at a page's top stays there, however tall.
                if (flows && (leadPrints || levelPrints) && bottom > footerTop_ + kTolerance &&
                    top > report_.page.marginTop + kTolerance) {
                    newPage(at);
                    if (!broke) {
                        broke = true;
                        // What stands beside or below this line goes on to the new page too.
                        if (!text.stretch) {
                            flow.moveTo(text.top + (follower ? std::min(o, oLevel) : o), at);
                        }
                    }
                    yLead = yLevel = at.y;
                }
                if (leadPrints) place(text, lead, i, leadLines[k], at.page, yLead);
                if (levelPrints) place(*follower, level, i, levelLines[k], at.page, yLevel);
                if (k < leadRows) yLead += lead.lineHeight;
                if (k < levelLines.size()) yLevel += level.lineHeight;
            }
            const double leadHeight = static_cast<double>(leadRows) * lead.lineHeight;
            const double levelHeight = static_cast<double>(levelLines.size()) * level.lineHeight;
            at.y = std::max(yLead, yLevel);
            offset += std::max(leadHeight, levelHeight);
        }
        if (text.stretch) {
            // What the designed height holds in whole lines; below it the band follows the text.
            const double holds =
                lead.lineHeight > 0
                    ? std::floor((text.height + kTolerance) / lead.lineHeight) * lead.lineHeight
                    : text.height;
            if (offset > holds + kTolerance || broke) {
                flow.moveTo(text.top + std::min(offset, holds), at);
            }
        }
    }

    // An empty line prints nothing and goes on to no further page.
    static bool blank(const LinePiece& piece) { return piece.length == 0; }

    void newPage(Cursor& at) {
        ++at.page;
        if (out_.pages.size() <= at.page) out_.pages.resize(at.page + 1);
        at.y = report_.page.marginTop;
    }

    void place(const ReportText& text, const Side& s, size_t line, const LinePiece& piece,
               size_t page, double y) {
        PlacedText placed;
        placed.name = text.name;
        placed.y = y;
        placed.lineHeight = s.lineHeight;
        placed.font = text.font;
        placed.color = text.color;
        placed.text = s.lines[line].substr(piece.offset, piece.length);
        placed.line = line;
        placed.offset = piece.offset;
        if (text.align == TextAlign::Right) {
            placed.x =
                report_.page.marginLeft + text.left - measure_.textWidth(text.font, placed.text);
        } else {
            placed.x = report_.page.marginLeft + text.left;
            if (!text.wordWrap) placed.clipWidth = text.width > 0 ? text.width : 0;
        }
        out_.pages[page].texts.push_back(std::move(placed));
    }

    const Report& report_;
    const TextMeasure& measure_;
    LaidOutReport out_;
    double footerTop_ = 0;
};

// The longest prefix of `word` no wider than `width`, at least one byte; `hint` is where to
// start looking (the length of the previous piece of the word). Widens or narrows the probe by
// doubling steps, then halves the interval: a few measurements of about one line's length.
size_t fittingPrefix(std::string_view word, size_t hint, double width, const ReportFont& font,
                     const TextMeasure& measure) {
    const auto fits = [&](size_t n) {
        return measure.textWidth(font, word.substr(0, n)) <= width + 1e-9;
    };
    size_t good = 0;               // known to fit (0: none yet; one byte always goes)
    size_t bad = word.size() + 1;  // known not to fit
    size_t probe = std::clamp<size_t>(hint, 1, word.size());
    if (fits(probe)) {
        good = probe;
        for (size_t step = 1; good < word.size(); step *= 2) {
            probe = std::min(word.size(), good + step);
            if (!fits(probe)) {
                bad = probe;
                break;
            }
            good = probe;
        }
    } else {
        bad = probe;
        for (size_t step = 1; bad > 1; step *= 2) {
            probe = bad > step ? bad - step : 1;
            if (fits(probe)) {
                good = probe;
                break;
            }
            bad = probe;
        }
    }
    while (good + 1 < bad) {
        const size_t mid = good + (bad - good) / 2;
        if (fits(mid)) {
            good = mid;
        } else {
            bad = mid;
        }
    }
    return std::max<size_t>(good, 1);
}

}  // namespace

std::string extractDate(const Date& date, UiLanguage language, const TextMeasure& measure) {
    switch (language) {
        case UiLanguage::Russian:
            break;
        case UiLanguage::Ukrainian: {
            char text[16];
            std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
            return text;
        }
        case UiLanguage::English:
            if (std::string text = englishDate(date); !text.empty()) return text;
            break;
    }
    return measure.shortDate(date);
}

std::vector<const PlacedText*> LaidOutPage::linesOf(std::string_view name) const {
    std::vector<const PlacedText*> lines;
    for (const PlacedText& t : texts) {
        if (t.name == name) lines.push_back(&t);
    }
    return lines;
}

LaidOutReport layoutReport(const Report& report, const TextMeasure& measure) {
    return Layout(report, measure).run();
}

double wrapWidth(const ReportBand& band, const ReportText& text) {
    // Space kept between a column and the column that stands level with it on its right.
    constexpr double kColumnGap = 1.0;
    double width = text.width > 0 ? text.width : band.width - text.left;
    for (const ReportText& other : band.texts) {
        if (other.levelWith == text.name && other.left > text.left &&
            other.left < text.left + width + kColumnGap) {
            width = std::min(width, other.left - text.left - kColumnGap);
        }
    }
    return width * (1 + text.overrun);
}

std::vector<LinePiece> wrapLine(std::string_view line, double width, const ReportFont& font,
                                const TextMeasure& measure) {
    const auto widthOf = [&](size_t from, size_t to) {
        return measure.textWidth(font, line.substr(from, to - from));
    };
    if (widthOf(0, line.size()) <= width + 1e-9) return {{0, line.size()}};

    std::vector<LinePiece> out;
    // The line being filled: [start, end), `filled` wide.
    size_t start = 0, end = 0;
    double filled = 0;
    bool open = false;
    const auto close = [&] {
        if (open) out.push_back({start, end - start});
        open = false;
    };
    // Starts a line with the word [from, to), `wordWidth` wide; a word wider than a line is cut
    // into pieces that fit, the last piece starting the line.
    size_t hint = 1;
    const auto startWith = [&](size_t from, size_t to, double wordWidth) {
        while (to - from > 1) {
            if (wordWidth <= width + 1e-9) {
                // The rest fits by the sum of its pieces; measured whole to be sure.
                wordWidth = widthOf(from, to);
                if (wordWidth <= width + 1e-9) break;
            }
            const std::string_view rest = line.substr(from, to - from);
            const size_t n = fittingPrefix(rest, hint, width, font, measure);
            if (n >= rest.size()) break;
            hint = n;
            out.push_back({from, n});
            wordWidth -= widthOf(from, from + n);
            from += n;
        }
        start = from;
        end = to;
        filled = wordWidth;
        open = true;
    };

    size_t i = 0;
    bool first = true;
    while (i < line.size()) {
        const size_t wordStart = line.find_first_not_of(' ', i);
        if (wordStart == std::string_view::npos) break;  // spaces at the end of the line
        size_t wordEnd = wordStart;
        while (wordEnd < line.size() && line[wordEnd] != ' ') {
            if (breaksAfter(line[wordEnd++])) break;
        }
        if (first) {
            const double w = widthOf(0, wordEnd);  // with the line's leading spaces
            if (w <= width + 1e-9) {
                start = 0;
                end = wordEnd;
                filled = w;
                open = true;
            } else {
                startWith(wordStart, wordEnd, widthOf(wordStart, wordEnd));
            }
            first = false;
        } else {
            const double w = widthOf(i, wordEnd);  // the spaces before the word and the word
            if (filled + w <= width + 1e-9) {
                end = wordEnd;
                filled += w;
            } else {
                close();
                startWith(wordStart, wordEnd, widthOf(wordStart, wordEnd));
            }
        }
        i = wordEnd;
    }
    close();
    if (out.empty()) out.push_back({0, 0});
    return out;
}

std::vector<std::string> wrapWords(std::string_view line, double width, const ReportFont& font,
                                   const TextMeasure& measure) {
    std::vector<std::string> lines;
    for (const LinePiece& p : wrapLine(line, width, font, measure)) {
        lines.emplace_back(line.substr(p.offset, p.length));
    }
    return lines;
}

}  // namespace cenoskop
