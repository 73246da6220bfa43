/*
 * Checks a laid-out report against its source bands. For every visible text it checks three
 * things: the placed lines reproduce the text, no word that would fit a line was broken, and each
 * line stays inside its label's box and its band's vertical room. After that, every page is
 * checked for visible lines lying on top of each other. Checker indexes the placed lines by text
 * name in its constructor and works out where the footer begins. It then collects LayoutProblem
 * entries, which run moves out. checkLayout builds one Checker and calls run once.
 */
#include "extract_check.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace cenoskop {

namespace {

// Rounding room, in millimetres.
constexpr double kTolerance = 0.05;
// How much of a text a problem quotes.
constexpr size_t kQuote = 60;

std::string quote(std::string_view s) {
    // Cuts by bytes: a 75-byte text becomes its first 60 bytes followed by "...".
    if (s.size() <= kQuote) return std::string(s);
    return std::string(s.substr(0, kQuote)) + "...";
}

bool visible(const ReportText& t) {
    // White text counts as not printed. run skips it, and checkOverlaps leaves its lines out.
    return t.color != kReportWhite;
}

// A placed line with where it stands.
struct Placed {
    const PlacedText* line;
    size_t page;
};

// The horizontal ink of a placed line: from the end of its leading spaces to the end of its
// last visible character; empty when it has none.
struct Extent {
    double left = 0, right = 0;
    bool empty = true;
};

// Example: "  ab" at x = 10 with the two spaces 2 mm wide gives left = 12. Right is x plus the
// width of "  ab". A clip width caps right at x + clipWidth. A line of only spaces gives an empty
// extent.
Extent extentOf(const PlacedText& t, const TextMeasure& measure) {
    const size_t first = t.text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const size_t last = t.text.find_last_not_of(' ');
    Extent e;
    e.empty = false;
    e.left = t.x + (first > 0 ? measure.textWidth(t.font, std::string_view(t.text).substr(0, first))
                              : 0.0);
    e.right = t.x + measure.textWidth(t.font, std::string_view(t.text).substr(0, last + 1));
    if (t.clipWidth > 0) e.right = std::min(e.right, t.x + t.clipWidth);
    return e;
}

class Checker {
  public:
    Checker(const Report& report, const LaidOutReport& pages, const TextMeasure& measure)
        : report_(report), pages_(pages), measure_(measure) {
        for (size_t p = 0; p < pages.pages.size(); ++p) {
            // Pages are walked in order, and each page's texts in its own order, so a name's lines
            // are listed in layout order. checkWhole and checkBreaks walk them in that order. The
            // pointers point into `pages`, which the Checker holds by reference.
            for (const PlacedText& t : pages.pages[p].texts) byName_[t.name].push_back({&t, p});
        }
        const ReportBand* footer = report.band(BandKind::PageFooter);
        // Example: paper 297 mm, bottom margin 10 and a 15 mm footer give footerTop_ = 272.
        // Without a footer band it is 287.
        footerTop_ =
            report.page.paperHeight - report.page.marginBottom - (footer ? footer->height : 0.0);
    }

    std::vector<LayoutProblem> run() {
        for (const ReportBand& band : report_.bands) {
            for (const ReportText& text : band.texts) {
                if (!visible(text)) continue;
                const auto found = byName_.find(text.name);
                // A text with no placed lines gets this empty list. checkWhole then reports its
                // first line that is not all spaces as not printed.
                static const std::vector<Placed> none;
                const std::vector<Placed>& placed = found == byName_.end() ? none : found->second;
                checkWhole(text, placed);
                checkBreaks(band, text, placed);
                checkPlaces(band, text, placed);
            }
        }
        // Runs after all texts because it compares lines of different texts.
        checkOverlaps();
        return std::move(problems_);
    }

  private:
    void add(LayoutProblemKind kind, const std::string& text, size_t page, std::string detail,
             std::string other = {}) {
        problems_.push_back({kind, text, std::move(other), page, std::move(detail)});
    }

    std::vector<std::string> sourceLines(const ReportText& text) const {
        // A date text is compared with the date as extractDate writes it in the current interface
        // language, not with its stored lines.
        if (text.date) return {extractDate(*text.date, uiLanguage(), measure_)};
        return text.lines;
    }

