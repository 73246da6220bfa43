// pack and unpack write all or nothing: a record that one of the two forms cannot hold is
// refused with its file and line, and a destination that cannot take every file is left
// exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "broken/folder_watch.h"
#include "broken/good_issue.h"
#include "cli_runner.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::GoodIssue;
using testing::runCli;
using testing::TempIssue;

// Text records (UTF-8) of a small issue, one string per file.
std::array<std::string, 6> goodTexts() {
    return {"1#Audi#\n",   "1#101#A4#\n", "101#15#\n",
            "G1#SR##S#\n", "101#ABS#\n",  "Audi#A4#100#EUR#17#\n"};
}

void writeTexts(const TempIssue& at, const std::array<std::string, 6>& texts) {
    for (int f = 0; f < 6; ++f) at.writeRaw(std::to_string(f) + ".txt", texts[f]);
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CliPackRecords, ARecordTheDataFilesCannotHoldIsRefusedWithFileAndLine) {
    const struct {
        const char* name;
        int file;
        std::string text;
        std::string message;
    } cases[] = {
        // Before, the byte ended the packed file there and pack reported one line of two.
        {"0x1A inside a record", 4,
         "101#ABS#\n101#A\x1A"
         "B#\n",
         "4.txt, line 2: byte 0x1A (end of file) at position 6.\n"},
        {"a carriage return inside a record", 3, "G1#S\rR##S#\n",
         "3.txt, line 1: a carriage return at position 5.\n"},
        // "љ" (0x9A) at an odd position enciphers to a line feed, "џ" (0x9F) at an even one.
        {"a byte that enciphers to LF", 0, "1#Audi#\n2#\xD1\x99#\n",
         "0.txt, line 2: a character that cannot be enciphered at position 3.\n"},
        {"a byte that enciphers to LF at an even position", 0, "1#Audi#\n2#A\xD1\x9F#\n",
         "0.txt, line 2: a character that cannot be enciphered at position 4.\n"},
        {"a character cp1251 lacks", 5, "Audi#A4#100#\xE2\x82\xBD#17#\n",
         "5.txt, line 1: a character that cp1251 lacks.\n"},
        {"a character cp1251 lacks on a later line", 3, "G1#SR##S#\nG2#\xE4\xB8\xAD#\n",  // 中
         "3.txt, line 2: a character that cp1251 lacks.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempIssue src;
        auto texts = goodTexts();
        texts[c.file] = c.text;
        writeTexts(src, texts);
        const fs::path dst = src.dir() / "out";
        const auto r = runCli({"pack", src.dir().string(), dst.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(dst));
    }
}

// The destination's files of an earlier issue, as they must stay when pack fails.
struct Destination {
    TempIssue src;
    fs::path dst = src.dir() / "dst";
    Destination() {
        writeTexts(src, goodTexts());
        src.writeRaw("VINCode.dat", testing::GoodIssue::vinCodeBytes());
        for (int f = 0; f < 6; ++f) src.writeRaw("dst/" + std::to_string(f) + ".dat", "old");
    }
};

TEST(CliPackRecords, ADestinationThatCannotTakeEveryFileIsLeftAsItWas) {
    const struct {
        const char* name;
        std::function<void(const Destination&)> spoil;
        std::function<fs::path(const Destination&)> target;  // what pack writes into
        std::string message;                                 // after the target's path
    } cases[] = {
        {"3.dat a folder",
         [](const Destination& d) {
             fs::remove(d.dst / "3.dat");
             fs::create_directory(d.dst / "3.dat");
         },
         [](const Destination& d) { return d.dst; },
         "/3.dat: cannot be replaced, it is not a regular file.\n"},
        {"3.dat read-only",
         [](const Destination& d) {
             fs::permissions(d.dst / "3.dat", fs::perms::owner_read | fs::perms::group_read);
         },
         [](const Destination& d) { return d.dst; },
         "/3.dat: cannot be replaced, it is read-only.\n"},
        {"VINCode.dat a folder",
         [](const Destination& d) { fs::create_directory(d.dst / "VINCode.dat"); },
         [](const Destination& d) { return d.dst; },
         "/VINCode.dat: cannot be replaced, it is not a regular file.\n"},
        {"a destination under a file", [](const Destination&) {},
         [](const Destination& d) { return d.dst / "0.dat" / "sub"; },
         ": cannot be created: Invalid filename.\n"},
        {"5.dat a link to another file",
         [](const Destination& d) {
             fs::remove(d.dst / "5.dat");
             fs::create_symlink(d.src.dir() / "0.txt", d.dst / "5.dat");
         },
         [](const Destination& d) { return d.dst; },
         "/5.dat: cannot be replaced, it is not a regular file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Destination d;
        c.spoil(d);
        const fs::path target = c.target(d);
        const auto before = testing::snapshotOf(d.src.dir());
        const auto r = runCli({"pack", d.src.dir().string(), target.string()});
        EXPECT_EQ(r.exitCode, 1);
        const std::string named = c.message.front() == '/' ? d.dst.string() : target.string();
        EXPECT_EQ(r.err, named + c.message);
        EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(d.src.dir())),
                  std::vector<std::string>());
    }
}

TEST(CliPackRecords, PackReplacesEveryFileOfAnEarlierIssue) {
    Destination d;
    const auto r = runCli({"pack", d.src.dir().string(), d.dst.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["files"]["5.dat"], 1);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d.dst)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    // Nothing left beside them.
    EXPECT_EQ(names, (std::vector<std::string>{"0.dat", "1.dat", "2.dat", "3.dat", "4.dat", "5.dat",
                                               "VINCode.dat"}));
    EXPECT_EQ(readWholeFile(d.dst / "0.dat"), CryptString("1#Audi#") + "\r\n");
    EXPECT_EQ(readWholeFile(d.dst / "VINCode.dat"), testing::GoodIssue::vinCodeBytes());
    EXPECT_EQ(entries(d.src.dir()),
              (std::vector<std::string>{"0.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt",
                                        "Data", "VINCode.dat", "dst"}));
}

// As copied from a disc: every name in capitals, in the source and in the destination. The
// file that is there is replaced under its own name; nothing is written beside it.
TEST(CliPackRecords, NamesAreMatchedWithoutRegardToLetterCase) {
    Destination d;
    for (int f = 0; f < 6; ++f) {
        const std::string n = std::to_string(f);
        fs::rename(d.src.dir() / (n + ".txt"), d.src.dir() / (n + ".TXT"));
        fs::rename(d.dst / (n + ".dat"), d.dst / (n + ".DAT"));
    }
    fs::rename(d.src.dir() / "VINCode.dat", d.src.dir() / "VINCODE.DAT");
    const auto r = runCli({"pack", d.src.dir().string(), d.dst.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(entries(d.dst), (std::vector<std::string>{"0.DAT", "1.DAT", "2.DAT", "3.DAT", "4.DAT",
                                                        "5.DAT", "VINCode.dat"}));
    EXPECT_EQ(readWholeFile(d.dst / "0.DAT"), CryptString("1#Audi#") + "\r\n");

    const fs::path texts = d.src.dir() / "texts";
    const auto back = runCli({"unpack", d.dst.string(), texts.string()});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(readWholeFile(texts / "0.txt"), "1#Audi#\n");
}

TEST(CliPackRecords, AnEmptyFolderNameIsAUsageError) {
    TempIssue src;
    for (const char* command : {"pack", "unpack"}) {
        SCOPED_TRACE(command);
        const auto noDst = runCli({command, src.dir().string(), ""});
        EXPECT_EQ(noDst.exitCode, 2);
        EXPECT_EQ(noDst.err.substr(0, noDst.err.find('\n')),
                  std::string("cenoskop-cli: ") + command + ": DST is empty");
        const auto noSrc = runCli({command, "", (src.dir() / "out").string()});
        EXPECT_EQ(noSrc.exitCode, 2);
        EXPECT_EQ(noSrc.err.substr(0, noSrc.err.find('\n')),
                  std::string("cenoskop-cli: ") + command + ": SRC is empty");
        EXPECT_FALSE(fs::exists(src.dir() / "out"));
    }
}

// VINCode.dat goes along only when the program can start from it.
TEST(CliPackRecords, AStartupTableTheProgramCannotStartFromIsRefused) {
    Destination d;
    d.src.writeRaw("VINCode.dat", GoodIssue::vinCodeBytes().substr(0, 10 * 12));
    const auto before = testing::snapshotOf(d.src.dir());
    const auto r = runCli({"pack", d.src.dir().string(), d.dst.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Файл " + (d.src.dir() / "VINCode.dat").string() +
                         " повреждён: в нём меньше 90 строк (10).\n");
    EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(d.src.dir())),
              std::vector<std::string>());
}

// The state of a destination folder: each file's bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& e : fs::directory_iterator(folder)) {
        files[e.path().filename().string()] = readWholeFile(e.path());
    }
    return files;
}

