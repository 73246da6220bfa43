/*
 * Tests checkLayout against layouts made by layoutReport with the fixed measure. The sample report
 * is laid out, one placed line is spoiled by hand, and checkLayout must report a problem of the
 * expected kind that names the spoiled label. At kTen, 2 mm a character and 4 mm a line make every
 * width and position below easy to work out.
 */
#include "report/extract_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "fake_measure.h"

namespace cenoskop {
namespace {

using report_testing::FixedMeasure;

// 10 pt with the fixed measure: 2 mm a character, 4 mm a line.
using report_testing::kTen;

ReportText text(std::string name, double left, double top, double width, double height,
                std::vector<std::string> lines) {
    return report_testing::placedText(std::move(name), left, top, width, height, std::move(lines));
}

// Margins 10 / 10 / 20 / 10; header 30 mm, footer 20 mm (from 267 mm); a wrapped label of
// 10 characters, a label beside it and a white memo.
Report sample() {
    Report r;
    r.page.marginTop = 10;
    r.page.marginBottom = 10;
    r.page.marginLeft = 20;
    r.page.marginRight = 10;
    ReportBand header{"H", BandKind::PageHeader, 185.2, 30, {}, {}};
    ReportBand detail{"D", BandKind::Detail, 185.2, 100, {}, {}};
    // The label is 20 mm wide, so it holds 10 characters: "aaaa bbbbbbb" (12) and "bbbbbbb ccc"
    // (11) are both too long, giving the three lines "aaaa", "bbbbbbb" and "ccc".
    detail.texts.push_back(text("model", 20, 2, 20, 0, {"aaaa bbbbbbb ccc"}));
    detail.texts.push_back(text("caption", 0, 2, 0, 0, {"Model:"}));
    // The white memo lies under the caption; no overlap between them may be reported, because
    // white text is left out of the check.
    ReportText white = text("hidden", 0, 2, 20, 0, {"under the caption"});
    white.color = kReportWhite;
    detail.texts.push_back(white);
    ReportBand footer{"F", BandKind::PageFooter, 185.2, 20, {}, {}};
    footer.texts.push_back(text("source", 1, 5, 0, 0, {"Source"}));
    r.bands = {header, detail, footer};
    return r;
}

// Searches only the first page and returns nullptr on no match; the spoil lambdas dereference the
// result unchecked, so each name and line they ask for must exist in the clean layout.
PlacedText* find(LaidOutReport& out, const std::string& name, const std::string& line) {
    for (PlacedText& t : out.pages[0].texts) {
        if (t.name == name && t.text == line) return &t;
    }
    return nullptr;
}

TEST(CheckLayout, ACleanLayoutHasNoProblemAndWhiteTextIsNotLookedAt) {
    const Report r = sample();
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    // Asserting the wrap first means an empty check below really covers a wrapped label.
    ASSERT_EQ(out.pages[0].linesOf("model").size(), 3u);  // "aaaa", "bbbbbbb", "ccc"
    EXPECT_TRUE(checkLayout(r, out, FixedMeasure()).empty());
}

TEST(CheckLayout, EachFaultIsFound) {
    const struct {
        const char* name;
        std::function<void(LaidOutReport&)> spoil;
        LayoutProblemKind kind;
        const char* text;
    } cases[] = {
        {"a line left out",
         [](LaidOutReport& o) {
             auto& t = o.pages[0].texts;
             t.erase(t.begin() + (find(o, "model", "bbbbbbb") - t.data()));
         },
         LayoutProblemKind::Dropped, "model"},
        {"the last line left out",
         [](LaidOutReport& o) {
             auto& t = o.pages[0].texts;
             t.erase(t.begin() + (find(o, "model", "ccc") - t.data()));
         },
         LayoutProblemKind::Dropped, "model"},
        {"a line cut short", [](LaidOutReport& o) { find(o, "model", "bbbbbbb")->text = "bbbb"; },
         LayoutProblemKind::Dropped, "model"},
        {"a line that is not the text",
         [](LaidOutReport& o) { find(o, "source", "Source")->text = "Sauce"; },
         LayoutProblemKind::Dropped, "source"},
        {"a word that fits broken between letters",
         [](LaidOutReport& o) {
             // "bbbbbbb" fits on one line, so splitting it is a fault. The copy starts three
             // characters further on and one line (4 mm) lower, and "ccc" moves down too so that
             // no overlap is reported alongside the broken word.
             find(o, "model", "ccc")->y += 4;
             PlacedText* b = find(o, "model", "bbbbbbb");
             PlacedText rest = *b;
             b->text = "bbb";
             rest.text = "bbbb";
             rest.offset += 3;
             rest.y += 4;
             auto& t = o.pages[0].texts;
             // The index comes from b before the insert runs, so b is not used after the vector
             // may have reallocated.
             t.insert(t.begin() + (b - t.data()) + 1, rest);
         },
         LayoutProblemKind::BrokenWord, "model"},
        {"a line past its label's width",
         [](LaidOutReport& o) { find(o, "model", "bbbbbbb")->x += 10; }, LayoutProblemKind::Outside,
         "model"},
        {"a line left of its label", [](LaidOutReport& o) { find(o, "model", "ccc")->x -= 5; },
         LayoutProblemKind::Outside, "model"},
        {"a line in the page footer's room",
         [](LaidOutReport& o) { find(o, "model", "ccc")->y = 265; }, LayoutProblemKind::Outside,
         "model"},
        {"a line in the page header's room",
         [](LaidOutReport& o) { find(o, "caption", "Model:")->y = 30; }, LayoutProblemKind::Outside,
         "caption"},
        {"two lines on top of each other",
         [](LaidOutReport& o) { find(o, "caption", "Model:")->x += 22; },
         LayoutProblemKind::Overlap, "caption"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Report r = sample();
        LaidOutReport out = layoutReport(r, FixedMeasure());
        c.spoil(out);
        const auto problems = checkLayout(r, out, FixedMeasure());
        ASSERT_FALSE(problems.empty());
        bool found = false;
        // Overlap names two labels, so the case's label may stand in either text or other.
        for (const LayoutProblem& p : problems) {
            found = found || (p.kind == c.kind && (p.text == c.text || p.other == c.text));
        }
        EXPECT_TRUE(found) << layoutProblemName(problems[0].kind) << " " << problems[0].text << ": "
                           << problems[0].detail;
    }
}

TEST(CheckLayout, AWordWiderThanALineMayBeBrokenAndACommaIsABreak) {
    Report r = sample();
    // "abcdefghijklmn" (14 characters) cannot fit in 10, so it breaks after "abcdefghij". "klmn
    // ab,cdefgh" is 14 characters again, so the line breaks after the comma, leaving "klmn ab,"
    // (8) and "cdefgh".
    r.bands[1].texts[0].lines = {"abcdefghijklmn ab,cdefgh"};
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    std::vector<std::string> lines;
    for (const PlacedText* t : out.pages[0].linesOf("model")) lines.push_back(t->text);
    EXPECT_EQ(lines, (std::vector<std::string>{"abcdefghij", "klmn ab,", "cdefgh"}));
    EXPECT_TRUE(checkLayout(r, out, FixedMeasure()).empty());
}

}  // namespace
}  // namespace cenoskop