    // Every visible character of the text is printed, each placed line being a part of it.
    void checkWhole(const ReportText& text, const std::vector<Placed>& placed) {
        const std::vector<std::string> lines = sourceLines(text);
        // k carries across source lines. Each source line i takes the run of placed lines whose
        // line index is i, and any placed line left over afterwards belongs to no source line.
        size_t k = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            size_t covered = 0;  // bytes of the line accounted for
            for (; k < placed.size() && placed[k].line->line == i; ++k) {
                const PlacedText& p = *placed[k].line;
                // A part that starts before the covered bytes or past the line's end, or whose
                // text differs from the source there, is not part of the text. Only the first
                // problem of a text is reported.
                if (p.offset < covered || p.offset > line.size() ||
                    line.compare(p.offset, p.text.size(), p.text) != 0) {
                    add(LayoutProblemKind::Dropped, text.name, placed[k].page,
                        "a printed line is not the text: " + quote(p.text));
                    return;
                }
                // Bytes between two parts may only be spaces, which a wrap may drop.
                if (!onlySpaces(line, covered, p.offset)) {
                    add(LayoutProblemKind::Dropped, text.name, placed[k].page,
                        "not printed: " + quote(line.substr(covered, p.offset - covered)));
                    return;
                }
                // Example: for "abc def", parts "abc" at 0 and "def" at 4. Covered becomes 3, the
                // gap [3, 4) is a space, then covered becomes 7, the line's size, so nothing is
                // reported.
                covered = p.offset + p.text.size();
            }
            if (!onlySpaces(line, covered, line.size())) {
                // Uses the page of the last placed line, or page 0 when nothing of the text was
                // placed.
                add(LayoutProblemKind::Dropped, text.name, k > 0 ? placed[k - 1].page : 0,
                    "not printed: " + quote(std::string_view(line).substr(covered)));
                return;
            }
        }
        if (k < placed.size()) {
            add(LayoutProblemKind::Dropped, text.name, placed[k].page,
                "a printed line is not the text: " + quote(placed[k].line->text));
        }
    }

    static bool onlySpaces(const std::string& s, size_t from, size_t to) {
        for (size_t i = from; i < to && i < s.size(); ++i) {
            if (s[i] != ' ') return false;
        }
        return true;
    }

    // No line breaks inside a word that would fit on a line of its own.
    void checkBreaks(const ReportBand& band, const ReportText& text,
                     const std::vector<Placed>& placed) {
        const std::vector<std::string> lines = sourceLines(text);
        const double width = wrapWidth(band, text);
        // The word of the last break looked at: [from, to) of line `line`, and whether it fits.
        size_t wordLine = SIZE_MAX, wordFrom = 0, wordTo = 0;
        bool wordFits = false;
        for (size_t k = 1; k < placed.size(); ++k) {
            const PlacedText& a = *placed[k - 1].line;
            const PlacedText& b = *placed[k].line;
            if (a.line != b.line || a.line >= lines.size() || a.text.empty() || b.text.empty()) {
                continue;
            }
            const std::string& line = lines[a.line];
            const size_t at = b.offset;
            // Only a break where the next part starts exactly where the previous one ended,
            // strictly inside the line, can split a word.
            if (at != a.offset + a.text.size() || at == 0 || at >= line.size()) continue;
            // A break at a space, or after a character breaksAfter accepts, is a normal line
            // break.
            if (line[at - 1] == ' ' || line[at] == ' ' || breaksAfter(line[at - 1])) continue;
            if (wordLine != a.line || at <= wordFrom || at >= wordTo) {
                wordLine = a.line;
                wordFrom = at;
                // The word reaches left to a space or a break character. On the right it reaches
                // to a space, or includes the first break character it meets.
                while (wordFrom > 0 && line[wordFrom - 1] != ' ' &&
                       !breaksAfter(line[wordFrom - 1]))
                    --wordFrom;
                wordTo = at;
                while (wordTo < line.size() && line[wordTo] != ' ') {
                    if (breaksAfter(line[wordTo++])) break;
                }
                const std::string_view word =
                    std::string_view(line).substr(wordFrom, wordTo - wordFrom);
                // Example: a word 30 mm wide with a wrap width of 29.96 still fits (30 <= 30.01),
                // so splitting it is reported.
                wordFits = measure_.textWidth(text.font, word) <= width + kTolerance;
            }
            if (wordFits) {
                add(LayoutProblemKind::BrokenWord, text.name, placed[k].page,
                    quote(line.substr(wordFrom, wordTo - wordFrom)) + " broken after " +
                        quote(line.substr(wordFrom, at - wordFrom)));
            }
        }
    }

    // The vertical room of a band on a page.
    std::pair<double, double> bandRoom(const ReportBand& band, size_t page) const {
        const PageSetup& p = report_.page;
        const ReportBand* header = report_.band(BandKind::PageHeader);
        switch (band.kind) {
            case BandKind::PageHeader:
                // A page header stands at the top margin on every page, and the footer stands at
                // footerTop_.
                return {p.marginTop, p.marginTop + band.height};
            case BandKind::PageFooter:
                return {footerTop_, footerTop_ + band.height};
            case BandKind::Detail:
                break;
        }
        // Detail room starts below the header only on page 0. Example: top margin 10 and a 20 mm
        // header give 30 on page 0 and 10 on later pages.
        const double top = p.marginTop + (page == 0 && header ? header->height : 0.0);
        return {top, footerTop_};
    }

