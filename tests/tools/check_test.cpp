// cenoskop-cli check over a good issue and over issues spoiled in one place each.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "broken/good_issue.h"
#include "cli_runner.h"
#include "data/crypt.h"
#include "data/files.h"
#include "spoiled_startup_tables.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::bytesOf;
using testing::FileBytes;
using testing::GoodIssue;
using testing::runCli;
using testing::TempIssue;
using testing::writeFiles;

struct Expected {
    std::string file;
    int line;
    std::string problem;
};

// Runs check on the issue's folder and parses standard output as JSON. Standard error must stay
// empty whatever the exit code. If the output is not JSON, the failure is recorded and an empty
// JSON value is returned, so the caller's comparisons fail instead of the test stopping on an
// exception.
nlohmann::json runCheck(const TempIssue& issue, int expectedExit) {
    const auto r = runCli({"--issue", issue.dir().string(), "check"});
    // Standard error is streamed into the failure message, so a wrong exit code shows what the
    // tool said.
    EXPECT_EQ(r.exitCode, expectedExit) << r.err;
    EXPECT_EQ(r.err, "");
    try {
        return nlohmann::json::parse(r.out);
    } catch (const nlohmann::json::exception& e) {
        ADD_FAILURE() << "not JSON: " << r.out;
        return {};
    }
}

// The lines and fields counts are those of the good issue as GoodIssue writes it. A change to its
// records changes these numbers.
TEST(CliCheck, AGoodIssueIsOkWithItsLineAndFieldCounts) {
    TempIssue issue;
    GoodIssue().writeTo(issue);
    const nlohmann::json out = runCheck(issue, 0);
    EXPECT_EQ(out, nlohmann::json::parse(R"({"ok": true, "problems": [], "files": {
        "0.dat": {"lines": 2, "fields": 2}, "1.dat": {"lines": 3, "fields": 26},
        "2.dat": {"lines": 3, "fields": 44}, "3.dat": {"lines": 4, "fields": 4},
        "4.dat": {"lines": 3, "fields": 2}, "5.dat": {"lines": 4, "fields": 5}}})"));
}

