// pack and unpack write all or nothing: a record that one of the two forms cannot hold is
// refused with its file and line, and a destination that cannot take every file is left
// exactly as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "broken/folder_watch.h"
#include "broken/good_issue.h"
#include "cli_runner.h"
#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/files.h"
#include "folder_contents.h"
#include "spoiled_startup_tables.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::contentsOf;
using testing::entries;
using testing::GoodIssue;
using testing::runCli;
using testing::TempIssue;

// Text records (UTF-8) of a small issue without a fault, one string per file.
std::array<std::string, 6> goodTexts() {
    std::array<std::string, 6> texts;
    const GoodIssue good;
    for (int f = 0; f < 6; ++f) {
        for (const std::string& line : good.lines[f]) texts[f] += toUtf8(line) + "\n";
    }
    return texts;
}

// The packed 0.dat of that issue.
std::string packedMakes() {
    return CryptString("1#Audi#") + "\r\n" + CryptString(cp(u8"35#Богдан#")) + "\r\n";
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
        // Before, packed with exit 0; the program showed the record cut at the NUL.
        {"a NUL byte", 4, std::string("101#A\0B#\n", 9),
         "4.txt, line 1: a NUL byte at position 6.\n"},
        {"a file in cp1251", 0, "1#Audi#\n35#\xC1\xEE\xE3\xE4\xE0\xED#\n",
         "0.txt, line 2: not UTF-8 text (a file in cp1251 must be converted first).\n"},
        {"a line over the limit", 1, "1#101#" + std::string(65536, 'A') + "#\n",
         "1.txt, line 1: longer than 65536 bytes (64 KiB), the longest a line may be.\n"},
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

// One endless line costs no more memory than a good file: it is refused at the limit, the rest
// of it never kept. Before, a 200 MB line took 797 MB to pack. Measured against a pack of the
// good issue, so that a sanitizer's own memory does not count.
TEST(CliPackRecords, ALineOverTheLimitIsRefusedInBoundedMemory) {
    TempIssue src;
    writeTexts(src, goodTexts());
    src.writeRaw("VINCode.dat", GoodIssue::vinCodeBytes());
    const auto good =
        testing::runCliMeasured({"pack", src.dir().string(), (src.dir() / "good").string()});
    ASSERT_EQ(good.exitCode, 0) << good.err;
    {
        std::ofstream big(src.dir() / "1.txt", std::ios::binary);
        const std::string piece(1 << 20, '\0');
        for (int k = 0; k < 64; ++k) big << piece;
    }
    const auto endless =
        testing::runCliMeasured({"pack", src.dir().string(), (src.dir() / "out").string()});
    EXPECT_EQ(endless.exitCode, 1);
    EXPECT_EQ(endless.err,
              "1.txt, line 1: longer than 65536 bytes (64 KiB), the longest a line may be.\n");
    EXPECT_FALSE(fs::exists(src.dir() / "out"));
    // Kilobytes: two pieces of a megabyte and the limit at most, far below the 64 MiB line.
    EXPECT_LT(endless.peakKb, good.peakKb + 16 * 1024) << good.peakKb;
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
    EXPECT_EQ(nlohmann::json::parse(r.out)["files"]["5.dat"], 4);
    // Nothing left beside them.
    EXPECT_EQ(entries(d.dst), (std::vector<std::string>{"0.dat", "1.dat", "2.dat", "3.dat", "4.dat",
                                                        "5.dat", "VINCode.dat"}));
    EXPECT_EQ(readWholeFile(d.dst / "0.dat"), packedMakes());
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
    EXPECT_EQ(readWholeFile(d.dst / "0.DAT"), packedMakes());

    const fs::path texts = d.src.dir() / "texts";
    const auto back = runCli({"unpack", d.dst.string(), texts.string()});
    ASSERT_EQ(back.exitCode, 0) << back.err;
    EXPECT_EQ(readWholeFile(texts / "0.txt"), goodTexts()[0]);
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
    for (const auto& c : testing::spoiledStartupTables()) {
        SCOPED_TRACE(c.name);
        Destination d;
        const fs::path table = d.src.dir() / "VINCode.dat";
        testing::spoilStartupTable(c, table, GoodIssue::vinCodeBytes());
        const auto before = testing::snapshotOf(d.src.dir());
        const auto destination = contentsOf(d.dst);
        const auto r = runCli({"pack", d.src.dir().string(), d.dst.string()});
        EXPECT_EQ(r.exitCode, 1);
        // With no table at all pack says what check says; any other is read as the program
        // reads it.
        if (fs::symlink_status(table).type() == fs::file_type::not_found) {
            EXPECT_EQ(r.err, d.dst.string() +
                                 ": not packed, nothing was changed: the packed issue has a "
                                 "problem the program would meet (cenoskop-cli check lists them "
                                 "all).\nVINCode.dat: " +
                                 c.checkProblem + "\n");
        } else {
            EXPECT_EQ(r.err, testing::atTable(c.ru, table) + ".\n");
        }
        EXPECT_EQ(testing::changedEntries(before, testing::snapshotOf(d.src.dir())),
                  std::vector<std::string>());
        EXPECT_EQ(contentsOf(d.dst), destination);
    }
}

// pack runs the checks of check on what it is about to put in place and writes nothing the
// program would meet a problem in, naming each one.
TEST(CliPackRecords, WhatCheckCallsAProblemIsRefusedAndNothingChanges) {
    const std::string header = ": not packed, nothing was changed: the packed issue has ";
    const std::string lists = " the program would meet (cenoskop-cli check lists them all).\n";
    const struct {
        const char* name;
        int file;
        std::string text;
        std::string message;  // after the destination's path
    } cases[] = {
        // Before, packed with exit 0; the program opened it with an empty make list.
        {"an empty make file", 0, "",
         header + "4 problems" + lists +
             "0.dat: holds no lines; the program would show no data of it\n"
             "1.dat, line 1: make code '1' is not listed in 0.dat\n"
             "1.dat, line 2: make code '1' is not listed in 0.dat\n"
             "1.dat, line 3: make code '35' is not listed in 0.dat\n"},
        {"a supplier code out of range", 5, "Audi#A4 2.0 TFSI#40000#EUR#98#\n",
         header + "a problem" + lists + "5.dat, line 1: supplier code '98' is outside 1–97\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Destination d;
        auto texts = goodTexts();
        texts[c.file] = c.text;
        writeTexts(d.src, texts);
        const auto before = contentsOf(d.dst);
        const auto around = entries(d.src.dir());
        const auto r = runCli({"pack", d.src.dir().string(), d.dst.string()});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, d.dst.string() + c.message);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(contentsOf(d.dst), before);
        EXPECT_EQ(entries(d.src.dir()), around);
    }
}

// A byte-order mark, which some editors write before UTF-8 text, is not part of the first record.
TEST(CliPackRecords, AByteOrderMarkIsPassedOver) {
    Destination d;
    d.src.writeRaw("0.txt", "\xEF\xBB\xBF" + goodTexts()[0]);
    const auto r = runCli({"pack", d.src.dir().string(), d.dst.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readWholeFile(d.dst / "0.dat"), packedMakes());
}

// Three packs at once into one folder, many times over: each waits for the one before it, and every
// file of the folder is there after each round, the new issue's and every other one. Before,
// without a lock, runs deleted each other's hidden folders and copied a folder another was
// removing: 4 rounds of 20 lost files, most of them with exit 0. 300 other files and 50 rounds: a
// few seconds, and each round opens the window in which an unlocked run loses files (a run links
// them while another removes the old folder).
TEST(CliPackRecords, RunsAtOnceIntoOneFolderLoseNothing) {
    constexpr int kOthers = 300, kRounds = 50, kRuns = 3;
    TempIssue work;
    writeTexts(work, goodTexts());
    work.writeRaw("VINCode.dat", GoodIssue::vinCodeBytes());
    const fs::path dst = work.dir() / "dst";
    fs::create_directory(dst);
    std::vector<std::string> expected = {"0.dat", "1.dat", "2.dat",      "3.dat",
                                         "4.dat", "5.dat", "VINCode.dat"};
    for (int k = 0; k < kOthers; ++k) {
        const std::string name = "other-" + std::to_string(k) + ".pdf";
        work.writeRaw("dst/" + name, name);
        expected.push_back(name);
    }
    std::sort(expected.begin(), expected.end());
    const std::string cli = std::string(CENOSKOP_BIN_DIR) + "/cenoskop-cli";
    const std::vector<std::string> around = entries(work.dir());
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<pid_t> runs;
        for (int r = 0; r < kRuns; ++r) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                const int quiet = ::open("/dev/null", O_WRONLY);
                ::dup2(quiet, STDOUT_FILENO);
                ::execl(cli.c_str(), cli.c_str(), "pack", work.dir().c_str(), dst.c_str(),
                        static_cast<char*>(nullptr));
                std::_Exit(127);
            }
            runs.push_back(child);
        }
        for (const pid_t child : runs) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        ASSERT_EQ(entries(dst), expected);
        ASSERT_EQ(readWholeFile(dst / "0.dat"), packedMakes());
        ASSERT_EQ(readWholeFile(dst / "other-7.pdf"), "other-7.pdf");
        ASSERT_EQ(entries(work.dir()), around);
    }
}