    // Each line inside its label's width and inside its band.
    void checkPlaces(const ReportBand& band, const ReportText& text,
                     const std::vector<Placed>& placed) {
        const double origin = report_.page.marginLeft;
        double boxLeft = origin + text.left;
        double boxRight = origin + text.left + wrapWidth(band, text);
        // For a right-aligned text, text.left is the right edge, so its box runs from the left
        // margin to that edge.
        if (text.align == TextAlign::Right) {
            boxLeft = origin;
            boxRight = origin + text.left;
        } else if (!text.wordWrap && text.width > 0) {
            boxRight = origin + text.left + text.width;
        }
        for (const Placed& p : placed) {
            const PlacedText& t = *p.line;
            const Extent e = extentOf(t, measure_);
            if (e.empty) continue;
            // Both edges get kTolerance of room. One Outside problem is reported per text at most,
            // since the loop returns.
            if (e.right > boxRight + kTolerance || e.left < boxLeft - kTolerance) {
                add(LayoutProblemKind::Outside, text.name, p.page,
                    "runs past its label (" + std::to_string(e.right) + " > " +
                        std::to_string(boxRight) + " mm): " + quote(t.text));
                return;
            }
            const auto [top, bottom] = bandRoom(band, p.page);
            // The whole line height must fit inside the band's room on that line's page.
            if (t.y < top - kTolerance || t.y + t.lineHeight > bottom + kTolerance) {
                add(LayoutProblemKind::Outside, text.name, p.page,
                    "outside its band (" + std::to_string(t.y) +
                        " mm from the top): " + quote(t.text));
                return;
            }
        }
    }

    // No two visible lines of a page on top of each other.
    void checkOverlaps() {
        // A placed line whose name appears in no band is still checked; only names known to be
        // invisible are dropped.
        std::map<std::string_view, bool> shown;
        for (const ReportBand& band : report_.bands) {
            for (const ReportText& text : band.texts) shown[text.name] = visible(text);
        }
        for (size_t page = 0; page < pages_.pages.size(); ++page) {
            struct Box {
                const PlacedText* t;
                Extent e;
            };
            std::vector<Box> boxes;
            for (const PlacedText& t : pages_.pages[page].texts) {
                const auto s = shown.find(t.name);
                if (s != shown.end() && !s->second) continue;
                const Extent e = extentOf(t, measure_);
                if (!e.empty) boxes.push_back({&t, e});
            }
            // Sorted by top, so the inner loop can stop at the first line that starts below a's
            // bottom.
            std::sort(boxes.begin(), boxes.end(),
                      [](const Box& a, const Box& b) { return a.t->y < b.t->y; });
            for (size_t i = 0; i < boxes.size(); ++i) {
                const Box& a = boxes[i];
                for (size_t j = i + 1; j < boxes.size(); ++j) {
                    const Box& b = boxes[j];
                    // Example: a at y = 50 with lineHeight 4 stops the loop at any b with y >=
                    // 53.95.
                    if (b.t->y >= a.t->y + a.t->lineHeight - kTolerance) break;
                    // The lines must share more than kTolerance horizontally; lines that only
                    // touch do not count.
                    const bool across =
                        std::min(a.e.right, b.e.right) - std::max(a.e.left, b.e.left) > kTolerance;
                    if (!across) continue;
                    // Each overlapping pair is reported once, under the upper line's name, with
                    // the other line's name attached.
                    add(LayoutProblemKind::Overlap, a.t->name, page,
                        quote(a.t->text) + " / " + quote(b.t->text), b.t->name);
                }
            }
        }
    }

    const Report& report_;
    const LaidOutReport& pages_;
    const TextMeasure& measure_;
    std::map<std::string, std::vector<Placed>, std::less<>> byName_;
    double footerTop_ = 0;
    std::vector<LayoutProblem> problems_;
};

}  // namespace

const char* layoutProblemName(LayoutProblemKind kind) {
    switch (kind) {
        case LayoutProblemKind::Dropped:
            return "dropped";
        case LayoutProblemKind::BrokenWord:
            return "broken word";
        case LayoutProblemKind::Outside:
            return "outside";
        case LayoutProblemKind::Overlap:
            return "overlap";
    }
    // Reached only for a value that none of the enumerators above match.
    return "";
}

std::vector<LayoutProblem> checkLayout(const Report& report, const LaidOutReport& pages,
                                       const TextMeasure& measure) {
    return Checker(report, pages, measure).run();
}

}  // namespace cenoskop