// The sample issue beside the programs is not checked for its counts, only for an empty problem
// list. Standard output is shown when the exit code is wrong.
TEST(CliCheck, TheSampleIssueIsOk) {
    const auto r = runCli({"--issue", CENOSKOP_BIN_DIR, "check"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(nlohmann::json::parse(r.out).at("problems"), nlohmann::json::array());
}

// Spoils a good issue: first its plain records, then the enciphered bytes of its files.
struct Case {
    const char* name;
    // Edits the plain records before they are enciphered; none leaves them as they are.
    std::function<void(GoodIssue&)> records;
    // Edits the enciphered bytes of each file after bytesOf. An optional that is reset leaves that
    // file unwritten.
    std::function<void(FileBytes&)> bytes;
    // May be listed in any order; the test sorts them by file and line before comparing.
    std::vector<Expected> problems;
};

// The first three bytes of this tag make the three-byte line in the case below.
const std::string kTag = DataLineTag();

std::vector<Case> cases() {
    const auto none = [](GoodIssue&) {};
    const auto same = [](FileBytes&) {};
    // The good issue's enciphered 2.dat, used to work out how many bytes follow the 0x1A inserted
    // into it.
    const std::string prices = GoodIssue().bytes(2);
    const size_t afterFirstLine = prices.find("\r\n") + 2;
    return {
        {"a missing file",
         none,
         [](FileBytes& f) { f[3].reset(); },
         {{"3.dat", 0, "cannot be read: File not found"}}},
        {"a blank line",
         none,
         [](FileBytes& f) { f[1]->insert(0, "\r\n"); },
         {{"1.dat", 1, "blank line"}}},
        {"a line of three bytes",
         none,
         [](FileBytes& f) { *f[4] += kTag.substr(0, 3) + "\r\n"; },
         {{"4.dat", 4, "line of 3 bytes, too short for the tag ЦС60; it cannot be deciphered"}}},
        {"a wrong tag",
         none,
         [](FileBytes& f) { (*f[5])[3] = '1'; },  // ЦС61
         {{"5.dat", 1, "line does not begin with the tag ЦС60; it cannot be deciphered"}}},
        {"0x1A before the end",
         none,
         [=](FileBytes& f) { f[2]->insert(afterFirstLine, "\x1A"); },
         {{"2.dat", 2,
           "byte 0x1A ends the file here; the " + std::to_string(prices.size() - afterFirstLine) +
               " bytes after it are not read"},
          {"1.dat", 2, "model id '102' has no price row in 2.dat"},
          {"1.dat", 3, "model id '3501' has no price row in 2.dat"}}},
        {"0x1A at the very end is only an end mark",
         none,
         [](FileBytes& f) { *f[0] += "\x1A"; },
         {}},
        {"no line break at the end",
         none,
         [](FileBytes& f) { f[3]->resize(f[3]->size() - 2); },
         {}},
        {"LF line ends",
         none,
         [](FileBytes& f) {
             // Drops every CR from 4.dat so that its lines end with LF alone. This is expected to
             // pass with no problems.
             std::string lf;
             for (char c : *f[4])
                 if (c != '\r') lf += c;
             f[4] = lf;
         },
         {}},
        {"CR-only line ends",
         none,
         [](FileBytes& f) {
             // Drops every LF from 0.dat so that its lines end with CR alone. The first line then
             // runs into the second.
             std::string cr;
             for (char c : *f[0])
                 if (c != '\n') cr += c;
             f[0] = cr;
         },
         {{"0.dat", 1, "carriage return inside the line (lines end with LF or CR LF)"},
          // The two lines run into one: "1#Audi#", the deciphered CR and the next tag,
          // "35#Богдан#".
          {"0.dat", 1, "4 fields where a make needs two (code and name)"},
          {"1.dat", 1, "make code '1' is not listed in 0.dat"},
          {"1.dat", 2, "make code '1' is not listed in 0.dat"},
          {"1.dat", 3, "make code '35' is not listed in 0.dat"}}},
        {"more lines than reserved",
         [](GoodIssue& g) {
             // Adds makes with codes 100, 101 and on, until 0.dat has 83 lines, one past the 82
             // rows. Starting at 100 keeps the new codes apart from the good issue's own, so no
             // duplicate-code problem joins the expected one.
             for (int i = 100; g.lines[0].size() < 83; ++i) {
                 g.lines[0].push_back(std::to_string(i) + "#Make" + std::to_string(i) + "#");
             }
         },
         same,
         {{"0.dat", 83, "more lines than the 82 rows the table holds"}}},
        {"more fields than reserved",
         [](GoodIssue& g) {
             // Each of 4.dat's three lines gains three fields. Its 2 fields become 5, one more
             // than the 4 columns.
             for (auto& l : g.lines[4]) l += "x#y#z#";
         },
         same,
         {{"4.dat", 1, "5 fields, more than the 4 columns the table holds"},
          {"4.dat", 2, "5 fields, more than the 4 columns the table holds"},
          {"4.dat", 3, "5 fields, more than the 4 columns the table holds"}}},
        {"a line with fewer fields",
         [](GoodIssue& g) { g.lines[3][1] = "G1#SR#1200#"; },
         same,
         {{"3.dat", 2, "3 fields where the other lines have 4"}}},
        {"a make line of three fields",
         [](GoodIssue& g) { g.lines[0][1] = "x#" + g.lines[0][1]; },
         same,
         {{"0.dat", 2, "3 fields where a make needs two (code and name)"}}},
        {"a displacement",
         [](GoodIssue& g) { g.setCell(1, 2, 5, "abc"); },
         same,
         {{"1.dat", 3, "displacement 'abc' is not a whole number"}}},
        {"a vehicle class",
         [](GoodIssue& g) { g.setCell(1, 2, 10, "1 5"); },
         same,
         {{"1.dat", 3, "vehicle class '1 5' is not a whole number"}}},
        {"a sale class",
         [](GoodIssue& g) { g.setCell(1, 0, 25, "II"); },
         same,
         {{"1.dat", 1, "sale class 'II' is not a whole number"}}},
        {"a sale class out of range",
         [](GoodIssue& g) { g.setCell(1, 1, 25, "4"); },
         same,
         {{"1.dat", 2, "sale class '4' is not 1, 2 or 3"}}},
        {"a normative mileage",
         [](GoodIssue& g) { g.setCell(2, 1, 1, "17,5"); },
         same,
         {{"2.dat", 2, "normative mileage '17,5' is not a decimal number"}}},
        {"an empty normative mileage",
         [](GoodIssue& g) { g.setCell(2, 0, 1, ""); },
         same,
         {{"2.dat", 1, "normative mileage '' is not a decimal number"}}},
        {"a normative mileage too large to round",
         [](GoodIssue& g) { g.setCell(2, 0, 1, "1e300"); },
         same,
         {{"2.dat", 1, "normative mileage '1e300' is too large to be rounded"}}},
        {"a reduced new price",
         [](GoodIssue& g) { g.setCell(2, 0, 2, "30 000"); },
         same,
         {{"2.dat", 1, "reduced new price '30 000' is not a decimal number"}}},
        {"a year price",
         [](GoodIssue& g) { g.setCell(2, 2, 6, "9000$"); },
         same,
         {{"2.dat", 3, "price for 2007 '9000$' is not a whole number"}}},
        // The run time reads them all as whole numbers ("0x10" as 16), and the price table
        // showed them as they are written.
        {"year prices not written in plain digits",
         [](GoodIssue& g) {
             g.setCell(2, 0, 5, "-5");
             g.setCell(2, 0, 6, "-0");
             g.setCell(2, 0, 7, "00");
             g.setCell(2, 0, 8, "$0");
             g.setCell(2, 0, 9, "0x10");
             g.setCell(2, 0, 10, "0750");
         },
         same,
         {{"2.dat", 1, "price for 2008 '-5' is not written in decimal digits alone"},
          {"2.dat", 1, "price for 2007 '-0' is not written in decimal digits alone"},
          {"2.dat", 1, "price for 2006 '00' has a leading zero"},
          {"2.dat", 1, "price for 2005 '$0' is not written in decimal digits alone"},
          {"2.dat", 1, "price for 2004 '0x10' is not written in decimal digits alone"},
          {"2.dat", 1, "price for 2003 '0750' has a leading zero"}}},
        // Both would list the models of code 1.
        {"a make code twice",
         [](GoodIssue& g) { g.lines[0].push_back("1#Audi NSU#"); },
         same,
         {{"0.dat", 3, "make code '1' is also on line 1"}}},
        {"a correction value",
         [](GoodIssue& g) { g.setCell(3, 1, 3, "1200.5"); },
         same,
         {{"3.dat", 2,
           "correction value '1200.5' is neither a whole number nor one of Нов., Нов, S, -"}}},
        {"a correction percentage",
         [](GoodIssue& g) { g.setCell(3, 3, 3, "5,5%"); },
         same,
         {{"3.dat", 4, "correction value '5,5%' is not a decimal number followed by %"}}},
        {"a model id twice in ModelData",
         [](GoodIssue& g) { g.lines[1].push_back(g.lines[1][1]); },
         same,
         {{"1.dat", 4, "model id '102' is also on line 2"}}},
        {"a model id twice in CostData",
         [](GoodIssue& g) { g.lines[2].push_back(g.lines[2][0]); },
         same,
         {{"2.dat", 4, "model id '101' is also on line 1"}}},
        {"a model without prices",
         [](GoodIssue& g) { g.lines[2].erase(g.lines[2].begin() + 1); },
         same,
         {{"1.dat", 2, "model id '102' has no price row in 2.dat"}}},
        {"prices of an unknown model",
         [](GoodIssue& g) { g.setCell(2, 2, 0, "3599"); },
         same,
         // The price row itself is read by nothing; the issue holds more of them than models.
         {{"1.dat", 3, "model id '3501' has no price row in 2.dat"}}},
        {"a make code 0.dat does not list",
         [](GoodIssue& g) { g.setCell(1, 1, 0, "2"); },
         same,
         {{"1.dat", 2, "make code '2' is not listed in 0.dat"}}},
        {"a reference to an unknown model",
         [](GoodIssue& g) { g.setCell(3, 3, 2, "&109"); },
         same,
         {{"3.dat", 4, "'&' refers to model id '109', which 1.dat does not list"}}},
        {"options of an unknown model",
         [](GoodIssue& g) { g.setCell(4, 2, 0, "10l"); },
         same,
         {{"4.dat", 3, "options of model id '10l', which 1.dat does not list"}}},
        {"a supplier code above 97",
         [](GoodIssue& g) { g.setCell(5, 1, 4, "98"); },
         same,
         {{"5.dat", 2, "supplier code '98' is outside 1–97"}}},
        {"a supplier code that is no number",
         [](GoodIssue& g) { g.setCell(5, 3, 4, ""); },
         same,
         {{"5.dat", 4, "supplier code '' is outside 1–97"}}},
        {"a long cell is quoted short",
         [](GoodIssue& g) { g.setCell(1, 0, 5, std::string(1000, '7')); },
         same,
         {{"1.dat", 1,
           "displacement '" + std::string(40, '7') +
               "…' (1000 characters) is not a whole number"}}},
    };
}

// Each case starts from a fresh folder and a good issue, so the spoilings of one case never reach
// the next.
TEST(CliCheck, ReportsEachProblemWithItsFileAndLine) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        TempIssue issue;
        GoodIssue g;
        // The record edits must come before bytesOf enciphers the records, and the byte edits
        // after it. Swapping the order would make one of them act on the wrong form of the data.
        c.records(g);
        FileBytes files = bytesOf(g);
        c.bytes(files);
        writeFiles(issue, files);
        // Any expected problem means exit 1; none means exit 0.
        const nlohmann::json out = runCheck(issue, c.problems.empty() ? 0 : 1);
        // If "ok" is missing, the default of false fails every case that expects no problems.
        EXPECT_EQ(out.value("ok", false), c.problems.empty());
        std::vector<Expected> expected = c.problems;
        // Listed by file, then by line.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const Expected& a, const Expected& b) {
                             // File names compare as strings, so 0.dat comes before 1.dat, and
                             // VINCode.dat after all the numbered files. Within a file, lines are
                             // in ascending order; problems on the same line keep their listed
                             // order because the sort is stable.
                             return a.file != b.file ? a.file < b.file : a.line < b.line;
                         });
        nlohmann::json want = nlohmann::json::array();
        for (const auto& e : expected) {
            want.push_back({{"file", e.file}, {"line", e.line}, {"problem", e.problem}});
        }
        // The whole problem array is compared, so a problem check reports that is not expected
        // also fails the case.
        EXPECT_EQ(out.value("problems", nlohmann::json()), want);
    }
}