// What a power failure needs flushed, in its order: each new file's bytes and the new folder's
// entries reach the disc before the two folders change places, and the parent's entries after.
// A killed run leaves the kernel's cache to finish its writes, so no kill test can see a flush
// missing; the system calls themselves are watched here (strace, which names each descriptor's
// file).
TEST(CliPackRecords, EveryFlushComesBeforeTheExchange) {
    const fs::path strace = "/usr/bin/strace";
    if (!fs::exists(strace)) GTEST_SKIP() << "strace is not installed";
    if (testing::runProgram(strace, {"-o", "/dev/null", "true"}).exitCode != 0) {
        GTEST_SKIP() << "strace may not trace here (ptrace not permitted)";
    }
    Destination d;
    const fs::path log = d.src.dir() / "calls";
    // A leak check cannot stop a traced process's threads: off for this run of a sanitizer build.
    const auto r = testing::runProgram(
        strace,
        {"-f", "-y", "-qq", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2", "-o",
         log.string(), std::string(CENOSKOP_BIN_DIR) + "/cenoskop-cli", "pack",
         d.src.dir().string(), d.dst.string()},
        {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> calls;
    {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.find(") = 0") != std::string::npos) calls.push_back(line);
        }
    }
    const auto at = [&](const std::string& text) {
        for (size_t k = 0; k < calls.size(); ++k) {
            if (calls[k].find(text) != std::string::npos) return static_cast<long>(k);
        }
        return -1L;
    };
    const long exchange = at("RENAME_EXCHANGE");
    ASSERT_GE(exchange, 0) << ::testing::PrintToString(calls);
    const std::string staging = "/.dst.cenoskop-new-";
    for (const char* name : {"0.dat", "1.dat", "2.dat", "3.dat", "4.dat", "5.dat", "VINCode.dat"}) {
        SCOPED_TRACE(name);
        const long flushed = at("/" + std::string(name) + ">)");
        EXPECT_GE(flushed, 0) << ::testing::PrintToString(calls);
        EXPECT_LT(flushed, exchange);
        EXPECT_NE(calls[static_cast<size_t>(std::max(flushed, 0L))].find(staging),
                  std::string::npos);
    }
    // The new folder's entries: fsync of the staging folder itself.
    long folder = -1;
    for (size_t k = 0; k < calls.size(); ++k) {
        const size_t p = calls[k].find(staging);
        if (calls[k].find("fsync(") != std::string::npos && p != std::string::npos &&
            calls[k].find('/', p + 1) == std::string::npos) {
            folder = static_cast<long>(k);
            break;
        }
    }
    EXPECT_GE(folder, 0) << ::testing::PrintToString(calls);
    EXPECT_LT(folder, exchange);
    // The parent's entries, once the folders have changed places.
    bool parentAfter = false;
    for (size_t k = static_cast<size_t>(exchange) + 1; k < calls.size(); ++k) {
        parentAfter =
            parentAfter || calls[k].find("<" + d.src.dir().string() + ">)") != std::string::npos;
    }
    EXPECT_TRUE(parentAfter) << ::testing::PrintToString(calls);
}

