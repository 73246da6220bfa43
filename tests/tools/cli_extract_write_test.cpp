// extract writes its PDF beside the target and renames it into place only when it is whole:
// a write that fails is reported (exit 1) and an existing file stays as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "data/files.h"
#include "folder_contents.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::entries;
using testing::runCli;
using testing::TempIssue;

// The sample issue packed beside the programs.
std::vector<std::string> extractTo(const fs::path& pdf) {
    return {"--issue", CENOSKOP_BIN_DIR, "--today", "2011-08-02", "extract",   "--model",
            "10001",   "--options",      "no",      "--pdf",      pdf.string()};
}

// The program's own message: the last line of what it wrote to standard error (Qt may warn
// about its environment before it).
std::string lastLine(const std::string& err) {
    const size_t end = err.size() > 0 ? err.size() - 1 : 0;
    const size_t start = err.rfind('\n', end > 0 ? end - 1 : 0);
    return start == std::string::npos || end == 0 ? err : err.substr(start + 1);
}

TEST(CliExtractWrite, AFailedWriteIsReportedAndTheOldFileStays) {
    TempIssue work;
    const fs::path pdf = work.dir() / "extract.pdf";
    const struct {
        const char* name;
        fs::path target;
        std::string setUp;  // shell commands before the program starts
        std::string message;
    } cases[] = {
        // Before, every write failed with ENOSPC and the answer was {"pages":1} with exit 0.
        {"a device that takes nothing", "/dev/full", "",
         "/dev/full: cannot be replaced, it is not a regular file.\n"},
        // The file may grow to 4 KB: the PDF is cut short and never renamed into place.
        {"a disc that fills up", pdf, "trap '' XFSZ; ulimit -f 8; exec ",
         pdf.string() + ": cannot be written, it came out incomplete.\n"},
        {"a missing folder", work.dir() / "nowhere" / "x.pdf", "",
         (work.dir() / "nowhere" / "x.pdf").string() + ": cannot be written: Invalid filename.\n"},
        {"a folder in the file's place", work.dir() / "Data", "",
         (work.dir() / "Data").string() + ": cannot be replaced, it is not a regular file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        work.writeRaw("extract.pdf", "the earlier extract");
        const auto r = runCli(extractTo(c.target), {}, c.setUp);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(lastLine(r.err), c.message);
        EXPECT_EQ(readWholeFile(pdf), "the earlier extract");
        EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "extract.pdf"}));
    }
}

TEST(CliExtractWrite, AWholeExtractReplacesTheOldFile) {
    TempIssue work;
    const fs::path pdf = work.dir() / "extract.pdf";
    work.writeRaw("extract.pdf", "the earlier extract");
    // Without a runtime folder, as under a service or cron: before, Qt's note about it came
    // out on standard error with every extract.
    const auto r = runCli(extractTo(pdf), {"-XDG_RUNTIME_DIR"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(nlohmann::json::parse(r.out)["pages"], 1);
    const std::string bytes = readWholeFile(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos);
    EXPECT_EQ(entries(work.dir()), (std::vector<std::string>{"Data", "extract.pdf"}));
}

}  // namespace
}  // namespace cenoskop
