// What the program does differently on Windows, run there (under Wine in CI): the trace log at
// c:\cs_log.txt, paths with drive letters and backslashes, Cyrillic file names, letter case of
// file and folder names, CR LF text, and numbers written and read by the Windows run time
// whatever the regional settings.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/core/course_form.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/numbers.h"
#include "data/path_text.h"
#include "data/trace_log.h"
#include "data/vin_table.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::TempIssue;

// The test compiles only where kDriveLetters is true at compile time, so the file cannot be built
// into a run on a system without drive letters.
static_assert(kDriveLetters, "drive letters are a Windows matter");

// --- Trace log -------------------------------------------------------------------------------

class WindowsTraceLog : public ::testing::Test {
  protected:
    void TearDown() override {
        // The log is closed before its file is removed, as Windows may refuse to delete a file
        // still held open; the error_code overload keeps a missing file from throwing.
        TraceClose();
        std::error_code ec;
        fs::remove(TracePath(), ec);
    }
};

TEST_F(WindowsTraceLog, LivesAtTheRootOfDriveC) {
    EXPECT_EQ(TracePath().string(), "c:\\cs_log.txt");
    EXPECT_EQ(TracePath().root_name().string(), "c:");
}

TEST_F(WindowsTraceLog, OpeningEmptiesTheFileAndEveryLineEndsWithCrLf) {
    // Without tracing, the file comparison below would mean nothing, so the test stops here.
    ASSERT_TRUE(TraceEnabled());
    // The stale line is written in binary mode so its CR LF stays as written; the expected text
    // below proves that TraceOpen truncates rather than appends.
    std::ofstream(TracePath(), std::ios::binary) << "left from an earlier run\r\n";
    TempIssue issue;
    issue.write(1, {u8"1#101#A4#", u8"1#102#A6#"});
    TraceOpen();
    DataStore store;
    store.folder = issue.dir();
    Grid gModel(5);
    GetModel(store, gModel);
    TraceLog("bCenoskopClick");
    TraceClose();
    // readWholeFile compares raw bytes: the line TraceOpen writes, GetModel's own trace line, then
    // the one TraceLog adds, each ended by CR LF.
    EXPECT_EQ(readWholeFile(TracePath()),
              "TfMain.FormCreate\r\nprocedure GetModel;\r\nbCenoskopClick\r\n");
}

// --- Paths -----------------------------------------------------------------------------------

// The issue's folder written the Windows way: drive letter and backslashes.
fs::path backslashed(const fs::path& folder) {
    // Every '/' becomes '\', so "C:/tmp/x" reads back as "C:\tmp\x"; a path already written with
    // backslashes is unchanged.
    std::string text = folder.string();
    for (char& c : text) {
        if (c == '/') c = '\\';
    }
    return fs::path(text);
}

TEST(WindowsPaths, TheProgramFolderIsTheExecutablesFolderNotTheCurrentOne) {
    // CTest starts the program in the build folder; the program lies in its bin folder.
    const fs::path folder = programFolder();
    EXPECT_TRUE(fs::is_regular_file(folder / "windows_platform_tests.exe")) << folder.string();
    // fs::equivalent compares the actual folders, so a differently spelled path to the same place
    // would still fail this check.
    EXPECT_FALSE(fs::equivalent(folder, fs::current_path()));
}

TEST(WindowsPaths, TheIssueLoadsFromAFolderWrittenWithDriveLetterAndBackslashes) {
    TempIssue issue;
    issue.write(1, {u8"1#101#A4#", u8"2#201#Ланос#"});
    DataStore store;
    store.folder = backslashed(issue.dir());
    // has_root_name proves the folder carries a drive letter, so the load below really goes
    // through a drive-lettered path.
    ASSERT_TRUE(store.folder.has_root_name()) << store.folder.string();
    Grid gModel(5);
    GetModel(store, gModel);
    ASSERT_EQ(store.ModelCount(), 2);
    // The store keeps cells in cp1251, hence the name is converted with cp() before comparing.
    EXPECT_EQ(store.ModelData.cell(1, 2), cp(u8"Ланос"));
}