// A folder that is a mount point (a container's volume, a partition of its own) cannot change
// places with another; its files are exchanged one by one, all or nothing, and its other files
// stay. Tried on a real mount: a tmpfs in a mount namespace of the test's own. Before: "…:
// cannot be written: I/O error 16." and nothing packed.
TEST(CliPackRecords, AFolderThatIsAMountPointIsPackedFileByFile) {
    if (testing::runProgram("/usr/bin/unshare", {"-rm", "true"}).exitCode != 0) {
        GTEST_SKIP() << "no mount namespace may be made here (unshare -rm refused)";
    }
    Destination d;
    const fs::path result = d.src.dir() / "result";
    fs::create_directory(result);
    const std::string q = [&] {
        std::string cli = std::string(CENOSKOP_BIN_DIR) + "/cenoskop-cli";
        return testing::shellQuote(cli);
    }();
    const std::string dst = testing::shellQuote(d.dst.string());
    // In the namespace: a fresh tmpfs over the destination with an earlier issue and a file of
    // its own, then pack twice (the second run replaces what the first wrote), then its state
    // copied out and whether it is still a mount point.
    const std::string script =
        "set -e; mount -t tmpfs none " + dst + "; echo old > " + dst + "/0.dat; echo mine > " +
        dst + "/notes.txt; " + q + " pack " + testing::shellQuote(d.src.dir().string()) + " " +
        dst + " > /dev/null; " + q + " pack " + testing::shellQuote(d.src.dir().string()) + " " +
        dst + "; cp -a " + dst + "/. " + testing::shellQuote(result.string()) + "; mountpoint -q " +
        dst + " && echo still-mounted >&2";
    const auto r = testing::runProgram("/usr/bin/unshare", {"-rm", "sh", "-c", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "still-mounted\n");
    EXPECT_EQ(nlohmann::json::parse(r.out)["files"]["5.dat"], 4);
    EXPECT_EQ(entries(result),
              (std::vector<std::string>{"0.dat", "1.dat", "2.dat", "3.dat", "4.dat", "5.dat",
                                        "VINCode.dat", "notes.txt"}));
    EXPECT_EQ(readWholeFile(result / "0.dat"), packedMakes());
    EXPECT_EQ(readWholeFile(result / "notes.txt"), "mine\n");
    EXPECT_EQ(readWholeFile(result / "VINCode.dat"), GoodIssue::vinCodeBytes());

    // A parent folder that cannot be written is named: the update needs it. Before: "Data:
    // cannot be created: File access denied", the parent not named.
    const std::string readOnly = "mount -t tmpfs -o ro none " + dst + "; " + q + " pack " +
                                 testing::shellQuote(d.src.dir().string()) + " " + dst + "/Data";
    const auto refused = testing::runProgram("/usr/bin/unshare", {"-rm", "sh", "-c", readOnly});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.err, d.dst.string() +
                               ": cannot be written: the file system is read-only; the update "
                               "needs this folder.\n");
}

