/*
 * Tests the page layout using FixedMeasure, so every position and wrap point is plain arithmetic
 * in millimetres. The tests cover word wrapping, band stacking, the date in the page header,
 * clipping, levelled columns, growing labels and memos that run onto further pages, and the layout
 * check. Most tests take smallReport(), add texts to its detail band, run layoutReport and look up
 * the placed lines by text name through linesOf. The ExtractDate tests also change the global
 * interface language with setUiLanguage, and the page-header test sets it back to Russian when it
 * ends.
 */
#include "report/page_layout.h"

#include <gtest/gtest.h>

#include "fake_measure.h"
#include "report/extract_check.h"

namespace cenoskop {
namespace {

using report_testing::FixedMeasure;
using Lines = std::vector<std::string>;

// 10 pt: 2 mm per character, 4 mm per line.
using report_testing::kTen;

// Each case gives its width in characters; wrapping the 7-character "aaa bbb" at 7 shows that a
// line exactly as wide as the limit still fits.
TEST(WrapWords, BreaksAtSpacesAndBetweenLettersOfLongWords) {
    const FixedMeasure measure;
    const struct {
        const char* name;
        std::string line;
        double widthChars;
        Lines lines;
    } cases[] = {
        {"fits", "aaa bbb", 7, {"aaa bbb"}},
        {"empty", "", 3, {""}},
        {"two words on the first line", "aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
        {"one word per line", "aaa bbb ccc", 4, {"aaa", "bbb", "ccc"}},
        {"leading spaces kept", "   ab cd", 5, {"   ab", "cd"}},
        {"spaces at a break dropped", "ab   cd", 3, {"ab", "cd"}},
        {"spaces at the end ignored", "ab cd      ", 5, {"ab cd"}},
        {"long word broken", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"long word after a short one", "ab cdefghij", 4, {"ab", "cdef", "ghij"}},
        {"leading spaces of a first word too wide dropped", "  abcdef", 6, {"abcdef"}},
        {"break after a comma keeps each code whole", "aa,bbbb,cc", 6, {"aa,", "bbbb,", "cc"}},
        {"codes joined by commas", "ABS,EBD,KDSS,10AB", 10, {"ABS,EBD,", "KDSS,10AB"}},
        {"break after a semicolon", "ab;cdef", 5, {"ab;", "cdef"}},
        {"comma and space", "aa, bbbb", 5, {"aa,", "bbbb"}},
        {"a code longer than a line after a comma", "ab,cdefghij", 4, {"ab,", "cdef", "ghij"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Converts characters to millimetres at 2 mm each. For "codes joined by commas", 10
        // characters give 20 mm: "ABS,EBD,KDSS," would be 13 characters, so the break falls after
        // "EBD," (8 characters), and "KDSS,10AB" (9 characters) fits on the second line.
        EXPECT_EQ(wrapWords(c.line, c.widthChars * 2.0, kTen, measure), c.lines);
    }
}

// A small report: margins 10 / 10 / 20 / 10, header 30 mm, detail 100 mm, footer 20 mm.
Report smallReport() {
    // The page height is not set here; the tests below take it as 297 mm, so the footer's top sits
    // at 297 - 10 - 20 = 267.
    Report r;
    r.name = "T";
    r.page.marginTop = 10;
    r.page.marginBottom = 10;
    r.page.marginLeft = 20;
    r.page.marginRight = 10;
    // The band's fields are name, kind, width, height, texts and pictures; every band is 185.2 mm
    // wide, which is the right edge the date aligns to.
    ReportBand header{"H", BandKind::PageHeader, 185.2, 30, {}, {}};
    ReportText date;
    date.name = "date";
    date.align = TextAlign::Right;
    date.left = 185.2;
    date.font = kTen;
    date.date = Date{2011, 8, 2};
    header.texts.push_back(date);
    ReportText rule;
    rule.name = "rule";
    // A negative left moves the rule 4 mm into the left margin, so it is placed at 20 - 4 = 16.
    rule.left = -4;
    rule.top = 25;
    rule.width = 190.8;
    rule.wordWrap = false;
    rule.font = kTen;
    // 114 underscores at 2 mm each come to 228 mm, wider than the rule's 190.8 mm; because
    // wordWrap is off, the text stays one line and is clipped instead of wrapped.
    rule.lines = {std::string(114, '_')};
    header.texts.push_back(rule);
    // The logo's top left corner is at the band's origin, so on the page it lands exactly on the
    // margins.
    header.pictures.push_back({"logo", PictureKind::Logo, 0, 0, 100, 30, {}});
    ReportBand detail{"D", BandKind::Detail, 185.2, 100, {}, {}};
    ReportBand footer{"F", BandKind::PageFooter, 185.2, 20, {}, {}};
    ReportText source;
    source.name = "source";
    source.left = 1;
    source.top = 5;
    source.font = kTen;
    source.lines = {"Source"};
    footer.texts.push_back(source);
    r.bands = {header, detail, footer};
    return r;
}

// A width or height of 0 lets the text size itself to its content, as the "grows" and growingLabel
// cases show.
ReportText text(std::string name, double left, double top, double width, double height,
                Lines lines) {
    return report_testing::placedText(std::move(name), left, top, width, height, std::move(lines));
}

// Relies on smallReport listing its bands as header, detail, footer; bands[1] is the detail band.
ReportBand& detail(Report& r) {
    return r.bands[1];
}

// The header starts at the top margin and the detail follows 30 mm below it. The footer is
// anchored to the bottom margin rather than stacked: 297 - 10 - 20 = 267 is its top, so "source"
// lies at 272 and 20 + 1 = 21 mm from the left.
TEST(LayoutReport, BandsStackFromTheTopMarginAndTheFooterKeepsToTheBottom) {
    Report r = smallReport();
    detail(r).texts.push_back(text("label", 4, 2, 0, 0, {"Value"}));
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    ASSERT_EQ(out.pages.size(), 1u);
    const LaidOutPage& page = out.pages[0];
    ASSERT_EQ(page.pictures.size(), 1u);
    EXPECT_DOUBLE_EQ(page.pictures[0].x, 20.0);
    EXPECT_DOUBLE_EQ(page.pictures[0].y, 10.0);
    const auto label = page.linesOf("label");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_DOUBLE_EQ(label[0]->x, 24.0);
    EXPECT_DOUBLE_EQ(label[0]->y, 10.0 + 30.0 + 2.0);
    const auto source = page.linesOf("source");
    ASSERT_EQ(source.size(), 1u);
    EXPECT_DOUBLE_EQ(source[0]->y, 297.0 - 10.0 - 20.0 + 5.0);
    EXPECT_DOUBLE_EQ(source[0]->x, 21.0);
}

// The date "02.08.2011" is 10 characters at 2 mm, and it is placed so that it ends at the margin
// plus the band width, 205.2 mm. The rule keeps all 114 characters and is clipped to its 190.8 mm
// width.
TEST(LayoutReport, TheDateIsRightAlignedAndTheRuleClippedUnwrapped) {
    const LaidOutReport out = layoutReport(smallReport(), FixedMeasure());
    const auto date = out.pages[0].linesOf("date");
    ASSERT_EQ(date.size(), 1u);
    EXPECT_EQ(date[0]->text, "02.08.2011");
    EXPECT_DOUBLE_EQ(date[0]->x + 10 * 2.0, 20.0 + 185.2);
    const auto rule = out.pages[0].linesOf("rule");
    ASSERT_EQ(rule.size(), 1u);
    EXPECT_EQ(rule[0]->text.size(), 114u);
    EXPECT_DOUBLE_EQ(rule[0]->clipWidth, 190.8);
    EXPECT_DOUBLE_EQ(rule[0]->x, 16.0);
}

// The system's short date format, as a desktop's locale might give it.
class SystemDateMeasure : public FixedMeasure {
  public:
    // Month/day/two-digit year, a form FixedMeasure never gives, so the ExtractDate tests can tell
    // whether extractDate took the measure's date or built its own.
    std::string shortDate(const Date& d) const override {
        return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" +
               std::to_string(d.year % 100);
    }
};

// The printed Russian keeps the system's short date; Ukrainian and English write their own form,
// whatever the system's.
TEST(ExtractDate, InTheInterfaceLanguage) {
    // The last case has month 0, for which English falls back to the system form; 2024 % 100 gives
    // "24".
    const struct {
        const char* name;
        UiLanguage language;
        Date date;
        const char* text;
    } cases[] = {
        {"Russian: the system's form", UiLanguage::Russian, {2011, 8, 2}, "8/2/11"},
        {"Ukrainian: leading zeros", UiLanguage::Ukrainian, {2011, 8, 2}, "02.08.2011"},
        {"Ukrainian: two-digit day and month", UiLanguage::Ukrainian, {2024, 12, 31}, "31.12.2024"},
        {"Ukrainian: a year before 1000", UiLanguage::Ukrainian, {999, 1, 5}, "05.01.0999"},
        {"English: no leading zero", UiLanguage::English, {2011, 8, 2}, "2 August 2011"},
        {"English: the first month", UiLanguage::English, {2024, 1, 1}, "1 January 2024"},
        {"English: the last month", UiLanguage::English, {2024, 12, 31}, "31 December 2024"},
        {"English: no month: the system's form", UiLanguage::English, {2024, 0, 31}, "0/31/24"},
    };
    const SystemDateMeasure measure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extractDate(c.date, c.language, measure), c.text);
    }
}

// The page header prints the date in the interface language the report is laid out in, and the
// layout check reads it the same way.
TEST(ExtractDate, ThePageHeaderFollowsTheInterfaceLanguage) {
    // Every language lays out the same report. The language is global state set before each
    // layout, and checkLayout must read the header date back in the same language, or it would
    // report a difference.
    const Report r = smallReport();
    for (const auto& [language, text] :
         {std::pair{UiLanguage::English, "2 August 2011"}, std::pair{UiLanguage::Russian, "8/2/11"},
          std::pair{UiLanguage::Ukrainian, "02.08.2011"}}) {
        SCOPED_TRACE(text);
        setUiLanguage(language, {});
        const SystemDateMeasure measure;
        const LaidOutReport out = layoutReport(r, measure);
        const auto date = out.pages[0].linesOf("date");
        ASSERT_EQ(date.size(), 1u);
        EXPECT_EQ(date[0]->text, text);
        EXPECT_TRUE(checkLayout(r, out, measure).empty());
    }
    // Puts the global language back to Russian so that later tests do not inherit the last
    // language from the loop.
    setUiLanguage(UiLanguage::Russian, {});
}

// Each text below is 10 point, so 2 mm per character and 4 mm per line.
TEST(LayoutReport, LabelsWrapAtTheirWidthOrTheBandEdgeAndFixedBoxesKeepWholeLines) {
    Report r = smallReport();
    // 8 characters wide: three lines.
    detail(r).texts.push_back(text("wraps", 4, 0, 16, 0, {"aaaa bbbb cccc"}));
    // Fixed height of 10 mm holds two 4 mm lines of three.
    detail(r).texts.push_back(text("fixed", 4, 20, 16, 10, {"aaaa bbbb cccc"}));
    // Grows to its text: from 169.2 to the band's edge at 185.2 there is room for 8.
    detail(r).texts.push_back(text("grows", 169.2, 40, 0, 0, {"aaaa bbbb cccc"}));
    // A text with an overrun of 2 % stays on one line up to 2 % wider than its width, more
    // wraps; a text without one wraps as soon as it is wider.
    ReportText slack = text("slack", 4, 60, 49.5, 0, {"aaaaaaaaaaaa aaaaaaaaaaaa"});
    // Worked numbers: the text is 25 characters, or 50 mm, against a width of 49.5 mm. With 2 %
    // allowed, the limit is 50.49 mm, so the text stays on one line.
    slack.overrun = 0.02;
    detail(r).texts.push_back(slack);
    // 47 mm × 1.02 = 47.94 mm, which is below 50, so this text wraps even with the overrun.
    ReportText beyond = text("beyond", 4, 70, 47, 0, {"aaaaaaaaaaaa aaaaaaaaaaaa"});
    beyond.overrun = 0.02;
    detail(r).texts.push_back(beyond);
    // With no overrun, 50 mm against 49.5 mm wraps.
    detail(r).texts.push_back(text("exact", 4, 80, 49.5, 0, {"aaaaaaaaaaaa aaaaaaaaaaaa"}));
    // A column wraps 1 mm short of the column level with it on its right (the codes beside
    // their descriptions): up to 23 it would hold 9 characters and touch it, so 8.
    detail(r).texts.push_back(text("codes", 4, 90, 20, 0, {"aaaa bbbb"}));
    // Because "beside" is level with "codes" and starts at 22, "codes" may only reach 21 mm. From
    // its left at 4 that leaves 17 mm, or 8 characters, so the 9-character "aaaa bbbb" wraps.
    ReportText beside = text("beside", 22, 90, 20, 0, {"cccc"});
    beside.levelWith = "codes";
    detail(r).texts.push_back(beside);
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    const LaidOutPage& page = out.pages[0];
    // Collects the strings of a text's placed lines, in placement order, so whole wraps can be
    // compared.
    const auto texts = [&](const char* name) {
        Lines lines;
        for (const PlacedText* t : page.linesOf(name)) lines.push_back(t->text);
        return lines;
    };
    EXPECT_EQ(texts("wraps"), (Lines{"aaaa", "bbbb", "cccc"}));
    EXPECT_EQ(texts("fixed"), (Lines{"aaaa", "bbbb"}));
    EXPECT_EQ(texts("grows"), (Lines{"aaaa", "bbbb", "cccc"}));
    EXPECT_EQ(texts("slack"), (Lines{"aaaaaaaaaaaa aaaaaaaaaaaa"}));
    EXPECT_EQ(texts("beyond"), (Lines{"aaaaaaaaaaaa", "aaaaaaaaaaaa"}));
    EXPECT_EQ(texts("exact"), (Lines{"aaaaaaaaaaaa", "aaaaaaaaaaaa"}));
    EXPECT_EQ(texts("codes"), (Lines{"aaaa", "bbbb"}));
    const PlacedText* besideLine = page.linesOf("beside").at(0);
    for (const PlacedText* code : page.linesOf("codes")) {
        // In page coordinates, the end of each code line, at 2 mm a character, stays at least 1 mm
        // left of the column beside it.
        EXPECT_LE(code->x + 2.0 * static_cast<double>(code->text.size()), besideLine->x - 1.0)
            << code->text;
    }
    const auto wraps = page.linesOf("wraps");
    // Consecutive wrapped lines are one line height, 4 mm, apart.
    EXPECT_DOUBLE_EQ(wraps[1]->y - wraps[0]->y, 4.0);
}

// FixedMeasure(0.4, 0.4) makes characters 4 mm wide at 10 point, so the 20 mm values column holds
// 5 characters. The 10-character "long value" therefore wraps into "long" and "value".
TEST(LayoutReport, ValuesStandLevelWithTheirCaptions) {
    Report r = smallReport();
    ReportText captions = text("captions", 4, 10, 100, 60, {"", "Head", "One:", "Two:", "Three:"});
    captions.stretch = true;
    // The second value wraps into two lines of a 10-character memo.
    ReportText values = text("values", 150, 10, 20, 60, {"", "", "1", "long value", "3"});
    values.levelWith = "captions";
    // Placing the dependent text first shows that levelling does not depend on the order of the
    // band's texts.
    detail(r).texts.push_back(values);  // listed before its partner on purpose
    detail(r).texts.push_back(captions);
    const LaidOutReport out = layoutReport(r, FixedMeasure(0.4, 0.4));
    const auto c = out.pages[0].linesOf("captions");
    const auto v = out.pages[0].linesOf("values");
    // Empty lines give no placed line but still take up their row: five caption lines give four
    // placed lines. The three non-empty values, one of them wrapped in two, also give four.
    ASSERT_EQ(c.size(), 4u);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0]->text, "1");
    EXPECT_DOUBLE_EQ(v[0]->y, c[1]->y);  // "1" with "One:"
    EXPECT_EQ(v[1]->text, "long");
    EXPECT_DOUBLE_EQ(v[1]->y, c[2]->y);  // "long" with "Two:"
    EXPECT_EQ(v[2]->text, "value");
    // The value beside "Two:" takes two lines, so "Three:" moves down 8 mm instead of 4 mm, and
    // the values move with it.
    EXPECT_DOUBLE_EQ(c[3]->y - c[2]->y, 8.0);  // "Three:" moves down by the wrapped line
    EXPECT_DOUBLE_EQ(v[3]->y, c[3]->y);
}

// 80 lines of 4 mm each cannot fit below 50 on a page whose footer starts at 267, so the memo
// grows past its 40 mm height and continues on a second page.
TEST(LayoutReport, AGrowingMemoGoesOnToAFurtherPageAboveTheFooter) {
    Report r = smallReport();
    Lines lines;
    for (int i = 0; i < 80; ++i) lines.push_back("line " + std::to_string(i));
    ReportText memo = text("memo", 4, 10, 100, 40, lines);
    memo.stretch = true;
    detail(r).texts.push_back(memo);
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    ASSERT_EQ(out.pages.size(), 2u);
    const auto first = out.pages[0].linesOf("memo");
    const auto second = out.pages[1].linesOf("memo");
    ASSERT_EQ(first.size() + second.size(), 80u);
    // Page 1 holds the lines from 10 + 30 + 10 = 50 down to the footer's top at 267.
    EXPECT_DOUBLE_EQ(first.front()->y, 50.0);
    // These two checks together pin the split: the last line on page 1 ends at or above 267, and
    // one more line would have crossed it.
    EXPECT_LE(first.back()->y + 4.0, 267.0 + 1e-9);
    EXPECT_GT(first.back()->y + 8.0, 267.0);
    // The second page has no header, so the memo continues right at the top margin.
    EXPECT_DOUBLE_EQ(second.front()->y, 10.0);
    // The second page starts with the line after the last one on page 1, so no line is lost or
    // printed twice.
    EXPECT_EQ(second.front()->text, "line " + std::to_string(first.size()));
    // The header prints on the first page, the footer on the last.
    EXPECT_EQ(out.pages[0].pictures.size(), 1u);
    EXPECT_TRUE(out.pages[1].pictures.empty());
    EXPECT_TRUE(out.pages[0].linesOf("source").empty());
    EXPECT_EQ(out.pages[1].linesOf("source").size(), 1u);
}

TEST(LayoutReport, BlankLinesAtTheEndOfAGrowingMemoMakeNoPage) {
    Report r = smallReport();
    // The 46 empty lines after the 54 lines of "x" would run past 267, but they produce no placed
    // lines and no second page.
    Lines lines(54, "x");  // 50 + 54 * 4 = 266: the last line ends above 267
    lines.resize(100, "");
    ReportText memo = text("memo", 4, 10, 100, 40, lines);
    memo.stretch = true;
    detail(r).texts.push_back(memo);
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    EXPECT_EQ(out.pages.size(), 1u);
    EXPECT_EQ(out.pages[0].linesOf("memo").size(), 54u);
}

// A label of 10 characters by two lines that grows, with a caption beside it and rows below.
Report growingLabel(std::string value) {
    // The model box is 20 mm wide, 10 characters, and 10.8 mm high. That holds two 4 mm lines (8
    // mm); three would need 12 mm. The caption sits beside the box, "below" and "value" sit 2.3 mm
    // under the box's bottom at 10.4, and "further" sits lower still.
    Report r = smallReport();
    detail(r).texts.push_back(text("caption", 0, 2.1, 0, 0, {"Cap:"}));
    ReportText model = text("model", 20, 2.4, 20, 10.8, {std::move(value)});
    model.stretch = true;
    detail(r).texts.push_back(model);
    detail(r).texts.push_back(text("below", 0, 12.7, 0, 0, {"Year"}));
    detail(r).texts.push_back(text("value", 20, 12.7, 0, 0, {"2007"}));
    detail(r).texts.push_back(text("further", 0, 30, 0, 0, {"Price"}));
    return r;
}

TEST(LayoutReport, AGrowingLabelPrintsEveryLineAndMovesTheRowsBelowByAsMuch) {
    // The rows below move by four millimetres for each line past the two the box holds. Three
    // lines end at 2.4 + 12 = 14.4 instead of 10.4, a move of 4; five lines end at 22.4, a move of
    // 12.
    const struct {
        const char* name;
        std::string value;
        size_t lines;
        double moved;  // mm the rows below move down
    } cases[] = {
        {"one line", "aaaa", 1, 0},
        {"the two lines the box holds", "aaaa bbbb cccc", 2, 0},
        {"a third line", "aaaa bbbb cccc dddd eeee", 3, 4},
        {"five lines", "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii", 5, 12},
    };
    const double top = 10 + 30;  // the detail band's top on the page
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Report r = growingLabel(c.value);
        const LaidOutReport out = layoutReport(r, FixedMeasure());
        ASSERT_EQ(out.pages.size(), 1u);
        const LaidOutPage& page = out.pages[0];
        const auto model = page.linesOf("model");
        ASSERT_EQ(model.size(), c.lines);
        for (size_t i = 0; i < model.size(); ++i) {
            // Every line of the label is printed at its full 4 mm pitch, even past the box's fixed
            // height.
            EXPECT_DOUBLE_EQ(model[i]->y, top + 2.4 + 4.0 * static_cast<double>(i));
        }
        // The caption starts beside the box rather than below it, so growth does not move it.
        EXPECT_DOUBLE_EQ(page.linesOf("caption")[0]->y, top + 2.1);  // beside: stays
        EXPECT_DOUBLE_EQ(page.linesOf("below")[0]->y, top + 12.7 + c.moved);
        EXPECT_DOUBLE_EQ(page.linesOf("value")[0]->y, top + 12.7 + c.moved);
        EXPECT_DOUBLE_EQ(page.linesOf("further")[0]->y, top + 30 + c.moved);
        // The first row below never overlaps the last line of the label.
        EXPECT_GE(page.linesOf("below")[0]->y, model.back()->y + 4.0);
        EXPECT_TRUE(checkLayout(r, out, FixedMeasure()).empty());
    }
}

