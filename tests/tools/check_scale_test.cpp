// check over large files: time and memory grow with the file, not faster, and a file of
// millions of faulty lines gives a report of bounded size.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "data/crypt.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::TempIssue;

using Measured = testing::MeasuredRun;

// cenoskop-cli check on the issue, measured alone.
Measured checkIssue(const fs::path& issue) {
    return testing::runCliMeasured({"--issue", issue.string(), "check"});
}

// Address sanitizer builds run several times slower and keep freed memory in quarantine: there
// only the growth is measured, not the bounds of an ordinary build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The sample issue with 2.dat replaced by `bytes` of lines that are the tag alone: no field,
// so every line is at fault three times over (no id, an id repeated, no mileage).
void writeBareTagIssue(const TempIssue& issue, size_t bytes) {
    for (int f = 0; f < 6; ++f) {
        const std::string name = "Data/" + std::to_string(f) + ".dat";
        issue.writeRaw(name, readWholeFile(fs::path(CENOSKOP_BIN_DIR) / name));
    }
    const std::string line = DataLineTag() + "\r\n";
    std::string file;
    file.reserve(bytes + line.size());
    while (file.size() < bytes) file += line;
    issue.writeRaw("Data/2.dat", file);
}

TEST(CheckScale, TimeAndMemoryGrowWithTheFileAndTheReportStaysReadable) {
    const Measured sample = checkIssue(CENOSKOP_BIN_DIR);
    ASSERT_EQ(sample.exitCode, 0) << sample.out << sample.err;

    constexpr size_t kMb = size_t{1} << 20;
    TempIssue quarter, whole;
    writeBareTagIssue(quarter, 10 * kMb / 4);
    writeBareTagIssue(whole, 10 * kMb);
    // The best of three runs each, against a busy machine.
    Measured n = checkIssue(quarter.dir()), n4 = checkIssue(whole.dir());
    for (int again = 0; again < 2; ++again) {
        const Measured a = checkIssue(quarter.dir()), b = checkIssue(whole.dir());
        n.cpuSeconds = std::min(n.cpuSeconds, a.cpuSeconds);
        n4.cpuSeconds = std::min(n4.cpuSeconds, b.cpuSeconds);
    }
    ASSERT_EQ(n4.exitCode, 1);
    SCOPED_TRACE("cpu " + std::to_string(n.cpuSeconds) + " s and " + std::to_string(n4.cpuSeconds) +
                 " s; peak " + std::to_string(sample.peakKb) + " KB (sample), " +
                 std::to_string(n.peakKb) + " KB and " + std::to_string(n4.peakKb) + " KB");
    // Four times the lines take about four times as long: quadratic growth would give 16.
    EXPECT_LT(n4.cpuSeconds, 6 * n.cpuSeconds + 0.05);
    // Memory beyond the sample's: a few bytes a line, not a report of millions of problems.
    EXPECT_LT(n4.peakKb - sample.peakKb, 4 * (n.peakKb - sample.peakKb) + 8 * 1024);
    // Time is judged by the ratio alone: on a machine shared with other builds the seconds
    // themselves say little. Memory does not depend on the load.
    if (!kSanitized) {
        EXPECT_LT(n4.peakKb - sample.peakKb, 64 * 1024);
    }

    // 2.dat's problems: the first thousand by line, then how many more.
    const auto report = nlohmann::json::parse(n4.out);
    const auto& problems = report["problems"];
    const size_t lines = report["files"]["2.dat"]["lines"].get<size_t>();
    ASSERT_EQ(lines, (10 * kMb + DataLineTag().size() + 1) / (DataLineTag().size() + 2));
    size_t listed = 0;
    std::string more;
    for (const auto& p : problems) {
        if (p["file"] != "2.dat") continue;
        if (p["line"] == 0) {
            more = p["problem"];
        } else {
            ++listed;
        }
    }
    EXPECT_EQ(listed, 1000u);
    // Each line: its id repeated (but the first), no mileage; and one line beyond the rows the
    // table holds.
    EXPECT_EQ(more, std::to_string(2 * lines - 1 + 1 - 1000) + " more problems not listed");
    EXPECT_EQ(problems[0]["file"], "1.dat");
}

}  // namespace
}  // namespace cenoskop