// The same file by file, killed at each step (as by kill -9 or a power cut): right after, the
// folder's files are wholly old or wholly new, except once the new files are marked complete,
// when some may already be new; the next run finishes the move either way and leaves nothing
// behind, in the folder or beside it.
TEST(CliPackRecords, AMountPointKilledAtAnyStepIsFinishedByTheNextRun) {
    if (testing::runProgram("/usr/bin/unshare", {"-rm", "true"}).exitCode != 0) {
        GTEST_SKIP() << "no mount namespace may be made here (unshare -rm refused)";
    }
    Destination d;
    const auto sh = [](const fs::path& p) { return testing::shellQuote(p.string()); };
    const std::string cli = sh(fs::path(CENOSKOP_BIN_DIR) / "cenoskop-cli");
    const fs::path old = d.src.dir() / "old", fresh = d.src.dir() / "new";
    fs::copy(d.dst, old);
    testing::TempIssue notes;
    std::ofstream(old / "notes.txt") << "mine";
    fs::copy(old, fresh);
    ASSERT_EQ(runCli({"pack", d.src.dir().string(), fresh.string()}).exitCode, 0);
    const std::string dst = sh(d.dst), src = sh(d.src.dir());
    // old, new or mixed: the folder's files, its hidden ones aside.
    const std::string state = "$(if diff -r -x '.cenoskop-*' " + dst + " " + sh(old) +
                              " >/dev/null; then echo old; elif diff -r -x '.cenoskop-*' " + dst +
                              " " + sh(fresh) + " >/dev/null; then echo new; else echo mixed; fi)";
    // After each kill: the state; then a run that recovers and fails at once (its source is
    // missing), and the state it leaves with what it left in the folder and beside it; then a
    // whole run and its state.
    const std::string script =
        "mount -t tmpfs none " + dst + " || exit 9; cp -a " + sh(old) + "/. " + dst +
        "; for step in $(seq 1 80); do CENOSKOP_KILL_AT_STEP=$step " + cli + " pack " + src + " " +
        dst + " >/dev/null 2>&1; rc=$?; if [ $rc -eq 0 ]; then echo done; break; fi; " +
        "after=" + state + "; " + cli + " pack " + sh(d.src.dir() / "missing") + " " + dst +
        " >/dev/null 2>&1; recovered=" + state + "; inside=$(ls -A " + dst +
        " | grep -c '^\\.cenoskop'); beside=$(ls -A " + src + " | grep -c cenoskop); " + cli +
        " pack " + src + " " + dst + " >/dev/null; echo \"$rc $after $recovered $inside $beside " +
        state + "\"; rm -rf " + dst + "/* " + dst + "/.[!.]*; cp -a " + sh(old) + "/. " + dst +
        "; done";
    const auto r = testing::runProgram("/usr/bin/unshare", {"-rm", "sh", "-c", script});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    int killed = 0, mixed = 0;
    bool done = false;
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(line);
        if (line == "done") {
            done = true;
            continue;
        }
        ++killed;
        std::istringstream fields(line);
        int code = 0, inside = -1, beside = -1;
        std::string after, recovered, next;
        fields >> code >> after >> recovered >> inside >> beside >> next;
        EXPECT_EQ(code, 128 + SIGKILL);
        EXPECT_TRUE(after == "old" || after == "new" || after == "mixed");
        mixed += after == "mixed";
        // A marked update is finished (one killed among its renames too), an unmarked one
        // undone; a new folder never goes back.
        EXPECT_EQ(recovered, after == "mixed" || after == "new" ? "new" : recovered);
        EXPECT_TRUE(recovered == "old" || recovered == "new");
        EXPECT_EQ(inside, 0);
        EXPECT_EQ(beside, 0);
        EXPECT_EQ(next, "new");
    }
    EXPECT_TRUE(done) << r.out;
    // The files' writes and flushes, the exchange that fails, their copies, the mark and the
    // renames at least; mixed only between the renames of the seven files.
    EXPECT_GE(killed, 2 * 7 + 1 + 7 + 1 + 7);
    EXPECT_GE(mixed, 1);
    EXPECT_LE(mixed, 6);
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
        const auto oldFiles = contentsOf(dst);
        const auto around = entries(d.src.dir());
        // The new state, from a run that is not stopped, in a copy.
        const fs::path copy = d.src.dir() / "copy";
        fs::copy(dst, copy);
        ASSERT_EQ(runCli({command, src.string(), copy.string()}).exitCode, 0);
        const auto newFiles = contentsOf(copy);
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
            const auto after = contentsOf(dst);
            EXPECT_TRUE(after == oldFiles || after == newFiles);

            const auto next = runCli({command, src.string(), dst.string()});
            EXPECT_EQ(next.exitCode, 0) << next.err;
            EXPECT_EQ(contentsOf(dst), newFiles);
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
