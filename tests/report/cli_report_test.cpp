// cenoskop-cli extract and extract-new, run as a process over a small issue.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/cp1251.h"
#include "equipment/option_codes.h"
#include "pdf_reader.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "report/report_form.h"
#include "test_issue.h"
#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

using report_testing::PdfReader;
using testing::runCli;

// Registered during static initialisation, so the application exists before gtest_main's main()
// runs the first test; QStrings and the PDF reader below are used only inside that lifetime.
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QGuiApplication>);

// Each TEST_F constructs its own fixture, and with it its own TempIssue, filled by writeSmallIssue
// before the test body runs.
class CliReport : public ::testing::Test {
  protected:
    CliReport() { testing::writeSmallIssue(issue); }

    // Every command goes through here, so each run reads this fixture's issue.
    testing::CliResult run(std::vector<std::string> args,
                           const std::vector<std::string>& environment = {}) {
        // The global options go before the subcommand, as --lang does further down; --today fixes
        // the CLI's date, so every run sees the same day whatever day the tests run.
        args.insert(args.begin(), {"--issue", issue.dir().string(), "--today", "2011-08-02"});
        return runCli(args, environment);
    }
    // Output PDFs go inside the issue's own folder, next to its tables.
    std::string pdf(const char* name) const { return (issue.dir() / name).string(); }

    testing::TempIssue issue;
};

// Three option sets for model 101. With no --year the first priced year (2010) is used, and with
// no --options the options are printed.
TEST_F(CliReport, ExtractWritesTheUsedVehicleExtract) {
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char8_t* year;
        bool withOptions;
    } cases[] = {
        {"first priced year, options by default", {}, u8"2010", true},
        {"a chosen year without options", {"--year", "2009", "--options", "no"}, u8"2009", false},
        {"options asked for", {"--options", "yes"}, u8"2010", true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes a fresh numbered file (used1.pdf, used2.pdf, …), so a page checked here
        // cannot be one left by an earlier case.
        const std::string file = pdf(("used" + std::to_string(++n) + ".pdf").c_str());
        std::vector<std::string> args = {"extract", "--model", "101", "--pdf", file};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = run(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // On success stdout is a JSON object naming the file written and its page count.
        EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"pdf", file}, {"pages", 1}}));
        PdfReader reader(QString::fromStdString(file));
        ASSERT_EQ(reader.pages(), 1);
        const QString text = reader.text(0);
        EXPECT_TRUE(text.contains(u(u8"Audi A4 2.0")));
        EXPECT_TRUE(text.contains(u(c.year)));
        // The options heading and one option's description appear together, exactly when options
        // are on.
        EXPECT_EQ(text.contains(u(u8"Опции модификации:")), c.withOptions);
        EXPECT_EQ(text.contains(u(u8"Программа электронной стабилизации движения")), c.withOptions);
    }
}

TEST_F(CliReport, ExtractNewWritesTheNewVehicleExtractOrNothingWithoutAPrice) {
    const std::string file = pdf("new.pdf");
    auto r = run({"extract-new", "--make", "Audi", "--row", "1", "--pdf", file});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"pdf", file}, {"pages", 1}}));
    PdfReader reader(QString::fromStdString(file));
    ASSERT_EQ(reader.pages(), 1);
    EXPECT_TRUE(reader.contains(0, QStringLiteral("40000 $")));
    EXPECT_TRUE(reader.contains(0, u(u8"Условные сокращения:")));

    const std::string none = pdf("none.pdf");
    // The make goes on the command line as UTF-8, converted from its cp1251 form.
    r = run({"extract-new", "--make", toUtf8(cp(u8"Автобусы")), "--row", "1", "--pdf", none});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A row without a price still exits 0; the JSON's "pdf" is null and no file is created.
    EXPECT_EQ(nlohmann::json::parse(r.out), (nlohmann::json{{"pdf", nullptr}}));
    EXPECT_FALSE(std::filesystem::exists(none));
}

