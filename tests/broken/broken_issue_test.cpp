// A corpus of broken issues, each made from a good one spoiled in one place, driven through the
// main window's creation, a session of clicks and filter keystrokes on both tabs and
// cenoskop-cli check. For each: the error boxes the user sees (or that none appears), that the
// program goes on (later actions work), that no table is left half-filled, and that nothing is
// written to the issue's folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/main_form.h"
#include "broken_session.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/files.h"
#include "folder_watch.h"
#include "good_issue.h"
#include "spoiled_startup_tables.h"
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

const auto kNone = [](GoodIssue&) {};
const auto kSame = [](FileBytes&) {};

// Names as shown (UTF-8).
const std::vector<std::string> kMakes{"Audi", "Богдан"};
const std::vector<std::string> kNewMakes{"Audi", "Автобусы"};

// One spoiled issue. A column left out holds what the good issue gives: no error box, every
// table full, both make lists whole and nothing for check to report.
struct BrokenCase {
    const char* name;
    std::function<void(GoodIssue&)> records = kNone;  // spoils plain records
    std::function<void(FileBytes&)> bytes = kSame;    // then the enciphered bytes
    // then the written folder (a FIFO, a device, a renamed file …)
    std::function<void(const TempIssue&)> folder = [](const TempIssue&) {};
    std::u8string creationBox = u8"";  // "" when the window opens without one
    Counts afterCreation = kAll;
    std::vector<Box> sessionBoxes = {};  // the error boxes of the session, step by step
    Counts afterSession = kAll;
    // The rows of gMarka and gNCMarka below their captions at the end.
    std::vector<std::string> makes = kMakes, newMakes = kNewMakes;
    std::vector<CheckProblem> problems = {};
    // Further checks of what the window shows, after the session.
    std::function<void(MainForm&)> shows = [](MainForm&) {};
};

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

// The new-vehicle list before it was ever filled: its one empty row.
const std::vector<std::string> kUnfilled{""};

void replaceByFifo(const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
}

