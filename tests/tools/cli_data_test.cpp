#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::runCli;
using testing::TempIssue;

TEST(CliPack, PackThenUnpackGivesTheSampleBackByteForByte) {
    TempIssue work;
    const fs::path packed = work.dir() / "packed", unpacked = work.dir() / "unpacked";
    const auto p = runCli({"pack", CENOSKOP_SAMPLE_DIR, packed.string()});
    ASSERT_EQ(p.exitCode, 0) << p.err;
    const auto counts = nlohmann::json::parse(p.out).at("files");
    EXPECT_EQ(counts.size(), 6u);
    const auto u = runCli({"unpack", packed.string(), unpacked.string()});
    ASSERT_EQ(u.exitCode, 0) << u.err;
    for (const char* name : {"0.txt", "1.txt", "2.txt", "3.txt", "4.txt", "5.txt", "VINCode.dat"}) {
        SCOPED_TRACE(name);
        const fs::path original = fs::path(CENOSKOP_SAMPLE_DIR) / name;
        ASSERT_TRUE(fs::exists(original));
        EXPECT_EQ(readWholeFile(unpacked / name), readWholeFile(original));
    }
    // The packed files carry the tag on every line and CR LF line ends.
    const std::string dat = readWholeFile(packed / "0.dat");
    ASSERT_GE(dat.size(), 6u);
    EXPECT_EQ(dat.substr(0, 4), "\xD6\xD1\x36\x30");  // ЦС60
    EXPECT_EQ(dat.substr(dat.size() - 2), "\r\n");
}