// Exit code 2 is given for arguments the CLI refuses; 1 is given for an unknown make and for a
// model with no priced year.
TEST_F(CliReport, MistakesAndRefusals) {
    const std::string file = pdf("x.pdf");
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {"unknown model", {"extract", "--model", "999", "--pdf", file}, 2},
        {"year without a price", {"extract", "--model", "101", "--year", "1999", "--pdf", file}, 2},
        {"bad answer", {"extract", "--model", "101", "--options", "maybe", "--pdf", file}, 2},
        {"no file", {"extract", "--model", "101"}, 2},
        {"row out of the list", {"extract-new", "--make", "Audi", "--row", "5", "--pdf", file}, 2},
        {"unknown make", {"extract-new", "--make", "Zil", "--row", "1", "--pdf", file}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        // All cases share one path, so this also shows that no earlier case left a file behind.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // A model without any priced year: the refusal's text, and no file.
    const auto r = run({"extract", "--model", "102", "--pdf", file});
    EXPECT_EQ(r.exitCode, 1);
    // The refusal's cp1251 text is looked for in stderr in its UTF-8 form.
    EXPECT_NE(r.err.find(toUtf8(NoPricedYearText())), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The equipment ticked from the command line: the figures as the correction window sums them,
// and the extract printing them, read back as laid out on the page.
class CliFitted : public CliReport {
  protected:
    // This runs after CliReport's constructor has written the small issue, and the rows here go
    // into table 3.
    CliFitted() {
        // Model 101, 2010, asking 9000: the item priced new at 1000 gives 443, the 5 % item
        // 450 (5 % of 9000); "S" and the heading rows take no tick.
        issue.write(3, {u8"G1#Оборудование#Примечание#Нов.#", u8"G1#ABS##1000#", u8"G1#ESP##S#",
                        u8"G1#TOW#&101#5%#"});
    }
    // The PDF's text as pdftotext lays it out: each line of the page a line of text.
    static std::vector<std::string> layoutLines(const std::string& file) {
        // "-" sends the text to stdout, and -layout keeps each printed line on its own text line
        // at its horizontal position.
        const auto r = testing::runProgram("/usr/bin/pdftotext", {"-layout", file, "-"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> lines;
        size_t from = 0;
        // Splits on '\n'; any text after the last newline is not kept.
        for (size_t at; (at = r.out.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(r.out.substr(from, at - from));
        return lines;
    }
    // The column (in characters) where `text` starts in a line, or -1.
    static int columnOf(const std::string& line, const std::string& text) {
        const size_t at = line.find(text);
        // -1 for absent; 0 means the text starts the line, which is why the callers below test for
        // > 0.
        if (at == std::string::npos) return -1;
        int column = 0;
        for (size_t i = 0; i < at; ++i)
            column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
        return column;
    }
    // The line that begins (after blanks) with `caption`; its index, or -1.
    static int lineOf(const std::vector<std::string>& lines, const std::string& caption) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const size_t text = lines[i].find_first_not_of(' ');
            // The first line wins. A line of blanks only has no text position and is skipped.
            if (text != std::string::npos && lines[i].compare(text, caption.size(), caption) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }
};

// Table rows are indexed from 0, the heading row. Row 1 (ABS, 443) and row 3 (TOW, 450) give 893,
// and 9000 + 893 = 9893.
TEST_F(CliFitted, CorrectionSumsTheListedRows) {
    const auto r = run({"correction", "--model", "101", "--fitted", "3,1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // The rows come back in ascending order, whatever order the list gave.
    EXPECT_EQ(j["fitted"], nlohmann::json({1, 3}));
    EXPECT_EQ(j["sum"], 893);
    EXPECT_EQ(j["asking_price"], 9000);
    EXPECT_EQ(j["corrected_asking_price"], 9893);
    EXPECT_EQ(j["rows"].size(), 4U);
    // Without --fitted the table alone, as before.
    const auto plain = run({"correction", "--model", "101"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_FALSE(nlohmann::json::parse(plain.out).contains("sum"));

    // Refused lists: row 0 (the heading), row 2 (ESP, "S"), row 4 (past the last row), a
    // non-number, an empty list and a duplicate. Each error names the offending entry.
    const struct {
        const char* list;
        const char* named;
    } bad[] = {{"0", "row 0"}, {"2", "row 2"}, {"4", "row 4"},
               {"1,x", "'x'"}, {"", "''"},     {"1,1", "row 1"}};
    for (const auto& b : bad) {
        SCOPED_TRACE(b.list);
        // Both commands refuse the same lists with exit 2, and extract writes no PDF.
        for (const char* command : {"correction", "extract"}) {
            std::vector<std::string> args = {command, "--model", "101", "--fitted", b.list};
            if (std::string(command) == "extract") {
                args.insert(args.end(), {"--pdf", pdf("bad.pdf")});
            }
            const auto e = run(args);
            EXPECT_EQ(e.exitCode, 2) << command << ": " << e.out << e.err;
            EXPECT_NE(e.err.find(b.named), std::string::npos) << e.err;
            EXPECT_FALSE(std::filesystem::exists(pdf("bad.pdf")));
        }
    }
}

TEST_F(CliFitted, TheExtractPrintsTheItemsLevelWithTheirAmountsInEachLanguage) {
    const struct {
        const char* lang;
        const char8_t *heading, *sum, *price;
    } languages[] = {
        {"ru", u8"Корректировка стоимости по комплектности:", u8"Сумма корректировок:",
         u8"Цена предложения с учетом комплектности:"},
        {"uk", u8"Коригування вартості за комплектністю:", u8"Сума коригувань:",
         u8"Ціна пропозиції з урахуванням комплектності:"},
        {"en", u8"Value adjustment for equipment:", u8"Total adjustment:",
         u8"Asking price adjusted for equipment:"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.lang);
        const std::string file = pdf((std::string("fitted-") + l.lang + ".pdf").c_str());
        // --lang is a global option, so it comes before the subcommand.
        const auto r = run({"--lang", l.lang, "extract", "--model", "101", "--options", "yes",
                            "--fitted", "1,3", "--pdf", file});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(nlohmann::json::parse(r.out)["pages"], 1);
        const std::vector<std::string> lines = layoutLines(file);
        const int heading = lineOf(lines, toUtf8(cp(l.heading)));
        // The heading must be found, and it must not be the first line.
        ASSERT_GT(heading, 0);
        // After the options, and each amount on its item's line at the values' column: where
        // the characteristics' last value stands.
        EXPECT_GT(heading,
                  lineOf(lines, toUtf8(ExpandOptionCodes("ESP", 0).descriptions.substr(2))));
        std::string base;
        for (const std::string& line : lines) {
            // The last line holding "2808" wins; a match at column 0 is not counted.
            if (columnOf(line, "2808") > 0) base = line;  // the wheelbase, the last value
        }
        const int valueColumn = columnOf(base, "2808");
        ASSERT_GT(valueColumn, 0);
        const struct {
            int line;
            const char* amount;
        } amounts[] = {{heading + 1, "443"},
                       {heading + 2, "450"},
                       {heading + 3, "893"},
                       {heading + 4, "9893"}};
        for (const auto& a : amounts) {
            SCOPED_TRACE(a.amount);
            ASSERT_LT(static_cast<size_t>(a.line), lines.size());
            const std::string& line = lines[static_cast<size_t>(a.line)];
            EXPECT_EQ(columnOf(line, a.amount), valueColumn) << line;
        }
        // The sum and price captions sit on the same lines as their amounts.
        EXPECT_EQ(lineOf(lines, toUtf8(cp(l.sum))), heading + 3);
        EXPECT_EQ(lineOf(lines, toUtf8(cp(l.price))), heading + 4);
    }
    // Without --fitted the extract has no such lines.
    const std::string file = pdf("plain.pdf");
    ASSERT_EQ(run({"extract", "--model", "101", "--pdf", file}).exitCode, 0);
    // In cp1251 each blank is one byte, so substr(3) drops the three leading blanks.
    EXPECT_EQ(lineOf(layoutLines(file),
                     toUtf8(cp(u8"   Корректировка стоимости по комплектности:").substr(3))),
              -1);
}

// extract-all over the small issue, with a used model name of three lines and a new-vehicle text
// of codes joined by commas.
TEST_F(CliReport, ExtractAllLaysOutEveryExtractAndFindsNothingWrong) {
    // Model 101 gets a name long enough to wrap onto three lines. Model 102's row is the one the
    // counts below treat as having no priced year.
    issue.write(1, {u8"1#101#A4 2.0 TFSI quattro Limousine Business Edition Ambition Plus S-line "
                    u8"Sportpaket Navigationssystem Xenon Plus Panorama vorn#96#130#1984#4#C#Б#П#0#"
                    u8"1400#1900#5W30###R134a#нет#G1###4586#1772#1427#2808#2#",
                    u8"1#102#A6 3.0#160#218#2976#6#C#Б#П#0#1700#2200##########0####2#"});
    // The Audi description is one long comma list of codes. The first bus row has price 0; the
    // second has a price in грн.
    issue.write(5, {u8"Audi#LC200_4.5D-4D_AT_Elegance:ABS,EBD,BAS,VSC,TRC,A-TRC,HAC,DAC,KDSS,10AB,"
                    u8"140(4-зонный),CL,PW,PS,GPS,DVD,CAM,HS,HSZ,211,AW`18,RR,XEN,HW,416,"
                    u8"Parktronic, intelligent key, TEMS, 347, 043#96500#$#24#",
                    u8"Автобусы#А092#0##3#", u8"Автобусы#А092 городской, дв. Isuzu#455000#грн#3#"});
    const auto r = run({"extract-all"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // Only model 101 yields a used extract, and only the two priced rows yield new ones.
    EXPECT_EQ(j["used"], 1);  // model 102 has no priced year
    EXPECT_EQ(j["new"], 2);   // the bus without a price has no extract
    EXPECT_EQ(j["with_problems"], 0);
    EXPECT_EQ(j["problems"], nlohmann::json::array());
}

// A description listing more codes than the abbreviations block holds: the codes below its
// height are not printed, which extract-all reports, with the extract's PDF in the folder.
TEST_F(CliReport, ExtractAllReportsTextThatIsNotPrintedAndWritesTheExtract) {
    std::string codes;
    int n = 0;
    for (const auto& [code, description] : OptionDictionary()) {
        // Codes containing '#' (the field separator), ',' or ';' would split the row or the list,
        // so they are skipped.
        if (code.find_first_of(",#;") != std::string::npos) continue;
        codes += (codes.empty() ? "" : ", ") + code;
        ++n;
    }
    ASSERT_GT(n, 60);
    // The text is already cp1251 bytes, so it is written as is rather than converted from UTF-8.
    issue.writeCp1251(5, {cp(u8"Audi#A8, седан, 4 дв. , ") + codes + "#99000#$#1#"});
    const std::filesystem::path out = issue.dir() / "pdfs";
    std::filesystem::create_directories(out);
    const auto r = run({"extract-all", "--pdf-dir", out.string()});
    // Exit 1 when an extract has a problem; the PDF is still written (checked below).
    EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["with_problems"], 1);
    ASSERT_FALSE(j["problems"].empty());
    bool dropped = false;
    for (const auto& p : j["problems"]) {
        EXPECT_EQ(p["extract"], "new Audi 1");
        // Every problem belongs to this one extract, and at least one must be the dropped
        // "QRMemo1" text.
        dropped = dropped || (p["problem"] == "dropped" && p["text"] == "QRMemo1");
    }
    EXPECT_TRUE(dropped) << r.out;
    EXPECT_TRUE(std::filesystem::exists(out / "new-Audi-1.pdf"));

    // A --pdf-dir that does not exist is a usage error (exit 2).
    const auto usage = run({"extract-all", "--pdf-dir", (issue.dir() / "missing").string()});
    EXPECT_EQ(usage.exitCode, 2);
}

// Every extract of the bundled sample issue and of the full-size synthetic issue.
TEST(CliExtractAll, TheSampleAndTheFullSizeIssuePrintEveryTextWholeInsideItsPlace) {
    testing::TempIssue synth;
    // Generates the full-size synthetic issue into its own temporary folder.
    const auto made = runCli({"synth", synth.dir().string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const struct {
        const char* name;
        std::vector<std::string> issue;
        int used, fresh;  // at least this many extracts
    } cases[] = {
        {"the sample issue", {}, 400, 250},
        {"the synthetic issue", {"--issue", synth.dir().string()}, 8000, 2500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.issue;
        args.insert(args.end(), {"--today", "2011-08-02", "extract-all"});
        const auto r = runCli(args);
        // Only the first 4000 characters of stdout are shown, because the full-size report is
        // large.
        ASSERT_EQ(r.exitCode, 0) << r.out.substr(0, 4000) << r.err;
        const auto j = nlohmann::json::parse(r.out);
        EXPECT_GE(j["used"], c.used);
        EXPECT_GE(j["new"], c.fresh);
        // An empty problems array means every text of every extract was printed whole.
        EXPECT_EQ(j["problems"], nlohmann::json::array());
    }
}

// On a Ukrainian or Russian desktop (a whole locale, or only its number format) the extract's
// figures keep their ".": the normative 15 gives 18.7 thousand km for 2010 and 33.7 for 2009.
TEST_F(CliReport, ExtractFiguresKeepTheirPointUnderACommaLocale) {
    const struct {
        const char* name;
        std::vector<std::string> environment;
    } desktops[] = {
        {"uk_UA", {"LC_ALL=uk_UA.UTF-8"}},
        {"ru_RU", {"LC_ALL=ru_RU.UTF-8"}},
        {"numbers only, uk_UA", {"-LC_ALL", "LANG=C.UTF-8", "LC_NUMERIC=uk_UA.UTF-8"}},
        {"numbers only, ru_RU", {"-LC_ALL", "LANG=C.UTF-8", "LC_NUMERIC=ru_RU.UTF-8"}},
    };
    int n = 0;
    for (const auto& d : desktops) {
        SCOPED_TRACE(d.name);
        // Each desktop is run for both years, and the running counter gives all eight runs
        // distinct files.
        for (const auto& [year, mileage] : {std::pair{"2010", "18.7"}, std::pair{"2009", "33.7"}}) {
            const std::string file = pdf(("comma" + std::to_string(++n) + ".pdf").c_str());
            const auto r =
                run({"extract", "--model", "101", "--year", year, "--options", "no", "--pdf", file},
                    d.environment);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            const QString text = PdfReader(QString::fromStdString(file)).text(0);
            EXPECT_TRUE(text.contains(QString::fromLatin1(mileage))) << text.toStdString();
            // The comma form must be absent as well, so a figure printed both ways would still
            // fail.
            EXPECT_FALSE(text.contains(QString::fromLatin1(mileage).replace(u'.', u',')))
                << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace cenoskop