// pack and unpack killed at every step of writing their folder (as by kill -9 or a power cut):
// right after, the folder is wholly the old issue or wholly the new one; the next run finishes
// and leaves nothing behind.
TEST(CliPackRecords, KilledAtAnyStepTheFolderIsWhollyOldOrNew) {
    for (const std::string command : {"pack", "unpack"}) {
        Destination d;
        // unpack reads the packed issue and writes over texts of an earlier one.
        fs::path src = d.src.dir(), dst = d.dst;
        if (command == "unpack") {
            ASSERT_EQ(
                runCli({"pack", d.src.dir().string(), (d.src.dir() / "packed").string()}).exitCode,
                0);
            src = d.src.dir() / "packed";
            dst = d.src.dir() / "texts";
            for (int f = 0; f < 6; ++f)
                d.src.writeRaw("texts/" + std::to_string(f) + ".txt", "old\n");
        }
        const auto oldFiles = filesOf(dst);
        const auto around = entries(d.src.dir());
        // The new state, from a run that is not stopped, in a copy.
        const fs::path copy = d.src.dir() / "copy";
        fs::copy(dst, copy);
        ASSERT_EQ(runCli({command, src.string(), copy.string()}).exitCode, 0);
        const auto newFiles = filesOf(copy);
        fs::remove_all(copy);
        ASSERT_NE(oldFiles, newFiles);

        int killed = 0;
        // Far more steps than a run takes: a run stopped at every step fails here, not at the
        // test's time-out.
        constexpr int kMostSteps = 64;
        for (int step = 1;; ++step) {
            ASSERT_LE(step, kMostSteps) << command << " is still stopped at step " << step;
            SCOPED_TRACE(command + ", killed at step " + std::to_string(step));
            const auto r = runCli({command, src.string(), dst.string()},
                                  {"CENOSKOP_KILL_AT_STEP=" + std::to_string(step)});
            if (r.exitCode == 0) break;  // past the last step
            ++killed;
            EXPECT_EQ(r.exitCode, 128 + SIGKILL) << r.err;  // ended by the signal
            const auto after = filesOf(dst);
            EXPECT_TRUE(after == oldFiles || after == newFiles);

            const auto next = runCli({command, src.string(), dst.string()});
            EXPECT_EQ(next.exitCode, 0) << next.err;
            EXPECT_EQ(filesOf(dst), newFiles);
            EXPECT_EQ(entries(d.src.dir()), around);
            // Back to the old issue for the next step.
            fs::remove_all(dst);
            fs::create_directory(dst);
            for (const auto& [name, bytes] : oldFiles)
                d.src.writeRaw(fs::relative(dst / name, d.src.dir()).string(), bytes);
        }
        // Every file's write and flush, the exchange and the clean-up at least.
        EXPECT_GE(killed, 2 * 7 + 3) << command;
    }
}

