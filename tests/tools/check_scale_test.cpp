// check over large files: time and memory grow with the file, not faster, and a file of
// millions of faulty lines gives a report of bounded size.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/crypt.h"
#include "data/files.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::TempIssue;

// Address sanitizer builds run several times slower and keep freed memory in quarantine: there
// only the growth is measured, not the bounds of an ordinary build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct Measured {
    int exitCode = -1;
    double cpuSeconds = 0;
    long peakKb = 0;
    std::string out;
};

// Runs cenoskop-cli check on the issue, measuring that process alone.
Measured checkIssue(const fs::path& issue, const fs::path& outFile) {
    const std::string cli = std::string(CENOSKOP_BIN_DIR) + "/cenoskop-cli";
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(outFile.c_str(), "w", stdout)) ::_exit(126);
        ::execl(cli.c_str(), cli.c_str(), "--issue", issue.c_str(), "check", nullptr);
        ::_exit(127);
    }
    Measured m;
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return m;
    m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    m.peakKb = usage.ru_maxrss;
    m.out = readWholeFile(outFile);
    return m;
}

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
    TempIssue work;
    const fs::path out = work.dir() / "out.json";
    const Measured sample = checkIssue(CENOSKOP_BIN_DIR, out);
    ASSERT_EQ(sample.exitCode, 0) << sample.out;

    constexpr size_t kMb = size_t{1} << 20;
    TempIssue quarter, whole;
    writeBareTagIssue(quarter, 10 * kMb / 4);
    writeBareTagIssue(whole, 10 * kMb);
    // The best of three runs each, against a busy machine.
    Measured n = checkIssue(quarter.dir(), out), n4 = checkIssue(whole.dir(), out);
    for (int again = 0; again < 2; ++again) {
        const Measured a = checkIssue(quarter.dir(), out), b = checkIssue(whole.dir(), out);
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
