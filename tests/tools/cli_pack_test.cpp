// pack and unpack write all or nothing: a record that one of the two forms cannot hold is
// refused with its file and line, and a destination that cannot take every file is left
// exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "broken/folder_watch.h"
#include "cli_runner.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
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
        src.writeRaw("VINCode.dat", "vin");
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
    EXPECT_EQ(readWholeFile(d.dst / "VINCode.dat"), "vin");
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
        EXPECT_EQ(r.err, spoiled.string() + ": File access denied.\n");
        EXPECT_FALSE(fs::exists(dst));
    }
}

}  // namespace
}  // namespace cenoskop
