// What cenoskop-cli prints reaches its reader, or the tool says it did not: a standard output
// that fails (a full disc, a closed descriptor) is exit 1 with a message, never success; and
// the tool needs no display, whatever the environment names.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "data/file_writes.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
using testing::runCli;

const std::string kSample = CENOSKOP_BIN_DIR;

TEST(CliOutput, AnAnswerThatCannotBeWrittenIsAFailure) {
    const struct {
        const char* name;
        std::vector<std::string> args;
    } commands[] = {
        {"a listing", {"--issue", kSample, "makes"}},
        {"the check", {"--issue", kSample, "check"}},
        {"the version", {"--version"}},
    };
    const struct {
        const char* name;
        std::string setUp;  // shell commands before the program starts
        std::string reason;
    } outputs[] = {
        {"a full disc", "exec >/dev/full; exec ", "the disc is full"},
        {"a closed output", "exec >&-; exec ", "it is closed"},
    };
    for (const auto& c : commands) {
        // The same command succeeds where its output can be written.
        const auto fine = runCli(c.args);
        ASSERT_EQ(fine.exitCode, 0) << c.name << ": " << fine.err;
        ASSERT_FALSE(fine.out.empty()) << c.name;
        for (const auto& o : outputs) {
            SCOPED_TRACE(std::string(c.name) + " into " + o.name);
            const auto r = runCli(c.args, {}, o.setUp);
            EXPECT_EQ(r.exitCode, 1) << r.err;
            EXPECT_EQ(r.err, "cenoskop-cli: standard output cannot be written: " + o.reason + "\n");
        }
    }
}

TEST(CliOutput, AWriteErrorIsSaidInWordsAPersonCanActOn) {
    const struct {
        const char* name;
        int error;
        std::string text;
    } cases[] = {
        {"full disc", ENOSPC, "the disc is full"},
        {"busy folder", EBUSY,
         "it is busy: in use by the system or another program (a mount point cannot be moved)"},
        {"link loop", ELOOP, "a loop of symbolic links"},
        {"read-only file system", EROFS, "the file system is read-only"},
        {"access refused", EACCES, "File access denied"},
        {"other error", EIO, "I/O error 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(writeErrorText(c.error), c.text);
    }
}

TEST(CliOutput, AnExtractNeedsNoDisplayWhateverTheEnvironmentNames) {
    testing::TempIssue work;
    const fs::path pdf = work.dir() / "extract.pdf";
    // A desktop session's platform, seen over ssh or from cron: no display to connect to.
    const auto r = runCli({"--issue", kSample, "--today", "2011-08-02", "extract", "--model",
                           "10001", "--options", "no", "--pdf", pdf.string()},
                          {"-DISPLAY", "-WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["pages"], 1) << r.out;
    EXPECT_TRUE(isWholePdf(pdf));
}

}  // namespace
}  // namespace cenoskop
