#include "data/data_store.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

using testing::TempIssue;

std::string storedFile(const std::vector<std::string>& plainLines,
                       const std::string& lineEnd = "\r\n") {
    std::string bytes;
    for (const auto& l : plainLines) bytes += CryptString(l) + lineEnd;
    return bytes;
}

TEST(ParseDataFile, CutsFieldsAtEveryHash) {
    const Table t =
        parseDataFile(storedFile({"12#Audi#tail", "1##A#", "no hash at all", ""}), kModelShape);
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.fieldCount(0), 2);
    EXPECT_EQ(t.cell(0, 0), "12");
    EXPECT_EQ(t.cell(0, 1), "Audi");
    EXPECT_EQ(t.cell(0, 2), "");  // the text after the last "#" is dropped
    EXPECT_EQ(t.fieldCount(1), 3);
    EXPECT_EQ(t.cell(1, 1), "");
    EXPECT_EQ(t.cell(1, 2), "A");
    EXPECT_EQ(t.fieldCount(2), 0);
    EXPECT_EQ(t.cell(2, 0), "");
    EXPECT_EQ(t.cell(99, 0), "");
}

TEST(ParseDataFile, LineRules) {
    const std::string a = CryptString("a#"), b = CryptString("b#");
    const struct {
        const char* name;
        std::string bytes;
        int rows;
    } cases[] = {
        {"CR LF with a final break", a + "\r\n" + b + "\r\n", 2},
        {"LF", a + "\n" + b + "\n", 2},
        {"no final break", a + "\r\n" + b, 2},
        {"0x1A ends the file", a + "\r\n\x1A" + "garbage\r\n", 1},
        {"0x1A right after a line", a + "\x1A", 1},
        {"empty file", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Table t = parseDataFile(c.bytes, kMarkaShape);
        EXPECT_EQ(t.rowCount(), c.rows);
        EXPECT_EQ(t.cell(0, 0), c.rows ? "a" : "");
    }
}

TEST(ParseDataFile, BlankOrUntaggedLineRaises) {
    const std::string a = CryptString("a#");
    for (const std::string& bytes : {a + "\r\n\r\n" + a, "\n" + a, a + "\r\nXYZ\r\n", a + "\n\n"}) {
        EXPECT_THROW(parseDataFile(bytes, kMarkaShape), ECryptError);
    }
}

// A line longer than 64 KiB is refused with its line, whether its end came in the same piece of
// the file or the line runs on past the limit without one.
TEST(ParseDataFile, ALineOverTheLimitRaisesWithItsLine) {
    const std::string a = CryptString("a#");
    const std::string longest = CryptString(std::string(65536 - 5, 'x') + "#");
    ASSERT_EQ(longest.size(), 65536u);
    EXPECT_EQ(parseDataFile(a + "\r\n" + longest + "\r\n", kMarkaShape).rowCount(), 2);
    const std::string over = CryptString(std::string(65536 - 4, 'x') + "#");
    for (const std::string& bytes : {a + "\r\n" + over + "\r\n" + a, a + "\n" + over,
                                     a + "\n" + over + std::string(3 << 20, 'x')}) {
        try {
            parseDataFile(bytes, kMarkaShape);
            ADD_FAILURE() << "no error";
        } catch (const ECryptError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(e.what()).find('\n')),
                      cp(u8"Строка длиннее 65536 байт"));
            EXPECT_NE(std::string(e.what()).find(cp(u8", строка 2")), std::string::npos);
        }
    }
}

TEST(ParseDataFile, EveryRowKeepsItsOwnFieldsAndNothingIsDropped) {
    // A short last line must not cut the earlier rows; more lines and fields than the
    // reservation are kept.
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back("1#2#3#4#" + std::to_string(i) + "#");
    lines.push_back("short#");
    const Table t = parseDataFile(storedFile(lines), TableShape{"x", 82, 2});
    ASSERT_EQ(t.rowCount(), 101);
    EXPECT_EQ(t.cell(99, 4), "99");
    EXPECT_EQ(t.fieldCount(0), 5);
    EXPECT_EQ(t.cell(100, 0), "short");
    EXPECT_EQ(t.cell(100, 1), "");
}

class LoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        issue.write(0, {u8"1#Audi#", u8"2#BMW#", u8"3#Волга#", u8"4#bentley#", u8"35#Богдан#"});
        issue.write(1, {u8"1#101#A4 Avant#", u8"1#102#A6#", u8"2#201#X5#", u8"3#301#ГАЗ 3110#",
                        u8"35#3501#А092#"});
        issue.write(5, {u8"Audi#A4#30000#$#1#", u8"Audi#A6#40000#$#1#", u8"BMW#X5#60000#$#2#",
                        u8"Audi#Q7#70000#$#1#", u8"Автобусы#::Городские#0##3#"});
        for (int f : {2, 3, 4}) issue.write(f, {u8"101#x#"});
        store.folder = issue.dir();
    }
    void loadModels() {
        Grid gModel(5);
        GetModel(store, gModel);
    }
    std::vector<std::string> listed(const Grid& g) {
        std::vector<std::string> names;
        for (int r = 1; r < g.rowCount(); ++r) names.push_back(toUtf8(g.cell(0, r)));
        return names;
    }
    TempIssue issue;
    DataStore store;
    Grid gMarka{2};
    int clicks = 0;
};

TEST_F(LoaderTest, GetModelFillsTheTableAndTheGridCaption) {
    Grid gModel(5);
    GetModel(store, gModel);
    EXPECT_EQ(store.ModelCount(), 5);
    EXPECT_EQ(gModel.rowCount(), 6);
    EXPECT_EQ(gModel.cell(0, 0), cp(u8"Модель ТС"));
    GetCost(store);
    GetComp(store);
    GetOb(store);
    EXPECT_EQ(store.CostCount(), 1);
    EXPECT_EQ(store.CompCount(), 1);
    EXPECT_EQ(store.ObCount(), 1);
}