TEST(WindowsPaths, FolderAndFileNamesMatchWithoutRegardToLetterCase) {
    struct Case {
        const char* name;
        const char* onDisk;
        const char* asWritten;
    };
    const Case cases[] = {
        {"folder in capitals", "Data/VINCode.dat", "DATA\\VINCode.dat"},
        {"file in capitals", "Data/1.dat", "Data\\1.DAT"},
        {"both in small letters", "Data/VINCode.dat", "data\\vincode.dat"},
        {"forward slashes", "Data/2.dat", "Data/2.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh issue folder, so a file written by one case cannot satisfy the
        // next.
        TempIssue issue;
        issue.writeRaw(c.onDisk, "contents");
        // The file exists only under the onDisk spelling; reading "contents" shows
        // resolveIssuePath found it despite the different letter case or separators.
        const fs::path path = resolveIssuePath(backslashed(issue.dir()), c.asWritten);
        EXPECT_EQ(readWholeFile(path), "contents");
    }
}

TEST(WindowsPaths, MissingFilesGiveTheRunTimesMessages) {
    TempIssue issue;
    struct Case {
        const char* name;
        const char* relative;
        const char* message;
    };
    const Case cases[] = {
        {"missing file", "Data\\9.dat", "File not found"},
        {"missing folder", "Nowhere\\1.dat", "Invalid filename"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readWholeFile(resolveIssuePath(issue.dir(), c.relative));
            // Reached only if nothing was thrown.
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(WindowsPaths, CyrillicDocumentNamesReachTheirFiles) {
    TempIssue issue;
    // The name as the program holds it, in cp1251, while the file on disk is created from the
    // UTF-8 spelling below; the test passes only if documentPath bridges the two.
    const std::string name = cp(u8"Doc\\От редактора.pdf");
    const fs::path onDisk = issue.dir() / u8"Doc" / u8"От редактора.pdf";
    fs::create_directories(onDisk.parent_path());
    std::ofstream(onDisk, std::ios::binary) << "%PDF";
    const fs::path path = documentPath(issue.dir(), name);
    EXPECT_TRUE(fileExistsOnDisk(path)) << pathText(path);
    EXPECT_EQ(readWholeFile(path), "%PDF");
    // The message of a missing document names it in cp1251, with the system's backslashes.
    const std::string shown = pathText(documentPath(issue.dir(), cp(u8"Doc\\Прайс-лист.pdf")));
    EXPECT_NE(shown.find(cp(u8"Doc\\Прайс-лист.pdf")), std::string::npos) << toUtf8(shown);
}

TEST(WindowsPaths, TheAcrobatInstallerIsLookedForAtTheDiscsDriveLetter) {
    struct Case {
        const char* disc;
        const char* installer;
    };
    const Case cases[] = {
        {"D:", "D:\\Distrib\\Acrobat Reader 7 rus.exe"},
        {"e:\\", "e:\\Distrib\\Acrobat Reader 7 rus.exe"},
    };
    // A disc given with or without a trailing backslash yields exactly one backslash after the
    // letter, and the letter keeps the case it was given.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disc);
        EXPECT_EQ(acrobatInstallerPath(c.disc, kDriveLetters).string(), c.installer);
    }
}

TEST(WindowsPaths, TheStartUpTableIsFoundBesideTheProgramThenInTheCurrentFolder) {
    TempIssue program;
    TempIssue current;
    std::string lines;
    // The program folder gets no table, so loading must fall through to the second candidate, the
    // current folder.
    for (int i = 0; i < kVinFileLines; ++i) lines += "ABCDEFGHI\r\n";
    current.writeRaw("DATA/VINCode.dat", lines);
    const auto candidates = vinCodeCandidates(backslashed(program.dir()), current.dir());
    ASSERT_EQ(candidates.size(), 2u);
    const VinCodeTable table = loadVinCodeTable(candidates);
    // Every line holds the same nine letters, so finding 'A' and 'I' shows the table came from the
    // current folder's copy.
    EXPECT_EQ(table.at(9, 9, 9), 'I');
    EXPECT_EQ(table.at(1, 1, 1), 'A');
}

// --- Text and numbers ------------------------------------------------------------------------

TEST(WindowsText, LinesEndAtCrLfAndTheFileAtCtrlZ) {
    TempIssue issue;
    // Bytes after Ctrl-Z (0x1A) are not data: the tail must not become a third model, hence the
    // count of two below.
    issue.writeRaw("Data/1.dat", CryptString("1#101#A4#") + "\r\n" + CryptString("1#102#A6#") +
                                     "\r\n\x1A" + "tail after the end");
    DataStore store;
    store.folder = issue.dir();
    Grid gModel(5);
    GetModel(store, gModel);
    ASSERT_EQ(store.ModelCount(), 2);
    EXPECT_EQ(store.ModelData.cell(1, 2), "A6");
}

// Numbers keep "." whatever the regional settings of the Windows run time say.
class WindowsNumbers : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // A locale the run time lacks skips the case rather than failing it.
        if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << "no locale " << GetParam();
    }
    // Resetting to "C" keeps the locale from leaking into later tests.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(WindowsNumbers, WrittenAndReadWithADot) {
    struct Case {
        const char* text;
        const char* written;
    };
    // Spaces are trimmed, a zero fraction is dropped ("15.0" to "15"), and exponents use a capital
    // E; 123456789012345678 keeps 15 significant digits and becomes 1.23456789012346E17.
    const Case cases[] = {
        {"18.7", "18.7"},       {"15.0", "15"},   {"0.1", "0.1"},
        {" -2.5 ", "-2.5"},     {"1e15", "1E15"}, {"1234567.891", "1234567.891"},
        {"0.000012", "1.2E-5"}, {"5120", "5120"}, {"123456789012345678", "1.23456789012346E17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatToStr(StrToFloat(c.text)), c.written);
    }
    // As the test expects, 18.75 comes out as 18.7 rather than 18.8.
    EXPECT_EQ(RoundTo1(18.75), 18.7);
    // Ties go to the even neighbour: 62.5 gives 62 and 67.5 gives 68.
    EXPECT_EQ(RoundHalfEven(StrToFloat("62.5")), 62);
    EXPECT_EQ(RoundHalfEven(StrToFloat("67.5")), 68);
    // A decimal comma is rejected even under the Russian and Ukrainian locales, whose own settings
    // use one.
    EXPECT_THROW(StrToFloat("18,7"), EConvertError);
}

INSTANTIATE_TEST_SUITE_P(Locales, WindowsNumbers,
                         ::testing::Values("C", "Russian_Russia.1251", "Ukrainian_Ukraine.1251",
                                           "uk-UA"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in test
                             // names, so "Russian_Russia.1251" becomes "Russian_Russia_1251" and
                             // "uk-UA" becomes "uk_UA".
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace cenoskop