TEST(CliUnpackRecords, ARecordWhoseTextWouldNotPackBackIsRefused) {
    const struct {
        const char* name;
        std::string plain;  // cp1251, the record of line 2 of 1.dat
        std::string message;
    } cases[] = {
        // Before, the record became two text lines.
        {"a line feed", "1#102#A6\nquattro#",
         "1.dat, line 2: a line feed at position 9; its text would not pack back to it.\n"},
        {"a carriage return at the end", "1#102#A6#\r",
         "1.dat, line 2: a carriage return at position 10; its text would not pack back to "
         "it.\n"},
        // Before, it became U+FFFD, which pack then refused.
        {"byte 0x98", "1#102#A\x98#",
         "1.dat, line 2: byte 0x98 (no character in cp1251) at position 8; its text would not "
         "pack back to it.\n"},
        {"0x1A", "1#102#\x1A#",
         "1.dat, line 2: byte 0x1A (end of file) at position 7; its text would not pack back "
         "to it.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempIssue src;
        for (int f = 0; f < 6; ++f) src.writeCp1251(f, {"1#x#"});
        src.writeCp1251(1, {"1#101#A4#", c.plain});
        const fs::path dst = src.dir() / "out";
        const auto r = runCli({"unpack", (src.dir() / "Data").string(), dst.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.message);
        EXPECT_FALSE(fs::exists(dst));
    }
}

// unpack refuses what a 0x1A hides from the program, as check reports it; before, it wrote the
// records before the mark and said nothing.
TEST(CliUnpackRecords, TextAfterAnEndOfFileByteIsRefused) {
    TempIssue src;
    for (int f = 0; f < 6; ++f) src.writeCp1251(f, {"1#x#"});
    const std::string hidden =
        CryptString("1#101#A4#") + "\r\n\x1A" + CryptString("1#102#A6#") + "\r\n";
    src.writeRaw("Data/1.dat", hidden);
    const fs::path dst = src.dir() / "out";
    const auto r = runCli({"unpack", (src.dir() / "Data").string(), dst.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "1.dat, line 2: byte 0x1A ends the file here; the " +
                         std::to_string(hidden.size() - hidden.find('\x1A') - 1) +
                         " bytes after it would be lost.\n");
    EXPECT_FALSE(fs::exists(dst));
    // A mark followed by line breaks alone hides nothing.
    src.writeRaw("Data/1.dat", CryptString("1#101#A4#") + "\r\n\x1A\r\n");
    EXPECT_EQ(runCli({"unpack", (src.dir() / "Data").string(), dst.string()}).exitCode, 0);
    EXPECT_EQ(readWholeFile(dst / "1.txt"), "1#101#A4#\n");
}

TEST(CliUnpackRecords, AFifoOrADeviceInTheSourceIsRefusedAtOnce) {
    for (const char* kind : {"fifo", "device"}) {
        SCOPED_TRACE(kind);
        TempIssue src;
        for (int f = 0; f < 6; ++f) src.writeCp1251(f, {"1#x#"});
        const fs::path spoiled =
            src.dir() / "Data" / (std::string(kind) == "fifo" ? "VINCode.dat" : "2.dat");
        fs::remove(spoiled);
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(::mkfifo(spoiled.c_str(), 0644), 0);
        } else {
            fs::create_symlink("/dev/zero", spoiled);
        }
        const fs::path dst = src.dir() / "out";
        const auto r = runCli({"unpack", (src.dir() / "Data").string(), dst.string()});
        EXPECT_EQ(r.exitCode, 1);
        // VINCode.dat is read as the program reads it, with its message.
        EXPECT_EQ(r.err, (std::string(kind) == "fifo" ? "Не удаётся прочитать файл " : "") +
                             spoiled.string() + ": File access denied.\n");
        EXPECT_FALSE(fs::exists(dst));
    }
}

}  // namespace
}  // namespace cenoskop