TEST(CliCheck, AMissingDataFolderIsReportedForEveryFile) {
    TempIssue issue;
    fs::remove_all(issue.dir() / "Data");
    const nlohmann::json out = runCheck(issue, 1);
    EXPECT_EQ(out["files"], nlohmann::json::object());
    // Asserted so that the indexing below never goes past the end of the array.
    ASSERT_EQ(out["problems"].size(), 7u);
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(out["problems"][f],
                  nlohmann::json({{"file", std::to_string(f) + ".dat"},
                                  {"line", 0},
                                  {"problem", "cannot be read: Invalid filename"}}));
    }
    EXPECT_EQ(out["problems"][6],
              nlohmann::json({{"file", "VINCode.dat"},
                              {"line", 0},
                              {"problem", "missing; the program does not start without it"}}));
}

// The program reads the start-up table before its first window and does not start without a
// whole one: check says so, in its own language, at the line concerned.
TEST(CliCheck, AStartupTableTheProgramCannotStartFromIsReported) {
    // The good start-up table that each spoiled case is made from.
    const std::string good = GoodIssue::vinCodeBytes();
    for (const auto& c : testing::spoiledStartupTables()) {
        // Cases with no expected check text are skipped.
        if (c.checkProblem.empty()) continue;  // a FIFO or a device: not what check reads
        SCOPED_TRACE(c.name);
        TempIssue issue;
        GoodIssue().writeTo(issue);
        // Overwrites the VINCode.dat that writeTo just wrote, so only the start-up table is
        // spoiled. The expected result is exactly one problem, at that case's line.
        testing::spoilStartupTable(c, issue.dir() / "Data" / "VINCode.dat", good);
        EXPECT_EQ(
            runCheck(issue, 1)["problems"],
            nlohmann::json::array(
                {{{"file", "VINCode.dat"}, {"line", c.checkLine}, {"problem", c.checkProblem}}}));
    }
}

