// A corpus of broken issues, each made from a good one spoiled in one place, driven through the
// main window's creation, a session of clicks and filter keystrokes on both tabs and
// cenoskop-cli check. For each: the error boxes the user sees (or that none appears), that the
// program goes on (later actions work), that no table is left half-filled, and that nothing is
// written to the issue's folder.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/main_form.h"
#include "broken_session.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "folder_watch.h"
#include "good_issue.h"
#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::Box;
using testing::FileBytes;
using testing::GoodIssue;
using testing::TempIssue;

// Table row counts: MarkaData, ModelData, CostData, CompData, ObData, NCData.
using Counts = std::array<int, 6>;
constexpr Counts kAll{2, 3, 3, 4, 3, 4};

Counts countsOf(const DataStore& s) {
    return {s.MarkaCount(), s.ModelCount(), s.CostCount(), s.CompCount(), s.ObCount(), s.NCCount()};
}

struct CheckProblem {
    const char* file;
    int line;
    std::string problem;
};

struct BrokenCase {
    const char* name;
    std::function<void(GoodIssue&)> records;  // spoils plain records
    std::function<void(FileBytes&)> bytes;    // then the enciphered bytes
    std::u8string creationBox;                // "" when the window opens without one
    Counts afterCreation;
    std::vector<Box> sessionBoxes;  // the error boxes of the session, step by step
    Counts afterSession;
    // The rows of gMarka and gNCMarka below their captions at the end.
    std::vector<std::string> makes, newMakes;
    std::vector<CheckProblem> problems;
    // Further checks of what the window shows, after the session.
    std::function<void(MainForm&)> shows = [](MainForm&) {};
};

const auto kNone = [](GoodIssue&) {};
const auto kSame = [](FileBytes&) {};

// A price grid left with its 50 emptied rows (a click on an empty model row, a make without
// models, a valuation stopped by an error) keeps row 1 selected, so the correction button reads
// an empty asking price.
const Box kCorrectionOnEmptiedGrid{"correction", u8"'' is not a valid floating point value."};

