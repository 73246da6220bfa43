// cenoskop-cli synth: the synthetic issue has exactly the reserved line counts, loads without
// error, keeps its keys whole and is the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "cli_runner.h"
#include "data/cp1251.h"
#include "data/data_store.h"
#include "data/files.h"
#include "data/numbers.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::runCli;
using testing::TempIssue;

// A data file of the synthetic issue: its name, its table's reserved size and the fields of
// every line.
struct DataFileShape {
    const char* name;
    TableShape shape;
    int fields;  // of every line
};
// The index into this array is the file's number and the index into SynthTest's tables, so the
// tests read makes as table(0), models as table(1), prices as table(2), equipment as table(3),
// options as table(4) and new vehicles as table(5).
const DataFileShape kDataFiles[] = {
    {"0.dat", kMarkaShape, 2}, {"1.dat", kModelShape, 26}, {"2.dat", kCostShape, 44},
    {"3.dat", kCompShape, 4},  {"4.dat", kObShape, 2},     {"5.dat", kNCShape, 5},
};

// One synthetic issue for the whole suite: writing it takes a moment.
class SynthTest : public ::testing::Test {
  protected:
    // Runs synth once into a temporary issue, keeps its parsed standard output and loads all six
    // tables from that issue, so every test reads the same statics and none of them runs synth
    // again.
    static void SetUpTestSuite() {
        issue_ = new TempIssue;
        const auto r = runCli({"synth", issue_->dir().string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // parse is called without an error handler, so output that is not JSON throws here rather
        // than yielding a discarded value.
        output_ = new nlohmann::json(nlohmann::json::parse(r.out));
        DataStore store;
        store.folder = issue_->dir();
        // Each table is loaded by its shape alone; tables_[f] lines up with kDataFiles[f].
        for (int f = 0; f < 6; ++f) tables_[f] = loadDataFile(store, kDataFiles[f].shape);
    }
    // Resetting the tables lets go of their contents when the suite ends, not when the program
    // exits.
    static void TearDownTestSuite() {
        delete issue_;
        delete output_;
        for (Table& t : tables_) t = Table();
    }
    static const Table& table(int f) { return tables_[f]; }

    // Held through pointers so the temporary issue and the parsed output exist exactly from
    // SetUpTestSuite to TearDownTestSuite.
    static TempIssue* issue_;
    static nlohmann::json* output_;
    static Table tables_[6];
};
TempIssue* SynthTest::issue_ = nullptr;
nlohmann::json* SynthTest::output_ = nullptr;
Table SynthTest::tables_[6];

TEST_F(SynthTest, PrintsAndWritesExactlyTheReservedLineCounts) {
    ASSERT_TRUE(output_->contains("files"));
    EXPECT_EQ(output_->at("files").size(), 6u);
    for (int f = 0; f < 6; ++f) {
        const DataFileShape& entry = kDataFiles[f];
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(output_->at("files").at(entry.name), entry.shape.rows);
        // Every line ends with CR LF and nothing else ends one.
        const std::string bytes = readWholeFile(issue_->dir() / "Data" / entry.name);
        // Every '\n' is a line end, and a bare one is one with no '\r' just before it; for
        // "a\r\nb\n" this gives lineEnds 2 and bareLineFeeds 1.
        size_t lineEnds = 0, bareLineFeeds = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\n') continue;
            ++lineEnds;
            if (i == 0 || bytes[i - 1] != '\r') ++bareLineFeeds;
        }
        EXPECT_EQ(lineEnds, static_cast<size_t>(entry.shape.rows));
        EXPECT_EQ(bareLineFeeds, 0u);
        // The last two bytes being CR LF means the final line is terminated too, and no 0x1A byte
        // may appear anywhere in the file.
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        EXPECT_EQ(bytes.find('\x1A'), std::string::npos);
        // Every line deciphers, and every one has the file's field count.
        ASSERT_EQ(table(f).rowCount(), entry.shape.rows);
        for (int r = 0; r < table(f).rowCount(); ++r) {
            ASSERT_EQ(table(f).fieldCount(r), entry.fields) << "line " << r + 1;
        }
    }
}

TEST_F(SynthTest, KeysHoldBetweenTheTables) {
    const Table &makes = table(0), &models = table(1), &costs = table(2), &comps = table(3),
                &options = table(4);
    // The string_views point into the static tables, which stay loaded for the whole suite.
    std::set<std::string_view> makeCodes, modelIds, costIds, groups;
    for (int r = 0; r < makes.rowCount(); ++r) {
        // A false second from insert means the make code is already there, which is a duplicate
        // key.
        EXPECT_TRUE(makeCodes.insert(makes.cell(r, 0)).second) << "make code " << makes.cell(r, 0);
    }
    for (int r = 0; r < models.rowCount(); ++r) {
        EXPECT_TRUE(modelIds.insert(models.cell(r, 1)).second) << "model id " << models.cell(r, 1);
        // Column 0 of a model must be an existing make code; column 18 is collected as the model's
        // group for the equipment check below.
        EXPECT_TRUE(makeCodes.count(models.cell(r, 0))) << "model " << models.cell(r, 1);
        groups.insert(models.cell(r, 18));
    }
    for (int r = 0; r < costs.rowCount(); ++r) {
        EXPECT_TRUE(costIds.insert(costs.cell(r, 0)).second) << "price row " << costs.cell(r, 0);
    }
    // Every model id needs a price row whose column 0 is that id.
    for (std::string_view id : modelIds) EXPECT_TRUE(costIds.count(id)) << "prices of " << id;
    int modelRows = 0, groupsUsed = 0;
    std::string_view lastGroup;
    // An equipment row whose column 2 starts with '&' names a model id after the '&'.
    for (int r = 0; r < comps.rowCount(); ++r) {
        const std::string_view text = comps.cell(r, 2);
        if (!text.empty() && text[0] == '&') {
            ++modelRows;
            EXPECT_TRUE(modelIds.count(text.substr(1))) << "equipment row " << r + 1;
        }
        // Groups are counted per run of equal column 0 values, so the sequence G, G, X, G with G a
        // model's group counts 2.
        if (comps.cell(r, 0) != lastGroup && groups.count(comps.cell(r, 0))) ++groupsUsed;
        lastGroup = comps.cell(r, 0);
    }
    EXPECT_GT(modelRows, 1000);
    EXPECT_GT(groupsUsed, 500);
    for (int r = 0; r < options.rowCount(); ++r) {
        EXPECT_TRUE(modelIds.count(options.cell(r, 0))) << "options row " << r + 1;
    }
}

TEST_F(SynthTest, NumbersAreNumbersWhereTheyMustBe) {
    const Table &models = table(1), &costs = table(2), &fresh = table(5);
    for (int r = 0; r < models.rowCount(); ++r) {
        SCOPED_TRACE("model row " + std::to_string(r + 1));
        if (!models.cell(r, 5).empty()) {
            // EXPECT_NO_THROW counts an exception from the conversion as the failure; an empty
            // column 5 is allowed.
            EXPECT_NO_THROW(StrToInt(models.cell(r, 5)));
        }
        EXPECT_NO_THROW(StrToInt(models.cell(r, 10)));
        // Column 25 must hold 1, 2 or 3.
        const int32_t saleClass = StrToInt(models.cell(r, 25));
        EXPECT_TRUE(saleClass >= 1 && saleClass <= 3);
    }
    for (int r = 0; r < costs.rowCount(); ++r) {
        SCOPED_TRACE("price row " + std::to_string(r + 1));
        EXPECT_NO_THROW(StrToFloat(costs.cell(r, 1)));
        if (!costs.cell(r, 2).empty()) {
            EXPECT_NO_THROW(StrToFloat(costs.cell(r, 2)));
        }
        // Columns 3 to 43 are the per-year price cells, each empty or an integer.
        for (int c = 3; c <= 43; ++c) {
            if (!costs.cell(r, c).empty()) {
                EXPECT_NO_THROW(StrToInt(costs.cell(r, c)));
            }
        }
    }
    for (int r = 0; r < fresh.rowCount(); ++r) {
        // Column 4 of a new-vehicle row must lie between 1 and 97.
        const int32_t supplier = StrToInt(fresh.cell(r, 4));
        EXPECT_TRUE(supplier >= 1 && supplier <= 97) << "new-vehicle row " << r + 1;
    }
}

TEST_F(SynthTest, HasTheSamplesKindsOfText) {
    // Every body and engine code of the sample, Latin and Cyrillic alike.
    DataStore sample;
    // The sample issue is the one in the build's program folder.
    sample.folder = CENOSKOP_BIN_DIR;
    const Table sampleModels = loadDataFile(sample, kModelShape);
    std::set<std::string> sampleCodes, codes;
    for (int r = 0; r < sampleModels.rowCount(); ++r) {
        // Columns 7 and 8 joined with "/" form one code pair; equal sets mean synth uses every
        // pair of the sample and no other.
        sampleCodes.insert(std::string(sampleModels.cell(r, 7)) + "/" +
                           std::string(sampleModels.cell(r, 8)));
    }
    for (int r = 0; r < table(1).rowCount(); ++r) {
        codes.insert(std::string(table(1).cell(r, 7)) + "/" + std::string(table(1).cell(r, 8)));
    }
    EXPECT_EQ(codes, sampleCodes);

    // Prices with gaps: a "0" year between two priced years.
    int gapped = 0;
    // For cells "5", "0", "7" the first sets priced, the second sets gap, the third counts the
    // row; an empty cell counts as unpriced like "0", and zeros before the first price set no gap.
    for (int r = 0; r < table(2).rowCount(); ++r) {
        bool priced = false, gap = false;
        for (int c = 3; c <= 43; ++c) {
            const bool has = table(2).cell(r, c) != "0" && !table(2).cell(r, c).empty();
            if (has && gap) {
                ++gapped;
                break;
            }
            gap = gap || (priced && !has);
            priced = priced || has;
        }
    }
    EXPECT_GT(gapped, 0);

    // New vehicles: headings, long descriptions with their "дв." tails, a make in two runs.
    int headings = 0, longOnes = 0, doorTails = 0;
    std::map<std::string_view, int> runs;
    std::string_view last;
    const std::string doors = cp(u8"дв. ");
    for (int r = 0; r < table(5).rowCount(); ++r) {
        const std::string_view d = table(5).cell(r, 1);
        // Each bool adds 0 or 1; a heading contains "::" and a long description is more than 115
        // bytes.
        headings += d.find("::") != std::string_view::npos;
        longOnes += d.size() > 115;
        doorTails += d.find(doors) != std::string_view::npos;
        // A make code gets one entry per separate stretch of rows, so a make split into two
        // stretches reaches 2.
        if (table(5).cell(r, 0) != last) ++runs[table(5).cell(r, 0)];
        last = table(5).cell(r, 0);
    }
    EXPECT_GT(headings, 100);
    EXPECT_GT(longOnes, 500);
    EXPECT_GT(doorTails, 500);
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), [](const auto& m) { return m.second > 1; }));
}

