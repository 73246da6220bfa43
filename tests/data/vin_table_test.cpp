// The start-up character table: its layout in the file, the line ends it accepts and the
// messages that stop the program when the file is not usable.
#include "data/vin_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "broken/good_issue.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "spoiled_startup_tables.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

// A well-formed file: line L of group G holds G, L and then the positions' own characters,
// so every cell can be checked; each group's tenth line is a marker that must not be taken.
std::string wellFormedFile(const std::string& lineEnd) {
    std::string bytes;
    for (int g = 1; g <= 9; ++g) {
        for (int l = 1; l <= 9; ++l) {
            std::string line;
            for (int p = 1; p <= 9; ++p) line += static_cast<char>('A' + (g * 7 + l * 3 + p) % 26);
            bytes += line + "tail" + lineEnd;
        }
        bytes += "----------" + lineEnd;
    }
    return bytes;
}

char expectedCell(int g, int l, int p) {
    return static_cast<char>('A' + (g * 7 + l * 3 + p) % 26);
}

TEST(VinCodeTable, TakesNineCharactersOfNineLinesPerGroupWhateverTheLineEnds) {
    for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(lineEnd == "\r\n" ? "CR LF" : lineEnd == "\n" ? "LF" : "CR");
        const VinCodeTable table = parseVinCodeTable(wellFormedFile(lineEnd), "VINCode.dat");
        for (int g = 1; g <= 9; ++g) {
            for (int l = 1; l <= 9; ++l) {
                for (int p = 1; p <= 9; ++p) ASSERT_EQ(table.at(g, l, p), expectedCell(g, l, p));
            }
        }
    }
}

TEST(VinCodeTable, IgnoresTenthLinesAndEverythingAfterNinetyLines) {
    std::string bytes = wellFormedFile("\r\n");
    bytes += "short\r\n\r\n";  // lines 91 and 92 are never read
    EXPECT_NO_THROW(parseVinCodeTable(bytes, "VINCode.dat"));
    // The last line may end without a line break, and a tenth line may be empty.
    std::string noFinalBreak = wellFormedFile("\n");
    noFinalBreak.pop_back();
    EXPECT_NO_THROW(parseVinCodeTable(noFinalBreak, "VINCode.dat"));
    std::string emptyTenth = wellFormedFile("\n");
    emptyTenth.replace(emptyTenth.size() - 11, 11, "\n");
    EXPECT_NO_THROW(parseVinCodeTable(emptyTenth, "VINCode.dat"));
}

TEST(VinCodeTable, MalformedFilesAreRejectedWithTheFileAndTheFault) {
    const std::string good = testing::GoodIssue::vinCodeBytes();
    for (const auto& c : testing::spoiledStartupTables()) {
        if (!c.bytes) continue;  // a file that is not there or not read: loadVinCodeTable
        SCOPED_TRACE(c.name);
        try {
            parseVinCodeTable(c.bytes(good), "X/VINCode.dat");
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(toUtf8(e.what()), testing::atTable(c.ru, "X/VINCode.dat"));
        }
    }
}

TEST(VinCodeTable, IsLookedForBesideTheProgramFirstThenInTheCurrentFolder) {
    testing::TempIssue program, current;
    program.writeRaw("Data/VINCode.dat", wellFormedFile("\r\n"));
    current.writeRaw("DATA/VINCode.dat", "broken");
    const auto candidates = vinCodeCandidates(program.dir(), current.dir());
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], program.dir() / "Data" / "VINCode.dat");
    EXPECT_EQ(candidates[1], current.dir() / "DATA" / "VINCode.dat");
    // The program's own copy wins; the broken one in the current folder is not read.
    EXPECT_EQ(loadVinCodeTable(candidates).at(9, 9, 9), expectedCell(9, 9, 9));

    // Launched from elsewhere with no copy beside the program: the current folder's is used.
    testing::TempIssue bare;
    current.writeRaw("DATA/VINCode.dat", wellFormedFile("\n"));
    EXPECT_EQ(loadVinCodeTable(vinCodeCandidates(bare.dir(), current.dir())).at(1, 1, 1),
              expectedCell(1, 1, 1));
    // A file where the program's data folder should be: passed over like a missing folder.
    std::filesystem::remove(bare.dir() / "Data");
    bare.writeRaw("DATA", "a file, not a folder");
    EXPECT_EQ(loadVinCodeTable(vinCodeCandidates(bare.dir(), current.dir())).at(2, 2, 2),
              expectedCell(2, 2, 2));
    // Started in the program folder itself: one candidate.
    EXPECT_EQ(vinCodeCandidates(program.dir(), program.dir()).size(), 1u);
}

TEST(VinCodeTable, NoUsableFileStopsWithAMessageNamingIt) {
    testing::TempIssue a, b;
    const auto expectMessage = [](const std::vector<std::filesystem::path>& candidates,
                                  const std::string& utf8) {
        try {
            loadVinCodeTable(candidates);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(toUtf8(e.what()), utf8);
        }
    };
    const auto pa = a.dir() / "Data" / "VINCode.dat";
    const auto pb = b.dir() / "DATA" / "VINCode.dat";
    expectMessage({pa, pb},
                  "Не найден файл DATA\\VINCode.dat (" + pa.string() + ", " + pb.string() + ")");
    // A folder in the file's place exists but cannot be read as a file.
    std::filesystem::create_directories(pa);
    expectMessage({pa}, "Не удаётся прочитать файл " + pa.string() + ": File access denied");
    std::filesystem::remove(pa);
    a.writeRaw("Data/VINCode.dat", "1\r\n2\r\n");
    expectMessage({pa, pb}, "Файл " + pa.string() + " повреждён: в нём меньше 90 строк (2)");
    // Each spoiled table as the only candidate; a FIFO (before, the start-up waited for a
    // writer for ever) and a device are not read.
    for (const auto& c : testing::spoiledStartupTables()) {
        SCOPED_TRACE(c.name);
        a.writeRaw("Data/VINCode.dat", testing::GoodIssue::vinCodeBytes());
        testing::spoilStartupTable(c, pa, testing::GoodIssue::vinCodeBytes());
        expectMessage({pa}, testing::atTable(c.ru, pa));
        std::filesystem::remove(pa);
    }
}

}  // namespace
}  // namespace cenoskop
