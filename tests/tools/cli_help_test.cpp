// cenoskop-cli --help: every command, in the order a user meets them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace cenoskop {
namespace {

// The command names of the usage text, one per line after "commands:".
std::vector<std::string> listedCommands(const std::string& usage) {
    std::istringstream lines(usage);
    std::string line;
    while (std::getline(lines, line) && line != "commands:") {
    }
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
        if (line.rfind("  ", 0) != 0) break;
        names.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return names;
}

TEST(CliHelp, ListsEveryCommandInTheOrderAUserMeetsThem) {
    const std::vector<std::string> expected = {
        "makes",       "models",      "chars",    "value",  "options", "correction", "new-makes",
        "new-models",  "new-price",   "supplier", "lookup", "strip",   "expand",     "extract",
        "extract-new", "extract-all", "check",    "pack",   "unpack",  "synth"};
    const auto help = testing::runCli({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    EXPECT_EQ(listedCommands(help.out), expected) << help.out;
    // A usage error names what is wrong and points here rather than printing the list.
    const auto wrong = testing::runCli({"no-such-command"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(listedCommands(wrong.err).empty()) << wrong.err;
}

TEST(CliHelp, ShowsEachCommandWithItsArguments) {
    const auto help = testing::runCli({"--help"});
    ASSERT_EQ(help.exitCode, 0) << help.err;
    for (const char* line : {"  value --model ID [--developer-view]\n",
                             "  new-price --make NAME --row N [--model-filter T]\n",
                             "  pack SRC DST\n", "  expand --mode 0|1 TEXT\n"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace cenoskop
