#include "page_layout.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace cenoskop {

namespace {

// Room for rounding: a line that overruns its box by less than this still fits.
constexpr double kTolerance = 0.05;
// The widths of the labels were set against the screen's hinted fonts, which run up to about 2 %
// narrower than the printed faces; a line may overrun its width by that much rather than wrap.
constexpr double kWrapSlack = 0.02;

struct Cursor {
    size_t page = 0;
    double y = 0;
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
            placeBand(*header, {0, y});
            y += header->height;
        }
        if (const ReportBand* detail = report_.band(BandKind::Detail)) placeBand(*detail, {0, y});
        if (footer) placeBand(*footer, {out_.pages.size() - 1, footerTop_});
        return std::move(out_);
    }

  private:
    void placeBand(const ReportBand& band, Cursor origin) {
        for (const ReportPicture& picture : band.pictures) {
            out_.pages[origin.page].pictures.push_back(
                {picture, report_.page.marginLeft + picture.left, origin.y + picture.top});
        }
        for (const ReportText& text : band.texts) {
            if (!text.levelWith.empty() && band.text(text.levelWith)) continue;  // placed with it
            const ReportText* follower = nullptr;
            for (const ReportText& other : band.texts) {
                if (other.levelWith == text.name) follower = &other;
            }
            placeText(band, text, follower, origin);
        }
    }

    std::vector<std::string> wrapped(const ReportBand& band, const ReportText& text,
                                     const std::string& line) const {
        if (!text.wordWrap || text.align == TextAlign::Right) return {line};
        const double width = text.width > 0 ? text.width : band.width - text.left;
        return wrapWords(line, width * (1 + kWrapSlack), text.font, measure_);
    }

    std::vector<std::string> sourceLines(const ReportText& text) const {
        if (text.date) return {measure_.shortDate(*text.date)};
        return text.lines;
    }

    // The box of a text: its top on the page and the lowest line bottom it allows.
    struct Box {
        const ReportText* text;
        std::vector<std::string> lines;
        double lineHeight;
        double bottom;  // relative to the band, when the height is fixed
        bool fixed;
    };

    Box box(const ReportText& text) const {
        Box b{&text, sourceLines(text), measure_.lineHeight(text.font), 0, false};
        b.fixed = !text.stretch && text.height > 0;
        b.bottom = text.top + text.height;
        return b;
    }

    void placeText(const ReportBand& band, const ReportText& text, const ReportText* follower,
                   Cursor origin) {
        const Box lead = box(text);
        std::optional<Box> side;
        if (follower) side = box(*follower);
        const size_t rows = std::max(lead.lines.size(), side ? side->lines.size() : size_t{0});
        Cursor at{origin.page, origin.y + text.top};
        // Offset of the current row from the text's top, as long as it stays on its first page.
        double offset = 0;
        bool firstPage = true;
        for (size_t i = 0; i < rows; ++i) {
            const auto leadLines = i < lead.lines.size() ? wrapped(band, text, lead.lines[i])
                                                         : std::vector<std::string>{};
            std::vector<std::string> sideLines;
            if (side && i < side->lines.size())
                sideLines = wrapped(band, *follower, side->lines[i]);
            const double leadHeight =
                static_cast<double>(std::max<size_t>(leadLines.size(), 1)) * lead.lineHeight;
            const double sideHeight =
                side ? static_cast<double>(sideLines.size()) * side->lineHeight : 0.0;
            const double rowHeight = std::max(leadHeight, sideHeight);
            const bool blank = allBlank(leadLines) && allBlank(sideLines);
            if (text.stretch && !blank && at.y + rowHeight > footerTop_ + kTolerance) {
                newPage(at);
                firstPage = false;
            }
            placeLines(text, lead, leadLines, at, offset, true);
            if (side) placeLines(*follower, *side, sideLines, at, offset, firstPage);
            at.y += rowHeight;
            offset += rowHeight;
        }
    }

    static bool allBlank(const std::vector<std::string>& lines) {
        return std::all_of(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.empty(); });
    }

    void newPage(Cursor& at) {
        ++at.page;
        if (out_.pages.size() <= at.page) out_.pages.resize(at.page + 1);
        at.y = report_.page.marginTop;
    }

    // Places the lines of one row of a text starting at `at`; `offset` is the row's distance
    // from the text's top, for the clipping of a fixed box, which holds only on its first page.
    void placeLines(const ReportText& text, const Box& b, const std::vector<std::string>& lines,
                    Cursor at, double offset, bool onFirstPage) {
        for (size_t k = 0; k < lines.size(); ++k) {
            const double lineOffset = offset + static_cast<double>(k) * b.lineHeight;
            if (b.fixed &&
                (!onFirstPage || text.top + lineOffset + b.lineHeight > b.bottom + kTolerance)) {
                return;
            }
            if (lines[k].empty()) continue;
            PlacedText placed;
            placed.name = text.name;
            placed.y = at.y + static_cast<double>(k) * b.lineHeight;
            placed.lineHeight = b.lineHeight;
            placed.font = text.font;
            placed.color = text.color;
            placed.text = lines[k];
            if (text.align == TextAlign::Right) {
                placed.x =
                    report_.page.marginLeft + text.left - measure_.textWidth(text.font, lines[k]);
            } else {
                placed.x = report_.page.marginLeft + text.left;
                if (!text.wordWrap) placed.clipWidth = text.width > 0 ? text.width : 0;
            }
            out_.pages[at.page].texts.push_back(std::move(placed));
        }
    }

    const Report& report_;
    const TextMeasure& measure_;
    LaidOutReport out_;
    double footerTop_ = 0;
};

}  // namespace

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

std::vector<std::string> wrapWords(std::string_view line, double width, const ReportFont& font,
                                   const TextMeasure& measure) {
    const auto fits = [&](std::string_view s) {
        return measure.textWidth(font, s) <= width + 1e-9;
    };
    if (fits(line)) return {std::string(line)};

    // Pieces: the spaces before a word and the word.
    std::vector<std::pair<std::string_view, std::string_view>> pieces;
    size_t i = 0;
    while (i < line.size()) {
        const size_t wordStart = line.find_first_not_of(' ', i);
        if (wordStart == std::string_view::npos) break;  // spaces at the end of the line
        size_t wordEnd = line.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = line.size();
        pieces.emplace_back(line.substr(i, wordStart - i),
                            line.substr(wordStart, wordEnd - wordStart));
        i = wordEnd;
    }

    std::vector<std::string> out;
    std::string current;
    // Puts a word on a line of its own, broken between letters when it is wider than the line.
    const auto startWith = [&](std::string_view word) {
        while (!fits(word)) {
            size_t n = 1;
            while (n < word.size() && fits(word.substr(0, n + 1))) ++n;
            out.emplace_back(word.substr(0, n));
            word.remove_prefix(n);
        }
        current = std::string(word);
    };
    for (size_t p = 0; p < pieces.size(); ++p) {
        const auto [spaces, word] = pieces[p];
        if (p == 0) {
            const std::string first = std::string(spaces) + std::string(word);
            if (fits(first)) {
                current = first;
            } else {
                startWith(word);
            }
            continue;
        }
        std::string candidate = current + std::string(spaces) + std::string(word);
        if (fits(candidate)) {
            current = std::move(candidate);
        } else {
            out.push_back(std::exchange(current, {}));
            startWith(word);
        }
    }
    out.push_back(std::move(current));
    return out;
}

}  // namespace cenoskop