std::vector<BrokenCase> corpus() {
    std::vector<std::string> manyMakes = kMakes;
    for (int code = 100; code < 188; ++code) manyMakes.push_back("Make " + std::to_string(code));
    // 0x1A goes after the second model.
    const std::string models = GoodIssue().bytes(1);
    const size_t afterTwoModels = models.find("\r\n", models.find("\r\n") + 2) + 2;
    return {
        {
            .name = "no Data folder",
            .bytes =
                [](FileBytes& f) {
                    for (auto& file : f) file.reset();
                },
            .creationBox = u8"Invalid filename.\n@/Data/1.dat",
            .afterCreation = {0, 0, 0, 0, 0, 0},
            .sessionBoxes = both(usedTabFails(u8"Invalid filename.\n@/Data/0.dat"),
                                 newTabFails(u8"Invalid filename.\n@/Data/5.dat")),
            .afterSession = {0, 0, 0, 0, 0, 0},
            .makes = {},
            .newMakes = kUnfilled,
            .problems = {{"0.dat", 0, "cannot be read: Invalid filename"},
                         {"1.dat", 0, "cannot be read: Invalid filename"},
                         {"2.dat", 0, "cannot be read: Invalid filename"},
                         {"3.dat", 0, "cannot be read: Invalid filename"},
                         {"4.dat", 0, "cannot be read: Invalid filename"},
                         {"5.dat", 0, "cannot be read: Invalid filename"},
                         {"VINCode.dat", 0, "missing; the program does not start without it"}},
        },
        {
            .name = "0.dat missing",
            .bytes = [](FileBytes& f) { f[0].reset(); },
            .creationBox = u8"File not found.\n@/Data/0.dat",
            .afterCreation = {0, 3, 0, 0, 0, 0},
            .sessionBoxes = usedTabFails(u8"File not found.\n@/Data/0.dat", true),
            .afterSession = {0, 3, 0, 0, 0, 4},
            .makes = {},
            .problems = {{"0.dat", 0, "cannot be read: File not found"}},
        },
        {
            .name = "1.dat missing",
            .bytes = [](FileBytes& f) { f[1].reset(); },
            .creationBox = u8"File not found.\n@/Data/1.dat",
            .afterCreation = {0, 0, 0, 0, 0, 0},
            .sessionBoxes = {kCorrectionOnEmptiedGrid},
            .afterSession = {2, 0, 0, 0, 0, 4},
            .problems = {{"1.dat", 0, "cannot be read: File not found"}},
            .shows =
                [](MainForm& form) {
                    // Makes without models: an empty model list, the characteristics hidden.
                    EXPECT_EQ(form.used.gModel.rowCount(), 1);
                    EXPECT_FALSE(form.used.gChar.visible);
                },
        },
        {
            .name = "2.dat missing",
            .bytes = [](FileBytes& f) { f[2].reset(); },
            .creationBox = u8"File not found.\n@/Data/2.dat",
            .afterCreation = {2, 3, 0, 0, 0, 0},
            .afterSession = {2, 3, 0, 0, 0, 4},
            .problems = {{"2.dat", 0, "cannot be read: File not found"}},
            .shows =
                [](MainForm& form) {
                    // Models without prices: the captions row alone.
                    EXPECT_EQ(form.used.gModel.rowCount(), 3);
                    EXPECT_EQ(form.used.gCost.rowCount(), 1);
                },
        },
        {
            .name = "3.dat missing",
            .bytes = [](FileBytes& f) { f[3].reset(); },
            .creationBox = u8"File not found.\n@/Data/3.dat",
            .afterCreation = {2, 3, 3, 0, 0, 0},
            .afterSession = {2, 3, 3, 0, 0, 4},
            .problems = {{"3.dat", 0, "cannot be read: File not found"}},
        },
        {
            .name = "4.dat missing",
            .bytes = [](FileBytes& f) { f[4].reset(); },
            .creationBox = u8"File not found.\n@/Data/4.dat",
            .afterCreation = {2, 3, 3, 4, 0, 0},
            .afterSession = {2, 3, 3, 4, 0, 4},
            .problems = {{"4.dat", 0, "cannot be read: File not found"}},
        },
        {
            .name = "5.dat missing",
            .bytes = [](FileBytes& f) { f[5].reset(); },
            .creationBox = u8"File not found.\n@/Data/5.dat",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = newTabFails(u8"File not found.\n@/Data/5.dat"),
            .afterSession = {2, 3, 3, 4, 3, 0},
            .newMakes = kUnfilled,
            .problems = {{"5.dat", 0, "cannot be read: File not found"}},
        },
        {
            .name = "a wrong tag",
            .bytes =
                [](FileBytes& f) {
                    // Line 3 of 2.dat tagged ЦС61.
                    size_t at = 0;
                    for (int l = 0; l < 2; ++l) at = f[2]->find("\r\n", at) + 2;
                    (*f[2])[at + 3] = '1';
                },
            .creationBox = u8"UnCryptString failed.\n@/Data/2.dat, строка 3",
            .afterCreation = {2, 3, 0, 0, 0, 0},
            .afterSession = {2, 3, 0, 0, 0, 4},
            .problems = {{"1.dat", 3, "model id '3501' has no price row in 2.dat"},
                         {"2.dat", 3,
                          "line does not begin with the tag ЦС60; it cannot be deciphered"}},
        },
        {
            .name = "a blank line",
            .bytes = [](FileBytes& f) { f[4]->insert(f[4]->find("\r\n") + 2, "\r\n"); },
            .creationBox = u8"UnCryptString failed.\n@/Data/4.dat, строка 2",
            .afterCreation = {2, 3, 3, 4, 0, 0},
            .afterSession = {2, 3, 3, 4, 0, 4},
            .problems = {{"4.dat", 2, "blank line"}},
        },
        {
            .name = "a line of three characters",
            .bytes =
                [](FileBytes& f) {
                    f[0] = CryptString(GoodIssue().lines[0][0]) + "\r\n" +
                           DataLineTag().substr(0, 3) + "\r\n";
                },
            .creationBox = u8"UnCryptString failed.\n@/Data/0.dat, строка 2",
            .afterCreation = {0, 3, 0, 0, 0, 0},
            .sessionBoxes = usedTabFails(u8"UnCryptString failed.\n@/Data/0.dat, строка 2", true),
            .afterSession = {0, 3, 0, 0, 0, 4},
            .makes = {},
            .problems = {{"0.dat", 2,
                          "line of 3 bytes, too short for the tag ЦС60; it cannot be deciphered"},
                         {"1.dat", 3, "make code '35' is not listed in 0.dat"}},
        },
        {
            .name = "a make line without a name",
            .records = [](GoodIssue& g) { g.lines[0][1] = "35#"; },
            .creationBox = u8"Data\\0.dat, строка 2: у марки должны быть код и название.",
            .afterCreation = {0, 3, 0, 0, 0, 0},
            .sessionBoxes =
                usedTabFails(u8"Data\\0.dat, строка 2: у марки должны быть код и название.", true),
            .afterSession = {0, 3, 0, 0, 0, 4},
            .makes = {},
            .problems = {{"0.dat", 2, "1 field where a make needs two (code and name)"},
                         {"1.dat", 3, "make code '35' is not listed in 0.dat"}},
        },
        {
            .name = "0x1A in the middle of a file",
            .bytes = [=](FileBytes& f) { f[1]->insert(afterTwoModels, "\x1A"); },
            .afterCreation = {2, 2, 3, 4, 3, 4},
            .afterSession = {2, 2, 3, 4, 3, 4},
            .problems = {{"1.dat", 3,
                          "byte 0x1A ends the file here; the " +
                              std::to_string(models.size() - afterTwoModels) +
                              " bytes after it are not read"}},
            .shows =
                [](MainForm& form) {
                    // The models after the end mark are not read: Богдан has none.
                    form.used.gMarka.clickRow(2);
                    EXPECT_EQ(form.used.gModel.rowCount(), 1);
                },
        },
        {
            .name = "no line break at the end",
            .bytes = [](FileBytes& f) { f[3]->resize(f[3]->size() - 2); },
        },
        {
            .name = "CR-only line ends",
            .bytes =
                [](FileBytes& f) {
                    std::string cr;
                    for (char c : *f[0]) {
                        if (c != '\n') cr += c;
                    }
                    f[0] = cr;
                },
            // One line: "1#Audi#", the deciphered CR and tag of the next line, "35#Богдан#".
            .afterCreation = {1, 3, 3, 4, 3, 4},
            .sessionBoxes = {kCorrectionOnEmptiedGrid},
            .afterSession = {1, 3, 3, 4, 3, 4},
            .makes = {"Богдан"},
            .problems = {{"0.dat", 1,
                          "carriage return inside the line (lines end with LF or CR LF)"},
                         {"0.dat", 1, "4 fields where a make needs two (code and name)"},
                         {"1.dat", 1, "make code '1' is not listed in 0.dat"},
                         {"1.dat", 2, "make code '1' is not listed in 0.dat"},
                         {"1.dat", 3, "make code '35' is not listed in 0.dat"}},
            .shows =
                [](MainForm& form) {
                    // The last field names the one make; its code matches no model.
                    EXPECT_EQ(form.used.gMarka.cell(0, 1), cp(u8"Богдан"));
                    EXPECT_EQ(form.used.gModel.rowCount(), 1);
                },
        },
        {
            // Longer than any record may be (64 KiB): refused where it begins, not read into
            // memory. Before, a 2 GB line took 2.1 GB and 19 s to open, without a word.
            .name = "a line of 1 MB",
            .records =
                [](GoodIssue& g) {
                    std::string description = "A4 2.0 TFSI";
                    while (description.size() < (1u << 20)) description += " Multitronic";
                    g.setCell(5, 1, 1, description);
                },
            .creationBox = u8"Строка длиннее 65536 байт.\n@/Data/5.dat, строка 2",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = newTabFails(u8"Строка длиннее 65536 байт.\n@/Data/5.dat, строка 2"),
            .afterSession = {2, 3, 3, 4, 3, 0},
            .newMakes = kUnfilled,
            .problems = {{"5.dat", 2,
                          "line longer than 65536 bytes (64 KiB), the longest a line may be; it "
                          "is not read"}},
        },
        {
            .name = "a file of NUL bytes",
            .bytes = [](FileBytes& f) { f[4] = std::string(f[4]->size(), '\0'); },
            .creationBox = u8"UnCryptString failed.\n@/Data/4.dat, строка 1",
            .afterCreation = {2, 3, 3, 4, 0, 0},
            .afterSession = {2, 3, 3, 4, 0, 4},
            .problems = {{"4.dat", 1,
                          "line does not begin with the tag ЦС60; it cannot be deciphered"}},
        },
        {
            .name = "NUL bytes inside a line",
            .bytes =
                [](FileBytes& f) {
                    // Over the price of 2008 of model 102 (line 2 of 2.dat): its plain text becomes
                    // the key bytes, "•ђ•ђ•".
                    const size_t line2 = f[2]->find("\r\n") + 2;
                    const size_t price = std::string("102#17.5#0###").size();
                    f[2]->replace(line2 + 4 + price, 5, std::string(5, '\0'));
                },
            .sessionBoxes = {{"model 2", u8"'•ђ•ђ•' is not a valid integer value."},
                             kCorrectionOnEmptiedGrid,
                             {"model filter A", u8"'•ђ•ђ•' is not a valid integer value."},
                             {"used filters cleared", u8"'•ђ•ђ•' is not a valid integer value."}},
            .problems = {{"2.dat", 2, "price for 2008 '•ђ•ђ•' is not a whole number"}},
        },
        {
            .name = "a displacement that is not a number",
            .records = [](GoodIssue& g) { g.setCell(1, 2, 5, "4.75"); },
            .sessionBoxes = {{"make 2", u8"'4.75' is not a valid integer value."}},
            .problems = {{"1.dat", 3, "displacement '4.75' is not a whole number"}},
        },
        {
            .name = "a year price that is not a number",
            .records = [](GoodIssue& g) { g.setCell(2, 0, 4, "8 500"); },
            .creationBox = u8"'8 500' is not a valid integer value.",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = {{"make filter A", u8"'8 500' is not a valid integer value."},
                             {"make filter cleared", u8"'8 500' is not a valid integer value."},
                             {"make 1", u8"'8 500' is not a valid integer value."},
                             {"model filter A", u8"'8 500' is not a valid integer value."},
                             {"used filters cleared", u8"'8 500' is not a valid integer value."}},
            .problems = {{"2.dat", 1, "price for 2009 '8 500' is not a whole number"}},
            .shows =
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
                },
        },
        {
            .name = "a sale class that is not a number",
            .records = [](GoodIssue& g) { g.setCell(1, 1, 25, "II"); },
            // The model filter and the clearing rebuild the list with A6 still selected.
            .sessionBoxes = {{"model 2", u8"'II' is not a valid integer value."},
                             {"model filter A", u8"'II' is not a valid integer value."},
                             {"used filters cleared", u8"'II' is not a valid integer value."}},
            .problems = {{"1.dat", 2, "sale class 'II' is not a whole number"}},
        },
        {
            .name = "a vehicle class that is not a number",
            .records = [](GoodIssue& g) { g.setCell(1, 2, 10, "A"); },
            .sessionBoxes = {{"make 2", u8"'A' is not a valid integer value."}},
            .problems = {{"1.dat", 3, "vehicle class 'A' is not a whole number"}},
            .shows =
                [](MainForm& form) {
                    // The prices come before the mileage category and stay.
                    EXPECT_EQ(testing::errorBoxOf([&] { form.used.gMarka.clickRow(2); }),
                              "'A' is not a valid integer value.");
                    EXPECT_EQ(form.used.gCost.rowCount(), 3);
                    EXPECT_EQ(form.used.gCost.cell(1, 1), "12000");
                },
        },
        {
            .name = "a normative mileage that is not a number",
            .records = [](GoodIssue& g) { g.setCell(2, 0, 1, cp(u8"15 тыс")); },
            .creationBox = u8"'15 тыс' is not a valid floating point value.",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = {{"make filter A", u8"'15 тыс' is not a valid floating point value."},
                             {"make filter cleared",
                              u8"'15 тыс' is not a valid floating point value."},
                             {"make 1", u8"'15 тыс' is not a valid floating point value."},
                             {"model filter A", u8"'15 тыс' is not a valid floating point value."},
                             {"used filters cleared",
                              u8"'15 тыс' is not a valid floating point value."}},
            .problems = {{"2.dat", 1, "normative mileage '15 тыс' is not a decimal number"}},
        },
        {
            .name = "a reduced new price that is not a number",
            .records = [](GoodIssue& g) { g.setCell(2, 2, 2, cp(u8"н/д")); },
            .sessionBoxes = {{"make 2", u8"'н/д' is not a valid floating point value."}},
            .problems = {{"2.dat", 3, "reduced new price 'н/д' is not a decimal number"}},
        },
        {
            .name = "a correction value that is not a number",
            .records = [](GoodIssue& g) { g.setCell(3, 1, 3, cp(u8"1200 грн")); },
            .sessionBoxes = {{"correction", u8"'1200 грн' is not a valid integer value."}},
            .problems = {{"3.dat", 2,
                          "correction value '1200 грн' is neither a whole number nor one of Нов., "
                          "Нов, S, -"}},
        },
        {
            .name = "more lines than reserved",
            .records =
                [](GoodIssue& g) {
                    for (int code = 100; g.lines[0].size() < 90; ++code) {
                        g.lines[0].push_back(std::to_string(code) + "#Make " +
                                             std::to_string(code) + "#");
                    }
                },
            .afterCreation = {90, 3, 3, 4, 3, 4},
            .afterSession = {90, 3, 3, 4, 3, 4},
            .makes = manyMakes,
            .problems = {{"0.dat", 83, "more lines than the 82 rows the table holds"}},
            .shows = [](MainForm& form) { EXPECT_EQ(form.used.gMarka.cell(0, 90), "Make 187"); },
        },
        {
            .name = "more fields than reserved",
            .records =
                [](GoodIssue& g) {
                    for (auto& line : g.lines[4]) line += "x#y#z#";
                },
            .problems = {{"4.dat", 1, "5 fields, more than the 4 columns the table holds"},
                         {"4.dat", 2, "5 fields, more than the 4 columns the table holds"},
                         {"4.dat", 3, "5 fields, more than the 4 columns the table holds"}},
        },
        {
            .name = "an empty file",
            .bytes = [](FileBytes& f) { f[0] = ""; },
            .afterCreation = {0, 3, 3, 4, 3, 4},
            .sessionBoxes = {kCorrectionOnEmptiedGrid},
            .afterSession = {0, 3, 3, 4, 3, 4},
            .makes = {},
            .problems = {{"0.dat", 0, "holds no lines; the program would show no data of it"},
                         {"1.dat", 1, "make code '1' is not listed in 0.dat"},
                         {"1.dat", 2, "make code '1' is not listed in 0.dat"},
                         {"1.dat", 3, "make code '35' is not listed in 0.dat"}},
            .shows =
                [](MainForm& form) {
                    EXPECT_EQ(form.used.gMarka.rowCount(), 1);
                    EXPECT_EQ(form.used.gMarka.fixedRows(), 0);
                },
        },
        // Before, the program and check waited for a writer for ever.
        {
            .name = "a FIFO in place of 1.dat",
            .folder = [](const TempIssue& issue) { replaceByFifo(issue.dir() / "Data" / "1.dat"); },
            .creationBox = u8"File access denied.\n@/Data/1.dat",
            .afterCreation = {0, 0, 0, 0, 0, 0},
            .sessionBoxes = {kCorrectionOnEmptiedGrid},
            .afterSession = {2, 0, 0, 0, 0, 4},
            .problems = {{"1.dat", 0, "cannot be read: File access denied"}},
        },
        // Before, read without end until the memory ran out.
        {
            .name = "a link to /dev/zero in place of 4.dat",
            .folder =
                [](const TempIssue& issue) {
                    const fs::path ob = issue.dir() / "Data" / "4.dat";
                    fs::remove(ob);
                    fs::create_symlink("/dev/zero", ob);
                },
            .creationBox = u8"File access denied.\n@/Data/4.dat",
            .afterCreation = {2, 3, 3, 4, 0, 0},
            .afterSession = {2, 3, 3, 4, 0, 4},
            .problems = {{"4.dat", 0, "cannot be read: File access denied"}},
        },
        {
            .name = "a link to /dev/urandom in place of 5.dat",
            .folder =
                [](const TempIssue& issue) {
                    const fs::path nc = issue.dir() / "Data" / "5.dat";
                    fs::remove(nc);
                    fs::create_symlink("/dev/urandom", nc);
                },
            .creationBox = u8"File access denied.\n@/Data/5.dat",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = newTabFails(u8"File access denied.\n@/Data/5.dat"),
            .afterSession = {2, 3, 3, 4, 3, 0},
            .newMakes = kUnfilled,
            .problems = {{"5.dat", 0, "cannot be read: File access denied"}},
        },
        // Before, the cells' 32-bit offsets wrapped and the lists showed garbage. The file is
        // sparse and refused before a byte of it is read.
        {
            .name = "a 5.dat over 4 GiB",
            .folder =
                [](const TempIssue& issue) {
                    fs::resize_file(issue.dir() / "Data" / "5.dat", uint64_t{1} << 32);
                },
            .creationBox = u8"Data\\5.dat слишком велик: 4294967296 байт, а файл данных вмещает "
                           u8"не больше 4294967295.",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = newTabFails(u8"Data\\5.dat слишком велик: 4294967296 байт, а файл "
                                        u8"данных вмещает не больше 4294967295."),
            .afterSession = {2, 3, 3, 4, 3, 0},
            .newMakes = kUnfilled,
            .problems = {{"5.dat", 0,
                          "cannot be read: its 4294967296 bytes are more than the 4294967295 a "
                          "data file may hold"}},
        },
        // Both makes would list the models of code 1.
        {
            .name = "a make code twice",
            .records = [](GoodIssue& g) { g.lines[0].push_back("1#Audi NSU#"); },
            .afterCreation = {3, 3, 3, 4, 3, 4},
            .afterSession = {3, 3, 3, 4, 3, 4},
            .makes = {"Audi", "Богдан", "Audi NSU"},
            .problems = {{"0.dat", 3, "make code '1' is also on line 1"}},
        },
        // The run time reads it as 16; the price table showed "0x10" as a price.
        {
            .name = "a year price in hexadecimal",
            .records = [](GoodIssue& g) { g.setCell(2, 0, 4, "0x10"); },
            .problems = {{"2.dat", 1,
                          "price for 2009 '0x10' is not written in decimal digits alone"}},
        },
        // The largest file a table can hold is read, not refused; this one fails at its first
        // line, without being read further. The file is sparse.
        {
            .name = "a 5.dat of exactly 4294967295 bytes",
            .folder =
                [](const TempIssue& issue) {
                    const fs::path nc = issue.dir() / "Data" / "5.dat";
                    fs::remove(nc);
                    std::ofstream(nc).close();
                    fs::resize_file(nc, kMaxDataFileBytes);
                },
            .creationBox = u8"UnCryptString failed.\n@/Data/5.dat, строка 1",
            .afterCreation = {2, 3, 3, 4, 3, 0},
            .sessionBoxes = newTabFails(u8"UnCryptString failed.\n@/Data/5.dat, строка 1"),
            .afterSession = {2, 3, 3, 4, 3, 0},
            .newMakes = kUnfilled,
            .problems = {{"5.dat", 1,
                          "line does not begin with the tag ЦС60; it cannot be deciphered"}},
        },
        // As copied from a disc: every name in capitals. Before, "File not found".
        {
            .name = "upper-case names",
            .folder =
                [](const TempIssue& issue) {
                    for (int f = 0; f < 6; ++f) {
                        const fs::path data = issue.dir() / "Data";
                        fs::rename(data / (std::to_string(f) + ".dat"),
                                   data / (std::to_string(f) + ".DAT"));
                    }
                    fs::rename(issue.dir() / "Data", issue.dir() / "DATA");
                },
        },
        // Records the program reads but unpack cannot write as text that packs back: check
        // reports them.
        {
            .name = "records pack cannot hold",
            .records =
                [](GoodIssue& g) {
                    g.setCell(4, 2, 1, "XEN\nPLUS");
                    g.setCell(5, 0, 3, "EU\x98");
                },
            .problems = {{"4.dat", 3,
                          "a line feed at position 8; unpack cannot write the record as text"},
                         {"5.dat", 1,
                          "byte 0x98 (no character in cp1251) at position 15; unpack cannot "
                          "write the record as text"}},
        },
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

// "@" in an expected text stands for the issue's folder.
std::string inFolder(std::string text, const fs::path& folder) {
    for (size_t at; (at = text.find('@')) != std::string::npos;) {
        text.replace(at, 1, folder.string());
    }
    return text;
}

TEST(BrokenIssues, EachShowsItsErrorGoesOnAndWritesNothing) {
    for (const BrokenCase& c : corpus()) {
        SCOPED_TRACE(c.name);
        TempIssue issue;
        const auto here = [&](const std::string& text) { return inFolder(text, issue.dir()); };
        GoodIssue good;
        c.records(good);
        FileBytes files = testing::bytesOf(good);
        c.bytes(files);
        testing::writeFiles(issue, files);
        c.folder(issue);
        const testing::FolderSnapshot before = testing::snapshotOf(issue.dir());
        testing::WriteWatch watch(issue.dir());
        ASSERT_TRUE(watch.active());

        DataStore store;
        store.folder = issue.dir();
        MainForm form(store);
        const std::optional<std::string> created = testing::createWindow(form);
        EXPECT_EQ(created.value_or(""), here(toUtf8(cp(c.creationBox))));
        EXPECT_EQ(countsOf(store), c.afterCreation);

        const std::vector<Box> boxes = testing::runSession(form);
        std::vector<std::string> wantBoxes = utf8(c.sessionBoxes);
        for (auto& box : wantBoxes) box = here(box);
        EXPECT_EQ(utf8(boxes), wantBoxes);
        EXPECT_EQ(countsOf(store), c.afterSession);
        EXPECT_EQ(listed(form.used.gMarka), c.makes);
        EXPECT_EQ(listed(form.newCars.gNCMarka), c.newMakes);
        c.shows(form);

        const auto check = testing::runCli({"--issue", issue.dir().string(), "check"});
        EXPECT_EQ(check.exitCode, c.problems.empty() ? 0 : 1) << check.err;
        nlohmann::json want = nlohmann::json::array();
        for (const auto& p : c.problems) {
            want.push_back({{"file", p.file}, {"line", p.line}, {"problem", here(p.problem)}});
        }
        EXPECT_EQ(
            nlohmann::json::parse(check.out, nullptr, false).value("problems", nlohmann::json()),
            want);

        EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(issue.dir())),
                  std::vector<std::string>());
        EXPECT_EQ(watch.events(), std::vector<std::string>());
    }
}