TEST_F(LoaderTest, GetMarkaFilters) {
    loadModels();
    const struct {
        const char8_t* make;
        const char8_t* model;
        std::vector<std::string> expected;
    } cases[] = {
        {u8"", u8"", {"Audi", "BMW", "Волга", "bentley", "Богдан"}},
        {u8"b", u8"", {"BMW", "bentley"}},  // lower case matches; Latin b is not Cyrillic В/Б
        {u8"во", u8"", {"Волга"}},
        {u8"", u8"a", {"Audi"}},    // a make needs a model beginning with the text
        {u8"", u8"а", {"Богдан"}},  // Cyrillic а matches only "А092"
        {u8"", u8"гаЗ", {"Волга"}},
        {u8"b", u8"x", {"BMW"}},  // both filters must pass
        {u8"a", u8"x", {}},
        {u8"zzz", u8"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(cp(c.make)) + "/" + toUtf8(cp(c.model)));
        GetMarka(store, cp(c.make), cp(c.model), gMarka);
        EXPECT_EQ(listed(gMarka), c.expected);
        EXPECT_EQ(store.MarkaCount(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(gMarka.cell(0, 0), cp(u8"Марка ТС"));
        EXPECT_EQ(gMarka.fixedRows(), c.expected.empty() ? 0 : 1);
    }
}

TEST_F(LoaderTest, GetMarkaKeepsTheCodeInTheHiddenColumnAndTheMakeRows) {
    loadModels();
    GetMarka(store, "", "", gMarka);
    EXPECT_EQ(gMarka.cell(1, 5), "35");
    EXPECT_EQ(store.MarkaData.cell(4, 0), "35");
    EXPECT_EQ(store.MarkaData.cell(4, 1), cp(u8"Богдан"));
}

TEST_F(LoaderTest, GetMarkaReselectsThePreviousMakeAndClicksOnlyOnChange) {
    loadModels();
    gMarka.onClick = [&] { ++clicks; };
    GetMarka(store, "", "", gMarka);
    EXPECT_EQ(gMarka.selectedRow(), 1);  // nothing remembered: the first make
    EXPECT_EQ(clicks, 0);

    gMarka.clickRow(2);  // BMW
    clicks = 0;
    GetMarka(store, cp(u8"b"), "", gMarka);  // BMW moves to row 1
    EXPECT_EQ(gMarka.selectedRow(), 1);
    EXPECT_EQ(gMarka.cell(0, 1), "BMW");
    EXPECT_EQ(clicks, 1);

    clicks = 0;
    GetMarka(store, "", "", gMarka);  // BMW back at row 2
    EXPECT_EQ(gMarka.selectedRow(), 2);
    EXPECT_EQ(clicks, 1);

    clicks = 0;
    GetMarka(store, cp(u8"во"), "", gMarka);  // BMW gone: the first listed make
    EXPECT_EQ(gMarka.selectedRow(), 1);
    EXPECT_EQ(toUtf8(gMarka.cell(0, 1)), "Волга");
    // The shorter list already moved the selection to its last row, without a reaction; the
    // callers run the make click themselves after every reload.
    EXPECT_EQ(clicks, 0);
}

TEST_F(LoaderTest, RestoringSelectionIsOnOnlyDuringTheReselection) {
    loadModels();
    GetMarka(store, "b", "", gMarka);
    gMarka.clickRow(2);  // bentley
    std::vector<bool> seen;
    gMarka.onClick = [&] { seen.push_back(store.RestoringSelection); };
    GetMarka(store, "", "", gMarka);  // bentley moves to row 4: found, clicked while on
    EXPECT_EQ(gMarka.selectedRow(), 4);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(store.RestoringSelection);
    seen.clear();
    GetMarka(store, cp(u8"во"), "", gMarka);  // not found: row 1, with the flag off
    EXPECT_EQ(gMarka.selectedRow(), 1);
    for (bool on : seen) EXPECT_FALSE(on);
    EXPECT_FALSE(store.RestoringSelection);
}

TEST_F(LoaderTest, AFailedReloadLeavesTableCountAndListAsTheyWere) {
    loadModels();
    GetMarka(store, "", "", gMarka);
    gMarka.clickRow(3);
    issue.writeRaw("Data/0.dat", storedFile({"1#Audi#"}) + "\r\n");  // a blank line
    EXPECT_THROW(GetMarka(store, "a", "", gMarka), ECryptError);
    EXPECT_EQ(store.MarkaCount(), 5);
    EXPECT_EQ(gMarka.rowCount(), 6);
    EXPECT_EQ(gMarka.selectedRow(), 3);
    EXPECT_EQ(listed(gMarka).size(), 5u);

    Grid gModel(5);
    issue.writeRaw("Data/1.dat", "garbage\r\n");
    EXPECT_THROW(GetModel(store, gModel), ECryptError);
    EXPECT_EQ(store.ModelCount(), 5);
}

// Both make lists carry their caption once their file is open, so a first load that fails on
// a line still shows it; a make file that cannot be opened leaves gMarka as it was, while
// gNCMarka gets its caption before the file is even opened.
TEST_F(LoaderTest, AFirstLoadThatFailsStillShowsTheCaption) {
    const std::string caption = cp(u8"Марка ТС");
    const struct {
        const char* name;
        const char* bytes;  // nullptr: the file is missing
        bool gMarkaCaption;
    } cases[] = {
        {"a blank line", "\r\n", true},
        {"missing", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* f : {"Data/0.dat", "Data/5.dat"}) {
            std::filesystem::remove(issue.dir() / f);
            if (c.bytes) issue.writeRaw(f, c.bytes);
        }
        DataStore fresh;
        fresh.folder = issue.dir();
        Grid used(2), created(1);
        EXPECT_THROW(GetMarka(fresh, "", "", used), Exception);
        EXPECT_THROW(GetNC(fresh, "", "", created), Exception);
        EXPECT_EQ(used.cell(0, 0), c.gMarkaCaption ? caption : "");
        EXPECT_EQ(created.cell(0, 0), caption);
        EXPECT_EQ(fresh.MarkaCount() + fresh.NCCount(), 0);
    }
}

TEST_F(LoaderTest, AMakeLineWithoutCodeAndNameIsReportedWithItsLine) {
    loadModels();
    issue.write(0, {u8"1#Audi#", u8"Audi#"});
    try {
        GetMarka(store, "", "", gMarka);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(toUtf8(e.what()), "Data\\0.dat, строка 2: у марки должны быть код и название");
    }
    EXPECT_EQ(store.MarkaCount(), 0);
}

TEST_F(LoaderTest, InputOutputErrorsCarryTheRunTimeTexts) {
    namespace fs = std::filesystem;
    const auto replace = [](const fs::path& p) {
        fs::remove(p);
        return p;
    };
    // Each in place of 2.dat; none may block, nor read a device without end.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* message;
    } cases[] = {
        {"missing file", [&](const fs::path& p) { replace(p); }, "File not found"},
        {"a folder", [&](const fs::path& p) { fs::create_directory(replace(p)); },
         "File access denied"},
#ifndef _WIN32
        // FIFOs and devices exist only on POSIX systems.
        {"a FIFO without a writer",
         [&](const fs::path& p) { ASSERT_EQ(::mkfifo(replace(p).c_str(), 0644), 0); },
         "File access denied"},
        {"a link to /dev/zero",
         [&](const fs::path& p) { fs::create_symlink("/dev/zero", replace(p)); },
         "File access denied"},
        {"a link to /dev/urandom",
         [&](const fs::path& p) { fs::create_symlink("/dev/urandom", replace(p)); },
         "File access denied"},
        {"a link to a terminal",
         [&](const fs::path& p) { fs::create_symlink("/dev/tty", replace(p)); },
         // Opening the terminal fails without one; either way it is never read.
         nullptr},
#endif
        // Sparse: no block of it is written, and it is refused before a byte is read.
        {"a file of 4 GiB", [&](const fs::path& p) { fs::resize_file(p, uint64_t{1} << 32); },
         "Data\\2.dat слишком велик: 4294967296 байт, а файл данных вмещает не больше "
         "4294967295"},
        // The largest file a table can hold is read, not refused; of NUL bytes, it fails at the
        // first bytes of its first line, not after reading 4 GiB into memory.
        {"a file of 4 GiB less one byte",
         [&](const fs::path& p) {
             fs::resize_file(p, 0);
             fs::resize_file(p, kMaxDataFileBytes);
         },
         "UnCryptString failed"},
    };
    const fs::path cost = issue.dir() / "Data" / "2.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(cost);
        issue.writeRaw("Data/2.dat", storedFile({"101#15#"}));
        c.spoil(cost);
        try {
            GetCost(store);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // The run time's text, and below it the file (and line) it concerns.
            const std::string what = toUtf8(e.what());
            const size_t lineEnd = what.find('\n');
            if (c.message) {
                EXPECT_EQ(what.substr(0, lineEnd), c.message);
            }
            if (lineEnd != std::string::npos) {
                const std::string named = what.substr(lineEnd + 1);
                EXPECT_TRUE(named == cost.string() || named == cost.string() + ", строка 1")
                    << named;
            }
        }
        EXPECT_EQ(store.CostCount(), 0);
    }
    DataStore noData;
    noData.folder = issue.dir() / "nowhere";
    try {
        GetOb(noData);
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.what(), "Invalid filename\n" + (noData.folder / "Data" / "4.dat").string());
        EXPECT_EQ(e.errorCode, 3);
    }
    EXPECT_EQ(noData.ObCount(), 0);  // a failed first load leaves the table empty
}