// What the program takes from the start-up table is whole: check finds nothing.
TEST(CliCheck, AStartupTableThatOnlyLooksOddIsNoProblem) {
    // The good start-up table, which both cases below are cut from.
    const std::string good = GoodIssue::vinCodeBytes();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // The tenth line of a group gives nothing and may be short.
        {"a short tenth line", good.substr(0, 12 * 9) + "\r\n" + good.substr(12 * 10)},
        {"a long first line", std::string(5u << 20, 'W') + "\r\n" + good.substr(12)},
    };
    // Each case writes a good issue first, then replaces only VINCode.dat with the case's bytes.
    // Both cases must give exit 0 and no problems.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempIssue issue;
        GoodIssue().writeTo(issue);
        // Written after writeTo, so these bytes replace the good table.
        issue.writeRaw("Data/VINCode.dat", c.bytes);
        EXPECT_EQ(runCheck(issue, 0)["problems"], nlohmann::json::array());
    }
}

// A file whose lines differ in their field counts. The count reported for the file is the one most
// of its lines have, and each line that differs from it is named.
TEST(CliCheck, CountsEveryLineAndTheUsualFieldCount) {
    TempIssue issue;
    GoodIssue g;
    // Two of four lines with three fields, one with two: three is the usual count.
    g.lines[3] = {"G1#A#1#", "G1#B#", "G1#C#2#", "G1#D#1#"};
    // The garbage line is added to the enciphered bytes, so it lacks the tag and cannot be
    // deciphered.
    FileBytes files = bytesOf(g);
    *files[3] += "garbage\r\n";
    writeFiles(issue, files);
    // The line with two fields and the garbage line make this exit 1.
    const nlohmann::json out = runCheck(issue, 1);
    // The garbage line is counted among the 5 lines but does not change the usual count of 3.
    EXPECT_EQ(out["files"]["3.dat"], nlohmann::json::parse(R"({"lines": 5, "fields": 3})"));
    EXPECT_EQ(out["problems"], nlohmann::json::parse(R"([
        {"file": "3.dat", "line": 2, "problem": "2 fields where the other lines have 3"},
        {"file": "3.dat", "line": 5, "problem": "line does not begin with the tag ЦС60; it cannot be deciphered"}])"));
}