// The boxes of a session in which every keystroke of the used-vehicle tab re-reads a file that
// fails with `text`, and the make list stays empty. When the models were loaded, the model list
// has their number of rows, all empty: a click on one empties the price grid, and the correction
// button then meets it.
std::vector<Box> usedTabFails(const char8_t* text, bool modelListBuilt = false) {
    std::vector<Box> boxes{{"make filter A", text}, {"make filter cleared", text}};
    if (modelListBuilt) boxes.push_back(kCorrectionOnEmptiedGrid);
    boxes.insert(boxes.end(), {{"model filter A", text}, {"used filters cleared", text}});
    return boxes;
}
std::vector<Box> newTabFails(const char8_t* text) {
    return {{"new make filter А", text}, {"new filters cleared", text}};
}
std::vector<Box> both(std::vector<Box> a, const std::vector<Box>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names as shown (UTF-8).
const std::vector<std::string> kMakes{"Audi", "Богдан"};
const std::vector<std::string> kNewMakes{"Audi", "Автобусы"};
// The new-vehicle list before it was ever filled: its one empty row.
const std::vector<std::string> kUnfilled{""};

std::vector<BrokenCase> corpus() {
    std::vector<std::string> manyMakes = kMakes;
    for (int code = 100; code < 188; ++code) manyMakes.push_back("Make " + std::to_string(code));
    // 0x1A goes after the second model.
    const std::string models = GoodIssue().bytes(1);
    const size_t afterTwoModels = models.find("\r\n", models.find("\r\n") + 2) + 2;
    return {
        {"no Data folder",
         kNone,
         [](FileBytes& f) {
             for (auto& file : f) file.reset();
         },
         u8"Invalid filename.",
         {0, 0, 0, 0, 0, 0},
         both(usedTabFails(u8"Invalid filename."), newTabFails(u8"Invalid filename.")),
         {0, 0, 0, 0, 0, 0},
         {},
         kUnfilled,
         {{"0.dat", 0, "cannot be read: Invalid filename"},
          {"1.dat", 0, "cannot be read: Invalid filename"},
          {"2.dat", 0, "cannot be read: Invalid filename"},
          {"3.dat", 0, "cannot be read: Invalid filename"},
          {"4.dat", 0, "cannot be read: Invalid filename"},
          {"5.dat", 0, "cannot be read: Invalid filename"}}},
        {"0.dat missing",
         kNone,
         [](FileBytes& f) { f[0].reset(); },
         u8"File not found.",
         {0, 3, 0, 0, 0, 0},
         usedTabFails(u8"File not found.", true),
         {0, 3, 0, 0, 0, 4},
         {},
         kNewMakes,
         {{"0.dat", 0, "cannot be read: File not found"}}},
        {"1.dat missing",
         kNone,
         [](FileBytes& f) { f[1].reset(); },
         u8"File not found.",
         {0, 0, 0, 0, 0, 0},
         {kCorrectionOnEmptiedGrid},
         {2, 0, 0, 0, 0, 4},
         kMakes,
         kNewMakes,
         {{"1.dat", 0, "cannot be read: File not found"}},
         [](MainForm& form) {
             // Makes without models: an empty model list, the characteristics hidden.
             EXPECT_EQ(form.used.gModel.rowCount(), 1);
             EXPECT_FALSE(form.used.gChar.visible);
         }},
        {"2.dat missing",
         kNone,
         [](FileBytes& f) { f[2].reset(); },
         u8"File not found.",
         {2, 3, 0, 0, 0, 0},
         {},
         {2, 3, 0, 0, 0, 4},
         kMakes,
         kNewMakes,
         {{"2.dat", 0, "cannot be read: File not found"}},
         [](MainForm& form) {
             // Models without prices: the captions row alone.
             EXPECT_EQ(form.used.gModel.rowCount(), 3);
             EXPECT_EQ(form.used.gCost.rowCount(), 1);
         }},
        {"3.dat missing",
         kNone,
         [](FileBytes& f) { f[3].reset(); },
         u8"File not found.",
         {2, 3, 3, 0, 0, 0},
         {},
         {2, 3, 3, 0, 0, 4},
         kMakes,
         kNewMakes,
         {{"3.dat", 0, "cannot be read: File not found"}}},
        {"4.dat missing",
         kNone,
         [](FileBytes& f) { f[4].reset(); },
         u8"File not found.",
         {2, 3, 3, 4, 0, 0},
         {},
         {2, 3, 3, 4, 0, 4},
         kMakes,
         kNewMakes,
         {{"4.dat", 0, "cannot be read: File not found"}}},
        {"5.dat missing",
         kNone,
         [](FileBytes& f) { f[5].reset(); },
         u8"File not found.",
         {2, 3, 3, 4, 3, 0},
         newTabFails(u8"File not found."),
         {2, 3, 3, 4, 3, 0},
         kMakes,
         kUnfilled,
         {{"5.dat", 0, "cannot be read: File not found"}}},
        {"a wrong tag",
         kNone,
         [](FileBytes& f) {
             // Line 3 of 2.dat tagged ЦС61.
             size_t at = 0;
             for (int l = 0; l < 2; ++l) at = f[2]->find("\r\n", at) + 2;
             (*f[2])[at + 3] = '1';
         },
         u8"UnCryptString failed.",
         {2, 3, 0, 0, 0, 0},
         {},
         {2, 3, 0, 0, 0, 4},
         kMakes,
         kNewMakes,
         {{"1.dat", 3, "model id '3501' has no price row in 2.dat"},
          {"2.dat", 3, "line does not begin with the tag ЦС60; it cannot be deciphered"}}},
        {"a blank line",
         kNone,
         [](FileBytes& f) { f[4]->insert(f[4]->find("\r\n") + 2, "\r\n"); },
         u8"UnCryptString failed.",
         {2, 3, 3, 4, 0, 0},
         {},
         {2, 3, 3, 4, 0, 4},
         kMakes,
         kNewMakes,
         {{"4.dat", 2, "blank line"}}},
        {"a line of three characters",
         kNone,
         [](FileBytes& f) {
             f[0] = CryptString(GoodIssue().lines[0][0]) + "\r\n" + DataLineTag().substr(0, 3) +
                    "\r\n";
         },
         u8"UnCryptString failed.",
         {0, 3, 0, 0, 0, 0},
         usedTabFails(u8"UnCryptString failed.", true),
         {0, 3, 0, 0, 0, 4},
         {},
         kNewMakes,
         {{"0.dat", 2, "line of 3 bytes, too short for the tag ЦС60; it cannot be deciphered"},
          {"1.dat", 3, "make code '35' is not listed in 0.dat"}}},
        {"a make line without a name",
         [](GoodIssue& g) { g.lines[0][1] = "35#"; },
         kSame,
         u8"Data\\0.dat, line 2: a make needs a code and a name.",
         {0, 3, 0, 0, 0, 0},
         usedTabFails(u8"Data\\0.dat, line 2: a make needs a code and a name.", true),
         {0, 3, 0, 0, 0, 4},
         {},
         kNewMakes,
         {{"0.dat", 2, "1 field where a make needs two (code and name)"},
          {"1.dat", 3, "make code '35' is not listed in 0.dat"}}},
        {"0x1A in the middle of a file",
         kNone,
         [=](FileBytes& f) { f[1]->insert(afterTwoModels, "\x1A"); },
         u8"",
         {2, 2, 3, 4, 3, 4},
         {},
         {2, 2, 3, 4, 3, 4},
         kMakes,
         kNewMakes,
         {{"1.dat", 3,
           "byte 0x1A ends the file here; the " + std::to_string(models.size() - afterTwoModels) +
               " bytes after it are not read"},
          {"2.dat", 3, "prices of model id '3501', which 1.dat does not list"}},
         [](MainForm& form) {
             // The models after the end mark are not read: Богдан has none.
             form.used.gMarka.clickRow(2);
             EXPECT_EQ(form.used.gModel.rowCount(), 1);
         }},
        {"no line break at the end",
         kNone,
         [](FileBytes& f) { f[3]->resize(f[3]->size() - 2); },
         u8"",
         kAll,
         {},
         kAll,
         kMakes,
         kNewMakes,
         {}},
        {"CR-only line ends",
         kNone,
         [](FileBytes& f) {
             std::string cr;
             for (char c : *f[0]) {
                 if (c != '\n') cr += c;
             }
             f[0] = cr;
         },
         // One line: "1#Audi#", the deciphered CR and tag of the next line, "35#Богдан#".
         u8"",
         {1, 3, 3, 4, 3, 4},
         {kCorrectionOnEmptiedGrid},
         {1, 3, 3, 4, 3, 4},
         {"Богдан"},
         kNewMakes,
         {{"0.dat", 1, "carriage return inside the line (lines end with LF or CR LF)"},
          {"0.dat", 1, "4 fields where a make needs two (code and name)"},
          {"1.dat", 1, "make code '1' is not listed in 0.dat"},
          {"1.dat", 2, "make code '1' is not listed in 0.dat"},
          {"1.dat", 3, "make code '35' is not listed in 0.dat"}},
         [](MainForm& form) {
             // The last field names the one make; its code matches no model.
             EXPECT_EQ(form.used.gMarka.cell(0, 1), cp(u8"Богдан"));
             EXPECT_EQ(form.used.gModel.rowCount(), 1);
         }},
        {"a line of 1 MB",
         [](GoodIssue& g) {
             std::string description = "A4 2.0 TFSI";
             while (description.size() < (1u << 20)) description += " Multitronic";
             g.setCell(5, 1, 1, description);
         },
         kSame,
         u8"",
         kAll,
         {},
         kAll,
         kMakes,
         kNewMakes,
         {},
         [](MainForm& form) {
             form.newCars.gNCMarka.clickRow(1);
             form.newCars.gNCModel.clickRow(2);
             const std::string& shown = form.newCars.lModel.caption;
             EXPECT_GT(shown.size(), 1u << 20);
             // Under its heading "A4::": the group, then the whole description.
             EXPECT_EQ(shown.substr(0, 21), "A4 A4 2.0 TFSI Multit");
             EXPECT_EQ(form.newCars.lPrice.caption, "40000 EUR");
         }},
        {"a file of NUL bytes",
         kNone,
         [](FileBytes& f) { f[4] = std::string(f[4]->size(), '\0'); },
         u8"UnCryptString failed.",
         {2, 3, 3, 4, 0, 0},
         {},
         {2, 3, 3, 4, 0, 4},
         kMakes,
         kNewMakes,
         {{"4.dat", 1, "line does not begin with the tag ЦС60; it cannot be deciphered"}}},
        {"NUL bytes inside a line",
         kNone,
         [](FileBytes& f) {
             // Over the price of 2008 of model 102 (line 2 of 2.dat): its plain text becomes
             // the key bytes, "•ђ•ђ•".
             const size_t line2 = f[2]->find("\r\n") + 2;
             const size_t price = std::string("102#17.5#0###").size();
             f[2]->replace(line2 + 4 + price, 5, std::string(5, '\0'));
         },
         u8"",
         kAll,
         {{"model 2", u8"'•ђ•ђ•' is not a valid integer value."},
          kCorrectionOnEmptiedGrid,
          {"model filter A", u8"'•ђ•ђ•' is not a valid integer value."},
          {"used filters cleared", u8"'•ђ•ђ•' is not a valid integer value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"2.dat", 2, "price for 2008 '•ђ•ђ•' is not a whole number"}}},
        {"a displacement that is not a number",
         [](GoodIssue& g) { g.setCell(1, 2, 5, "4.75"); },
         kSame,
         u8"",
         kAll,
         {{"make 2", u8"'4.75' is not a valid integer value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"1.dat", 3, "displacement '4.75' is not a whole number"}}},
        {"a year price that is not a number",
         [](GoodIssue& g) { g.setCell(2, 0, 4, "8 500"); },
         kSame,
         u8"'8 500' is not a valid integer value.",
         {2, 3, 3, 4, 3, 0},
         {{"make filter A", u8"'8 500' is not a valid integer value."},
          {"make filter cleared", u8"'8 500' is not a valid integer value."},
          {"make 1", u8"'8 500' is not a valid integer value."},
          {"model filter A", u8"'8 500' is not a valid integer value."},
          {"used filters cleared", u8"'8 500' is not a valid integer value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"2.dat", 1, "price for 2009 '8 500' is not a whole number"}},
         [](MainForm& form) {
             // The year before the faulty one stays in the emptied price grid.
             EXPECT_EQ(testing::errorBoxOf([&] { form.used.gModel.clickRow(1); }),
                       "'8 500' is not a valid integer value.");
             EXPECT_EQ(form.used.gCost.rowCount(), 50);
             EXPECT_EQ(form.used.gCost.cell(0, 1), "2010");
             EXPECT_EQ(form.used.gCost.cell(1, 1), "9000");
             // The failing year was written before its price was read.
             EXPECT_EQ(form.used.gCost.cell(0, 2), "2009");
             EXPECT_EQ(form.used.gCost.cell(1, 2), "");
         }},
        {"a sale class that is not a number",
         [](GoodIssue& g) { g.setCell(1, 1, 25, "II"); },
         // The model filter and the clearing rebuild the list with A6 still selected.
         kSame,
         u8"",
         kAll,
         {{"model 2", u8"'II' is not a valid integer value."},
          {"model filter A", u8"'II' is not a valid integer value."},
          {"used filters cleared", u8"'II' is not a valid integer value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"1.dat", 2, "sale class 'II' is not a whole number"}}},
        {"a vehicle class that is not a number",
         [](GoodIssue& g) { g.setCell(1, 2, 10, "A"); },
         kSame,
         u8"",
         kAll,
         {{"make 2", u8"'A' is not a valid integer value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"1.dat", 3, "vehicle class 'A' is not a whole number"}},
         [](MainForm& form) {
             // The prices come before the mileage category and stay.
             EXPECT_EQ(testing::errorBoxOf([&] { form.used.gMarka.clickRow(2); }),
                       "'A' is not a valid integer value.");
             EXPECT_EQ(form.used.gCost.rowCount(), 3);
             EXPECT_EQ(form.used.gCost.cell(1, 1), "12000");
         }},
        {"a normative mileage that is not a number",
         [](GoodIssue& g) { g.setCell(2, 0, 1, cp(u8"15 тыс")); },
         kSame,
         u8"'15 тыс' is not a valid floating point value.",
         {2, 3, 3, 4, 3, 0},
         {{"make filter A", u8"'15 тыс' is not a valid floating point value."},
          {"make filter cleared", u8"'15 тыс' is not a valid floating point value."},
          {"make 1", u8"'15 тыс' is not a valid floating point value."},
          {"model filter A", u8"'15 тыс' is not a valid floating point value."},
          {"used filters cleared", u8"'15 тыс' is not a valid floating point value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"2.dat", 1, "normative mileage '15 тыс' is not a decimal number"}}},
        {"a reduced new price that is not a number",
         [](GoodIssue& g) { g.setCell(2, 2, 2, cp(u8"н/д")); },
         kSame,
         u8"",
         kAll,
         {{"make 2", u8"'н/д' is not a valid floating point value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"2.dat", 3, "reduced new price 'н/д' is not a decimal number"}}},
        {"a correction value that is not a number",
         [](GoodIssue& g) { g.setCell(3, 1, 3, cp(u8"1200 грн")); },
         kSame,
         u8"",
         kAll,
         {{"correction", u8"'1200 грн' is not a valid integer value."}},
         kAll,
         kMakes,
         kNewMakes,
         {{"3.dat", 2,
           "correction value '1200 грн' is neither a whole number nor one of Нов., Нов, S, -"}}},
        {"more lines than reserved",
         [](GoodIssue& g) {
             for (int code = 100; g.lines[0].size() < 90; ++code) {
                 g.lines[0].push_back(std::to_string(code) + "#Make " + std::to_string(code) + "#");
             }
         },
         kSame,
         u8"",
         {90, 3, 3, 4, 3, 4},
         {},
         {90, 3, 3, 4, 3, 4},
         manyMakes,
         kNewMakes,
         {{"0.dat", 83, "more lines than the 82 rows the table holds"}},
         [](MainForm& form) { EXPECT_EQ(form.used.gMarka.cell(0, 90), "Make 187"); }},
        {"more fields than reserved",
         [](GoodIssue& g) {
             for (auto& line : g.lines[4]) line += "x#y#z#";
         },
         kSame,
         u8"",
         kAll,
         {},
         kAll,
         kMakes,
         kNewMakes,
         {{"4.dat", 1, "5 fields, more than the 4 columns the table holds"},
          {"4.dat", 2, "5 fields, more than the 4 columns the table holds"},
          {"4.dat", 3, "5 fields, more than the 4 columns the table holds"}}},
        {"an empty file",
         kNone,
         [](FileBytes& f) { f[0] = ""; },
         u8"",
         {0, 3, 3, 4, 3, 4},
         {kCorrectionOnEmptiedGrid},
         {0, 3, 3, 4, 3, 4},
         {},
         kNewMakes,
         {{"1.dat", 1, "make code '1' is not listed in 0.dat"},
          {"1.dat", 2, "make code '1' is not listed in 0.dat"},
          {"1.dat", 3, "make code '35' is not listed in 0.dat"}},
         [](MainForm& form) {
             EXPECT_EQ(form.used.gMarka.rowCount(), 1);
             EXPECT_EQ(form.used.gMarka.fixedRows(), 0);
         }},
    };
}

std::vector<std::string> listed(const Grid& list) {
    std::vector<std::string> names;
    for (int r = 1; r < list.rowCount(); ++r) names.push_back(toUtf8(list.cell(0, r)));
    return names;
}

std::vector<std::string> utf8(const std::vector<Box>& boxes) {
    std::vector<std::string> out;
    for (const Box& b : boxes) out.push_back(b.step + ": " + b.text);
    return out;
}

TEST(BrokenIssues, EachShowsItsErrorGoesOnAndWritesNothing) {
    for (const BrokenCase& c : corpus()) {
        SCOPED_TRACE(c.name);
        TempIssue issue;
        GoodIssue good;
        c.records(good);
        FileBytes files = testing::bytesOf(good);
        c.bytes(files);
        testing::writeFiles(issue, files);
        const testing::FolderSnapshot before = testing::snapshotOf(issue.dir());
        testing::WriteWatch watch(issue.dir());
        ASSERT_TRUE(watch.active());

        DataStore store;
        store.folder = issue.dir();
        MainForm form(store);
        const std::optional<std::string> created = testing::createWindow(form);
        EXPECT_EQ(created.value_or(""), toUtf8(cp(c.creationBox)));
        EXPECT_EQ(countsOf(store), c.afterCreation);

        const std::vector<Box> boxes = testing::runSession(form);
        EXPECT_EQ(utf8(boxes), utf8(c.sessionBoxes));
        EXPECT_EQ(countsOf(store), c.afterSession);
        EXPECT_EQ(listed(form.used.gMarka), c.makes);
        EXPECT_EQ(listed(form.newCars.gNCMarka), c.newMakes);
        c.shows(form);

        const auto check = testing::runCli({"--issue", issue.dir().string(), "check"});
        EXPECT_EQ(check.exitCode, c.problems.empty() ? 0 : 1) << check.err;
        nlohmann::json want = nlohmann::json::array();
        for (const auto& p : c.problems) {
            want.push_back({{"file", p.file}, {"line", p.line}, {"problem", p.problem}});
        }
        EXPECT_EQ(
            nlohmann::json::parse(check.out, nullptr, false).value("problems", nlohmann::json()),
            want);

        EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(issue.dir())),
                  std::vector<std::string>());
        EXPECT_EQ(watch.events(), std::vector<std::string>());
    }
}

// A file that breaks while the program runs (the publisher's update half copied): the reload
// that fails leaves the make lists, their tables and counts as they were; once the file is
// whole again the next keystroke lists the makes anew.
TEST(BrokenIssues, AReloadThatFailsLeavesTheListsAsTheyWere) {
    TempIssue issue;
    GoodIssue good;
    good.writeTo(issue);
    DataStore store;
    store.folder = issue.dir();
    MainForm form(store);
    ASSERT_EQ(testing::createWindow(form), std::nullopt);

    const auto gridText = [](const Grid& g) {
        std::vector<std::string> rows;
        for (int r = 0; r < g.rowCount(); ++r) rows.push_back(g.cell(0, r) + "|" + g.cell(1, r));
        return rows;
    };
    const auto makes = gridText(form.used.gMarka);
    const auto newMakes = gridText(form.newCars.gNCMarka);
    const int makeRow = form.used.gMarka.selectedRow();

    // The second line of each make file loses its tag.
    for (const int f : {0, 5}) {
        std::string bytes = good.bytes(f);
        bytes[bytes.find("\r\n") + 2 + 3] = '1';
        issue.writeRaw("Data/" + std::to_string(f) + ".dat", bytes);
    }
    const auto keystroke = [](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const Exception& e) {
            return errorBoxText(e.what());
        }
        return "";
    };
    EXPECT_EQ(keystroke([&] { form.filters.e_FilterMarkaOld.setText("A"); }),
              "UnCryptString failed.");
    EXPECT_EQ(keystroke([&] { form.filters.e_FilterModel2.setText("A"); }),
              "UnCryptString failed.");
    EXPECT_EQ(countsOf(store), kAll);
    EXPECT_EQ(gridText(form.used.gMarka), makes);
    EXPECT_EQ(form.used.gMarka.selectedRow(), makeRow);
    EXPECT_EQ(gridText(form.newCars.gNCMarka), newMakes);
    EXPECT_EQ(store.MarkaData.cell(1, 1), cp(u8"Богдан"));
    EXPECT_EQ(store.NCData.cell(3, 1), cp(u8"Богдан А092"));

    good.writeTo(issue);
    EXPECT_EQ(keystroke([&] { form.filters.e_FilterMarkaOld.setText("Au"); }), "");
    EXPECT_EQ(gridText(form.used.gMarka), (std::vector<std::string>{cp(u8"Марка ТС|"), "Audi|1"}));
    EXPECT_EQ(keystroke([&] { form.filters.e_FilterModel2.setText("A4"); }), "");
    EXPECT_EQ(form.newCars.gNCMarka.rowCount(), 2);
    EXPECT_EQ(form.newCars.gNCMarka.cell(0, 1), "Audi");
}

}  // namespace
}  // namespace cenoskop
