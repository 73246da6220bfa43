// Both programs as a user meets them first, without a display: --help and --version on standard
// output with exit 0, and a usage error naming the wrong argument on standard error with exit 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cenoskop_version.h"
#include "cli_runner.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;

// No display of any kind, and no platform chosen: a program that opened a window here would
// fail or hang, and the time limit turns a hang into a failure.
const std::vector<std::string> kNoDisplay = {"-DISPLAY", "-WAYLAND_DISPLAY", "-QT_QPA_PLATFORM"};
const std::string kTimeLimit = "exec timeout 20 ";

struct Case {
    const char* name;
    const char* program;
    std::vector<std::string> arguments;
    int exitCode;
    std::string out;  // standard output begins with this ("" for nothing at all)
    std::string err;  // standard error, whole
};

const std::string kTryCli = "Try 'cenoskop-cli --help' for more information.\n";
const std::string kTryProgram = "Try 'cenoskop --help' for more information.\n";

std::vector<Case> cases() {
    std::vector<Case> all = {
        {"CliHelp", "cenoskop-cli", {"--help"}, 0, "usage: cenoskop-cli [--issue DIR]", ""},
        {"CliShortHelp", "cenoskop-cli", {"-h"}, 0, "usage: cenoskop-cli [--issue DIR]", ""},
        {"CliVersion", "cenoskop-cli", {"--version"}, 0, "cenoskop-cli " CENOSKOP_VERSION "\n", ""},
        {"CliUnknownOption",
         "cenoskop-cli",
         {"--verbose", "makes"},
         2,
         "",
         "cenoskop-cli: unknown option '--verbose'\n" + kTryCli},
        {"CliUnknownShortOption",
         "cenoskop-cli",
         {"-v"},
         2,
         "",
         "cenoskop-cli: unknown option '-v'\n" + kTryCli},
        {"CliOptionWithoutValue",
         "cenoskop-cli",
         {"--issue"},
         2,
         "",
         "cenoskop-cli: option '--issue' needs a value\n" + kTryCli},
        {"CliNoCommand", "cenoskop-cli", {}, 2, "", "cenoskop-cli: no command given\n" + kTryCli},
        {"CliUnknownCommand",
         "cenoskop-cli",
         {"price"},
         2,
         "",
         "cenoskop-cli: unknown command 'price'\n" + kTryCli},
        {"CliCommandOption",
         "cenoskop-cli",
         {"value", "--model", "1", "--year", "2005"},
         2,
         "",
         "cenoskop-cli: value: unknown option '--year'\n"
         "usage: cenoskop-cli value --model ID [--developer-view]\n" +
             kTryCli},
        {"CliCommandArguments",
         "cenoskop-cli",
         {"pack", "only-one"},
         2,
         "",
         "cenoskop-cli: pack: missing or extra arguments\nusage: cenoskop-cli pack SRC DST\n" +
             kTryCli},
        {"CliCommandValue",
         "cenoskop-cli",
         {"value", "--model"},
         2,
         "",
         "cenoskop-cli: value: option '--model' needs a value\n"
         "usage: cenoskop-cli value --model ID [--developer-view]\n" +
             kTryCli},
    };
#ifdef CENOSKOP_HAVE_GUI
    const std::vector<Case> program = {
        {"ProgramHelp", "cenoskop", {"--help"}, 0, "Usage: cenoskop [options]\n", ""},
        {"ProgramVersion", "cenoskop", {"--version"}, 0, "cenoskop " CENOSKOP_VERSION "\n", ""},
        {"ProgramUnknownOption",
         "cenoskop",
         {"--fullscreen"},
         2,
         "",
         "cenoskop: unknown option '--fullscreen'\n" + kTryProgram},
        {"ProgramArgument",
         "cenoskop",
         {"Data/0.dat"},
         2,
         "",
         "cenoskop: unexpected argument 'Data/0.dat'\n" + kTryProgram},
    };
    all.insert(all.end(), program.begin(), program.end());
#endif
    return all;
}

// Named in the test's output rather than dumped as bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ProgramOptions : public ::testing::TestWithParam<Case> {};

TEST_P(ProgramOptions, AnswerWithoutADisplay) {
    const Case& c = GetParam();
    const auto r = testing::runProgram(c.program, c.arguments, kNoDisplay, kTimeLimit);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (c.out.empty()) {
        EXPECT_EQ(r.out, "");
    } else {
        EXPECT_TRUE(r.out.starts_with(c.out)) << r.out;
    }
    EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramOptions, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Help ends with where to read on and whom to ask, and a usage error does not repeat the
// command list.
TEST(ProgramOptionsHelp, PointsToTheManualAndTheSupportAddress) {
    for (const char* program : {"cenoskop-cli"
#ifdef CENOSKOP_HAVE_GUI
                                ,
                                "cenoskop"
#endif
         }) {
        SCOPED_TRACE(program);
        const auto help = testing::runProgram(program, {"--help"}, kNoDisplay, kTimeLimit);
        EXPECT_NE(help.out.find(std::string("The manual: man ") + program + ".\n"),
                  std::string::npos)
            << help.out;
        EXPECT_NE(help.out.find("Report problems to <"), std::string::npos) << help.out;
    }
    const auto wrong = testing::runCli({"no-such-command"}, kNoDisplay);
    EXPECT_EQ(wrong.err.find("extract-all"), std::string::npos) << wrong.err;
}

#ifdef CENOSKOP_HAVE_GUI
// --help and --version come before the start-up table: a copy of the program in a folder
// without its issue, started there, still answers them.
TEST(ProgramOptionsHelp, NeedNoIssue) {
    testing::TempIssue bare;
    const fs::path copy = bare.dir() / "cenoskop";
    fs::copy_file(fs::path(CENOSKOP_BIN_DIR) / "cenoskop", copy);
    const std::string inBare = "cd " + testing::shellQuote(bare.dir().string()) + " && ";
    for (const char* argument : {"--help", "--version"}) {
        SCOPED_TRACE(argument);
        const auto r = testing::runProgram(copy, {argument}, kNoDisplay, inBare + kTimeLimit);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out, "");
        EXPECT_EQ(r.err, "");
    }
}
#endif

}  // namespace
}  // namespace cenoskop