// Junk lines outnumbering the good ones are the ones named: the usual count is taken from the
// lines that hold every field the program reads. Before, with a million two-field lines, the
// few good lines were listed as wrong.
TEST(CliCheck, NamesTheJunkLinesHoweverManyThereAre) {
    TempIssue issue;
    GoodIssue g;
    // Five two-field lines follow the good issue's three lines of 26 fields. This makes 8 lines,
    // where junk outnumbers the good lines by five to three.
    for (int k = 0; k < 5; ++k) g.lines[1].push_back("1#x#");
    writeFiles(issue, bytesOf(g));
    const nlohmann::json out = runCheck(issue, 1);
    EXPECT_EQ(out["files"]["1.dat"], nlohmann::json::parse(R"({"lines": 8, "fields": 26})"));
    nlohmann::json want = nlohmann::json::array();
    for (int line = 4; line <= 8; ++line) {
        want.push_back({{"file", "1.dat"},
                        {"line", line},
                        {"problem", "2 fields where the other lines have 26"}});
    }
    // Only the field-count problems are compared. Whatever else these lines raise is left out, so
    // the test pins only which lines are named as having the wrong count.
    nlohmann::json fieldProblems = nlohmann::json::array();
    for (const auto& p : out["problems"]) {
        if (p["problem"].get<std::string>().find(" fields where ") != std::string::npos)
            fieldProblems.push_back(p);
    }
    EXPECT_EQ(fieldProblems, want);
}

// A command line the tool rejects must exit 2.
TEST(CliCheck, TakesNoArguments) {
    const auto extra = runCli({"check", "extra"});
    EXPECT_EQ(extra.exitCode, 2);
    // Only the first line of standard error is compared; anything the tool writes after it is not
    // pinned.
    EXPECT_EQ(extra.err.substr(0, extra.err.find('\n')),
              "cenoskop-cli: check: check takes no positional arguments");
    // An unknown option is rejected in the same way as an extra argument.
    const auto option = runCli({"check", "--fast"});
    EXPECT_EQ(option.exitCode, 2);
    EXPECT_EQ(option.err.substr(0, option.err.find('\n')),
              "cenoskop-cli: check: unknown option '--fast'");
}

}  // namespace
}  // namespace cenoskop