TEST(LayoutReport, ALabelLongerThanAPageGoesOnToFurtherPagesAndTheRowsBelowFollowIt) {
    // Each "wordN" is 5 characters, and two words with their space make 11, which is more than 10,
    // so every word takes its own line: 600 lines.
    std::string value;
    for (int i = 0; i < 600; ++i) value += "word" + std::to_string(i % 10) + " ";
    const Report r = growingLabel(value);
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    // 600 words, one to a line of 10 characters, 4 mm a line: 2400 mm of text.
    ASSERT_GE(out.pages.size(), 5u);
    size_t lines = 0;
    for (size_t p = 0; p < out.pages.size(); ++p) {
        for (const PlacedText* t : out.pages[p].linesOf("model")) {
            ++lines;
            EXPECT_LE(t->y + t->lineHeight, 267.0 + 1e-9);
            // Only the first page has the header, so its label lines start below 40; later pages
            // start at the top margin, 10.
            EXPECT_GE(t->y, p == 0 ? 40.0 : 10.0);
        }
    }
    EXPECT_EQ(lines, 600u);
    const LaidOutPage& last = out.pages.back();
    ASSERT_EQ(last.linesOf("below").size(), 1u);
    // The box holds two lines (to 2.4 + 8 mm); the row below stood 2.3 mm lower.
    EXPECT_NEAR(last.linesOf("below")[0]->y, last.linesOf("model").back()->y + 4.0 + 2.3, 1e-9);
    EXPECT_DOUBLE_EQ(last.linesOf("value")[0]->y, last.linesOf("below")[0]->y);
    EXPECT_EQ(last.linesOf("source").size(), 1u);
    // The footer and the rows below the label print only on the last page.
    for (size_t p = 0; p + 1 < out.pages.size(); ++p) {
        EXPECT_TRUE(out.pages[p].linesOf("source").empty());
        EXPECT_TRUE(out.pages[p].linesOf("below").empty());
    }
    EXPECT_TRUE(checkLayout(r, out, FixedMeasure()).empty());
}

// Levelling the values with a growing text does not make them grow: their fixed 20 mm holds five 4
// mm lines, while the stretched captions show all ten.
TEST(LayoutReport, AFixedMemoLevelWithAGrowingOneStopsAtItsOwnHeight) {
    Report r = smallReport();
    ReportText captions = text("captions", 4, 10, 100, 20, Lines(10, "c"));
    captions.stretch = true;
    ReportText values = text("values", 150, 10, 20, 20, Lines(10, "v"));
    values.levelWith = "captions";
    detail(r).texts.push_back(captions);
    detail(r).texts.push_back(values);
    const LaidOutReport out = layoutReport(r, FixedMeasure());
    EXPECT_EQ(out.pages[0].linesOf("captions").size(), 10u);
    EXPECT_EQ(out.pages[0].linesOf("values").size(), 5u);
}

}  // namespace
}  // namespace cenoskop