#ifdef CENOSKOP_PROGRAM
// The start-up table the program reads before its first window, spoiled: the program does not
// start, and says why in a box (started from the desktop's menu nobody reads standard error),
// as well as on standard error; it exits 1 and has written nothing.
TEST(BrokenIssues, AStartupTableTheProgramCannotStartFromIsShownInABox) {
    for (const auto& c : testing::spoiledStartupTables()) {
        SCOPED_TRACE(c.name);
        TempIssue issue;
        GoodIssue().writeTo(issue);
        fs::copy_file(CENOSKOP_PROGRAM, issue.dir() / "cenoskop");
        const fs::path table = issue.dir() / "Data" / "VINCode.dat";
        testing::spoilStartupTable(c, table, GoodIssue::vinCodeBytes());
        const testing::FolderSnapshot before = testing::snapshotOf(issue.dir());
        testing::WriteWatch watch(issue.dir());
        ASSERT_TRUE(watch.active());

        // The printed Russian texts, whatever the desktop speaks.
        const testing::CliResult run = testing::runProgramIn(issue.dir(), issue.dir() / "cenoskop",
                                                             {"--exit-after-show", "--lang", "ru"},
                                                             {"QT_QPA_PLATFORM=offscreen"});
        EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
        const std::string message = testing::atTable(c.ru, table);
        EXPECT_EQ(run.out, "box: " + message + ".\n");
        // Among what Qt may note about its environment, the program's own line.
        const std::string said = "\n" + run.err;
        EXPECT_NE(said.find("\ncenoskop: " + message + "\n"), std::string::npos) << said;

        EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(issue.dir())),
                  std::vector<std::string>());
        EXPECT_EQ(watch.events(), std::vector<std::string>());
    }
}
#endif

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
    EXPECT_EQ(
        keystroke([&] { form.filters.e_FilterMarkaOld.setText("A"); }),
        "UnCryptString failed.\n" + (issue.dir() / "Data" / "0.dat").string() + cp(u8", строка 2"));
    EXPECT_EQ(
        keystroke([&] { form.filters.e_FilterModel2.setText("A"); }),
        "UnCryptString failed.\n" + (issue.dir() / "Data" / "5.dat").string() + cp(u8", строка 2"));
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
