/*
 * Tests ReportMemo's two views of a text. setText and splitMemoText split at CR LF, at a lone CR
 * or at a lone LF, and setText replaces earlier lines. printedLines, by contrast, drops line feeds
 * inside each stored line and starts a printed line at every carriage return. The last two tests
 * show that option and abbreviation texts built with LF CR pairs print as level columns.
 */
#include "report/report_memo.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

using Lines = std::vector<std::string>;

TEST(ReportMemo, AssigningATextSplitsItAtEveryKindOfLineBreak) {
    const struct {
        const char* name;
        std::string text;
        Lines lines;
    } cases[] = {
        {"empty", "", {}},
        {"one line", "a", {"a"}},
        {"CR LF", "a\r\nb", {"a", "b"}},
        {"lone CR", "a\rb", {"a", "b"}},
        {"lone LF", "a\nb", {"a", "b"}},
        {"LF CR ends two lines", "a\n\rb", {"a", "", "b"}},
        {"break at the end starts no line", "a\r\n", {"a"}},
        {"lone CR at the end", "a\r", {"a"}},
        {"CR LF alone", "\r\n", {""}},
        {"LF CR alone", "\n\r", {"", ""}},
        {"two CR LF", "a\r\n\r\nb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"mode-0 list assigned whole", "\n\rX\n\rY", {"", "", "X", "", "Y"}},
    };
    // A break at the end starts no line, but LF then CR counts as two breaks: '\n\r' gives two
    // empty lines, while '\r\n' gives one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportMemo memo;
        // Checks that the earlier 'previous' line is gone rather than kept ahead of the new ones.
        memo.add("previous");
        memo.setText(c.text);
        EXPECT_EQ(memo.lines(), c.lines);
        EXPECT_EQ(splitMemoText(c.text), c.lines);
    }
}

TEST(ReportMemo, PrintingDropsLineFeedsAndStartsALineAtEveryCarriageReturn) {
    const struct {
        const char* name;
        Lines added;
        Lines printed;
    } cases[] = {
        {"plain lines", {"a", "", "b"}, {"a", "", "b"}},
        {"line feed inside a line is dropped", {"a\nb"}, {"ab"}},
        {"carriage return inside a line", {"a\rb"}, {"a", "b"}},
        {"carriage return at the end", {"x\r"}, {"x", ""}},
        {"LF CR entries", {"\n\rOne\n\rTwo"}, {"", "One", "Two"}},
        {"CR LF inside a line", {"a\r\nb"}, {"a", "b"}},
    };
    // Worked case: '\n\rOne\n\rTwo' loses its LFs to become '\rOne\rTwo', which splits at each CR
    // into '', 'One', 'Two'.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReportMemo memo;
        for (const auto& line : c.added) memo.add(line);
        EXPECT_EQ(memo.printedLines(), c.printed);
    }
}

TEST(ReportMemo, TheOptionsEntryPrintsAnEmptyLineItsHeadingAndOneLinePerDescription) {
    ReportMemo qrc;
    qrc.add("");
    qrc.add(cp(u8"   Технические характеристики ТС:"));
    qrc.add(cp(u8"Тип кузова:"));
    qrc.add(cp(u8"\n\r   Опции модификации:") + "\n\rABS\n\r" + cp(u8"Кондиционер"));
    EXPECT_EQ(qrc.printedLines(),
              (Lines{"", cp(u8"   Технические характеристики ТС:"), cp(u8"Тип кузова:"), "",
                     cp(u8"   Опции модификации:"), "ABS", cp(u8"Кондиционер")}));
}

TEST(ReportMemo, AbbreviationColumnsStandLevel) {
    ReportMemo codes, descriptions;
    // In '\n\r\n', the LF ends one line and the following CR LF ends an empty one. This puts ABS
    // on the third row of both memos, level across the columns.
    codes.setText(cp(u8"Условные сокращения:\n\r") + "\nABS\nAC");
    descriptions.setText("\n\r\nABS\n" + cp(u8"Кондиционер"));
    EXPECT_EQ(codes.printedLines(), (Lines{cp(u8"Условные сокращения:"), "", "ABS", "AC"}));
    EXPECT_EQ(descriptions.printedLines(), (Lines{"", "", "ABS", cp(u8"Кондиционер")}));
}

}  // namespace
}  // namespace cenoskop