TEST_F(SynthTest, TheMakeListsLoadThroughTheCli) {
    const std::string dir = issue_->dir().string();
    const auto all = runCli({"--issue", dir, "makes"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    // The synthetic issue holds 82 makes, all listed when no filter is given.
    EXPECT_EQ(nlohmann::json::parse(all.out).at("makes").size(), 82u);

    // A model filter keeps exactly the makes with such a model.
    const auto filtered = runCli({"--issue", dir, "makes", "--model-filter", "a"});
    ASSERT_EQ(filtered.exitCode, 0) << filtered.err;
    std::set<std::string> expected;
    for (int r = 0; r < table(1).rowCount(); ++r) {
        // The filter is given as lowercase "a" and compared here against the capital "A" through
        // upperBeginsWith on the model name in column 2.
        if (upperBeginsWith(table(1).cell(r, 2), "A"))
            expected.insert(std::string(table(1).cell(r, 0)));
    }
    std::set<std::string> listed;
    const nlohmann::json parsed = nlohmann::json::parse(filtered.out);
    for (const auto& m : parsed.at("makes")) listed.insert(m.at("code").get<std::string>());
    EXPECT_EQ(listed, expected);
    // The bounds make sure the filter both drops makes and keeps several.
    EXPECT_LT(listed.size(), 82u);
    EXPECT_GT(listed.size(), 5u);

    const auto fresh = runCli({"--issue", dir, "new-makes"});
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_GT(nlohmann::json::parse(fresh.out).at("makes").size(), 40u);
}

TEST_F(SynthTest, EveryRunWritesTheSameBytes) {
    TempIssue again;
    ASSERT_EQ(runCli({"synth", again.dir().string()}).exitCode, 0);
    // VINCode.dat is compared too, though it is not one of the six loaded tables.
    for (const char* name : {"0.dat", "1.dat", "2.dat", "3.dat", "4.dat", "5.dat", "VINCode.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readWholeFile(again.dir() / "Data" / name),
                  readWholeFile(issue_->dir() / "Data" / name));
    }
}

TEST_F(SynthTest, VinCodeHasNinetyLinesOfAtLeastNineCharacters) {
    const std::string bytes = readWholeFile(issue_->dir() / "Data" / "VINCode.dat");
    int lines = 0;
    // Each line forEachStoredLine hands over must have at least 9 bytes, and it must hand over 90
    // of them.
    forEachStoredLine(bytes, [&](std::string_view line) {
        ++lines;
        EXPECT_GE(line.size(), 9u);
    });
    EXPECT_EQ(lines, 90);
}

// Exit 2 is the usage error, here for no destination and for two.
TEST(Synth, NeedsExactlyOneDestination) {
    EXPECT_EQ(runCli({"synth"}).exitCode, 2);
    EXPECT_EQ(runCli({"synth", "a", "b"}).exitCode, 2);
}

}  // namespace
}  // namespace cenoskop