TEST_F(LoaderTest, GetNCListsEveryRunOfAMakeThatPassesTheFilters) {
    Grid gNCMarka(1);
    const struct {
        const char8_t* make;
        const char8_t* model;
        std::vector<std::string> expected;
    } cases[] = {
        {u8"", u8"", {"Audi", "BMW", "Audi", "Автобусы"}},  // interrupted make listed twice
        {u8"a", u8"", {"Audi"}},      // rows skipped by a filter do not break a run
        {u8"а", u8"", {"Автобусы"}},  // Cyrillic а
        {u8"", u8"a6", {"Audi"}},
        {u8"", u8"q", {"Audi"}},
        {u8"", u8"::", {"Автобусы"}},
        {u8"", u8"zz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(cp(c.make)) + "/" + toUtf8(cp(c.model)));
        GetNC(store, cp(c.make), cp(c.model), gNCMarka);
        EXPECT_EQ(listed(gNCMarka), c.expected);
        EXPECT_EQ(store.NCCount(), 5);  // the table holds every row, unfiltered
    }
}

TEST_F(LoaderTest, GetNCReselectsThePreviousMakeWithTheFlagOn) {
    Grid gNCMarka(1);
    GetNC(store, "b", "", gNCMarka);
    gNCMarka.setFixedRows(1);
    ASSERT_EQ(gNCMarka.cell(0, 1), "BMW");
    std::vector<bool> seen;
    gNCMarka.onClick = [&] { seen.push_back(store.RestoringSelection); };
    GetNC(store, "", "", gNCMarka);
    EXPECT_EQ(gNCMarka.selectedRow(), 2);
    EXPECT_EQ(gNCMarka.cell(0, 2), "BMW");
    EXPECT_EQ(seen, std::vector<bool>{true});
}

TEST(IssuePaths, FileNamesMatchWithoutRegardToCaseLikeFolderNames) {
    TempIssue issue;
    std::filesystem::remove_all(issue.dir() / "Data");
    issue.writeRaw("DATA/0.DAT", "upper");
    issue.writeRaw("DATA/Vincode.Dat", "mixed");
    issue.writeRaw("DATA/4.dat/x", "a folder named like the file");
    EXPECT_EQ(resolveIssuePath(issue.dir(), "Data\\0.dat"), issue.dir() / "DATA" / "0.DAT");
    EXPECT_EQ(resolveIssuePath(issue.dir(), "DATA\\VINCode.dat"),
              issue.dir() / "DATA" / "Vincode.Dat");
    // A name that exists as written wins, and a folder never stands in for a file.
    issue.writeRaw("DATA/0.dat", "exact");
    EXPECT_EQ(readWholeFile(resolveIssuePath(issue.dir(), "Data\\0.dat")), "exact");
    EXPECT_EQ(resolveIssuePath(issue.dir(), "Data\\4.DAT"), issue.dir() / "DATA" / "4.DAT");
}

TEST(IssuePaths, FolderNamesMatchWithoutRegardToCase) {
    TempIssue issue;
    issue.writeRaw("Data/VINCode.dat", "x");
    issue.writeRaw("Doc/a.pdf", "x");
    EXPECT_EQ(resolveIssuePath(issue.dir(), "DATA\\VINCode.dat"),
              issue.dir() / "Data" / "VINCode.dat");
    EXPECT_EQ(resolveIssuePath(issue.dir(), "Data\\1.dat"), issue.dir() / "Data" / "1.dat");
    EXPECT_EQ(resolveIssuePath(issue.dir(), "doc\\a.pdf"), issue.dir() / "Doc" / "a.pdf");
    // A missing folder stays as written, so that opening it reports the missing folder.
    EXPECT_EQ(resolveIssuePath(issue.dir(), "Nope\\x"), issue.dir() / "Nope" / "x");
}

// Where the file system itself ignores letter case (Windows), opening "data\0.dat" works as
// written, but a writer must still replace the file under the name it has on the disc.
TEST(IssuePaths, WritersGetTheSpellingOnTheDisc) {
    TempIssue issue;
    std::filesystem::remove_all(issue.dir() / "Data");
    issue.writeRaw("DATA/0.DAT", "upper");
    issue.writeRaw("DATA/1.dat", "lower");
    EXPECT_EQ(storedIssuePath(issue.dir(), "data\\0.dat"), issue.dir() / "DATA" / "0.DAT");
    EXPECT_EQ(storedIssuePath(issue.dir(), "Data\\1.dat"), issue.dir() / "DATA" / "1.dat");
    EXPECT_EQ(storedIssuePath(issue.dir(), "DATA\\2.dat"), issue.dir() / "DATA" / "2.dat");
#ifndef _WIN32
    // Both spellings in one folder: each asks for itself, whichever the folder lists first.
    // (Windows cannot hold both: the second write replaces the first under its name.)
    issue.writeRaw("DATA/3.dat", "lower");
    issue.writeRaw("DATA/3.DAT", "upper");
    EXPECT_EQ(storedIssuePath(issue.dir(), "DATA\\3.dat"), issue.dir() / "DATA" / "3.dat");
    EXPECT_EQ(storedIssuePath(issue.dir(), "DATA\\3.DAT"), issue.dir() / "DATA" / "3.DAT");
#endif
}

}  // namespace
}  // namespace cenoskop