TEST(CliPack, UsageAndDataErrors) {
    const auto usage = runCli({"pack", "only-one"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("usage:"), std::string::npos);
    EXPECT_EQ(runCli({"no-such-command"}).exitCode, 2);
    // Days that do not exist are usage errors, not an extract without a date.
    for (const char* day :
         {"2011-13-01", "2011-02-29", "2011-02-31", "2011-04-31", "0000-01-01", "2011-00-10",
          "2011-01-00", "1900-02-29",
          // Before, read as dates: a sign, short fields, a leading space.
          "+201-01-01", "2011-1-5", " 2011-01-05", "2011-01-05 ", "2011-01-5x", "20110-1-05"}) {
        SCOPED_TRACE(day);
        const auto r = runCli({"--today", day, "makes"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("--today takes a date as YYYY-MM-DD"), std::string::npos) << r.err;
    }
    // Days before the issue's prices would give negative ages and mileages ("-575").
    for (const char* day : {"2011-08-01", "2000-02-29", "0001-01-01"}) {
        SCOPED_TRACE(day);
        const auto r = runCli({"--today", day, "makes"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
                  "cenoskop-cli: --today cannot be before the issue's price date, 2011-08-02");
    }
    TempIssue noData;
    for (const char* day : {"2011-08-02", "2012-02-29", "9999-12-31"}) {
        SCOPED_TRACE(day);
        // Accepted: the command goes on and meets the missing files.
        EXPECT_EQ(runCli({"--issue", noData.dir().string(), "--today", day, "makes"}).exitCode, 1);
    }

    TempIssue empty;  // no Data folder at all
    const auto missing = runCli({"--issue", empty.dir().string(), "makes"});
    EXPECT_EQ(missing.exitCode, 1);
    // The folder exists but holds no 1.dat: the first file read, named below the run time's
    // text with the --issue folder it was looked for in.
    EXPECT_EQ(missing.err, "File not found.\n" + (empty.dir() / "Data" / "1.dat").string() + "\n");
    fs::remove_all(empty.dir() / "Data");
    EXPECT_EQ(runCli({"--issue", empty.dir().string(), "makes"}).err,
              "Invalid filename.\n" + (empty.dir() / "Data" / "1.dat").string() + "\n");
    // Before, the current folder was taken for it.
    const auto noFolder = runCli({"--issue", "", "makes"});
    EXPECT_EQ(noFolder.exitCode, 2);
    EXPECT_EQ(noFolder.err.substr(0, noFolder.err.find('\n')),
              "cenoskop-cli: --issue takes a folder");
}

// The user's own text comes back in a message as it was typed, whatever its letters.
TEST(CliMessages, TheUsersTextComesBackAsTyped) {
    TempIssue issue;
    issue.write(1, {u8"1#101#A4#"});
    issue.write(2, {u8"101#15#"});
    issue.write(3, {u8"G1#SR##S#"});
    issue.write(4, {u8"101#ABS#"});
    issue.write(5, {u8"Audi#A4#100#EUR#17#"});
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"new-price", "--make", "Ж", "--row", "1"}, "The make 'Ж' is not in the list.\n"},
        {{"new-models", "--make", "Жигули"}, "The make 'Жигули' is not in the list.\n"},
        {{"options", "--model", "Ж-1"}, "The model 'Ж-1' is not in the issue.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[2]);
        std::vector<std::string> args{"--issue", issue.dir().string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.message);
    }
}

TEST(CliMakes, ListsTheMakesWithFiltersInUtf8) {
    TempIssue issue;
    issue.write(0, {u8"1#Audi#", u8"2#BMW#", u8"3#Волга#"});
    issue.write(1, {u8"1#101#A4#", u8"2#201#X5#", u8"3#301#ГАЗ 3110#"});
    issue.write(5, {u8"Audi#A4#1#$#1#", u8"Волга#ГАЗ#1#$#1#"});
    const auto all = runCli({"--issue", issue.dir().string(), "makes"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(
        nlohmann::json::parse(all.out),
        nlohmann::json::parse(R"({"makes":[{"name":"Audi","code":"1"},{"name":"BMW","code":"2"},)"
                              R"({"name":"Волга","code":"3"}]})"));
    const auto filtered =
        runCli({"--issue", issue.dir().string(), "makes", "--model-filter", "га"});
    EXPECT_EQ(nlohmann::json::parse(filtered.out)["makes"].size(), 1u);
    const auto fresh = runCli({"--issue", issue.dir().string(), "new-makes", "--make-filter", "в"});
    EXPECT_EQ(nlohmann::json::parse(fresh.out), nlohmann::json::parse(R"({"makes":["Волга"]})"));
    EXPECT_EQ(runCli({"--issue", issue.dir().string(), "makes", "--make-filter", "\xE4\xB8\xAD"})
                  .exitCode,
              2);
}

}  // namespace
}  // namespace cenoskop

namespace cenoskop {
namespace {

// Lists worked out by hand from sample/issue60/0.txt, 1.txt and 5.txt.
TEST(CliMakes, AnswerOnTheSampleIssueAsWorkedOutByHand) {
    const auto names = [](const std::vector<std::string>& args) {
        const auto r = testing::runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::vector<std::string> out;
        const auto parsed = nlohmann::json::parse(r.out);
        for (const auto& m : parsed["makes"]) {
            out.push_back(m.is_string() ? m.get<std::string>() : m["name"].get<std::string>());
        }
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names({"makes", "--make-filter", "m"}),
              (V{"Mazda", "Mercedes-Benz", "Mitsubishi", "MAN"}));
    EXPECT_EQ(names({"makes", "--make-filter", "b"}), (V{"BMW"}));  // not the Cyrillic Богдан
    EXPECT_EQ(names({"makes", "--model-filter", "land"}), (V{"Toyota"}));
    EXPECT_EQ(names({"makes", "--make-filter", "ма", "--model-filter", "5"}), (V{"МАЗ"}));
    EXPECT_EQ(names({"makes"}).size(), 44u);
    EXPECT_EQ(names({"new-makes", "--make-filter", "ch"}), (V{"Chery", "Chevrolet"}));
    const V all = names({"new-makes"});
    EXPECT_EQ(std::count(all.begin(), all.end(), "Chevrolet"), 2);  // its rows are interrupted
    EXPECT_EQ(all.size(), 43u);  // 42 makes and groups, Chevrolet twice
}

}  // namespace
}  // namespace cenoskop
