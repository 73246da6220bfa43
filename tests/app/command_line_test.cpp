// The program's command line, read before anything else: what each argument list leads to.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cenoskop_version.h"

namespace cenoskop {
namespace {

using Outcome = CommandLine::Outcome;

// One row of the parameterised test: an argument list and what readCommandLine must make of it.
struct Case {
    const char* name;
    std::vector<const char*> arguments;  // after the program's name
    Outcome outcome;
    bool exitAfterShow;
    // The text begins with the first of these and holds every other; a usage error's text is
    // the first one whole.
    std::vector<const char*> text;
};

// The cases cover plain start, the smoke-run flag, help and version (long and short), Qt's own
// options passing through, and each kind of usage error. They also show that an unknown option
// outranks --help, and --help outranks other valid flags.
const Case kCases[] = {
    {"NoArgumentsStart", {}, Outcome::Start, false, {""}},
    {"SmokeRun", {"--exit-after-show"}, Outcome::Start, true, {""}},
    {"Help",
     {"--help"},
     Outcome::Help,
     false,
     {"Usage: cenoskop [options]\n", "-h, --help", "--version", "--exit-after-show", "issue No. 60",
      "man cenoskop"}},
    {"ShortHelp", {"-h"}, Outcome::Help, false, {"Usage: cenoskop [options]\n"}},
    {"HelpWinsOverOtherOptions", {"--exit-after-show", "--help"}, Outcome::Help, false, {"Usage:"}},
    {"Version",
     {"--version"},
     Outcome::Version,
     false,
     {"cenoskop " CENOSKOP_VERSION "\n", "Issue No. 60 of the price guide"}},
    {"QtsOwnOptionsAreLeftToQt",
     {"-session", "1234abcd", "-platform", "xcb", "-reverse", "--exit-after-show"},
     Outcome::Start,
     true,
     {""}},
    {"QtsOptionsStayOutOfTheHelp", {"--help"}, Outcome::Help, false, {"Usage:", "--version"}},
    {"UnknownLongOption",
     {"--lang-uk"},
     Outcome::UsageError,
     false,
     {"cenoskop: unknown option '--lang-uk'\nTry 'cenoskop --help' for more information.\n"}},
    {"UnknownShortOption",
     {"-x"},
     Outcome::UsageError,
     false,
     {"cenoskop: unknown option '-x'\nTry 'cenoskop --help' for more information.\n"}},
    {"UnknownOptionBeatsHelp",
     {"--help", "--bogus"},
     Outcome::UsageError,
     false,
     {"cenoskop: unknown option '--bogus'\nTry 'cenoskop --help' for more information.\n"}},
    {"UnknownSingleDashWord",
     {"-fullscreen"},
     Outcome::UsageError,
     false,
     {"cenoskop: unknown option '-fullscreen'\nTry 'cenoskop --help' for more information.\n"}},
    {"AFileName",
     {"Data/0.dat"},
     Outcome::UsageError,
     false,
     {"cenoskop: unexpected argument 'Data/0.dat'\nTry 'cenoskop --help' for more information.\n"}},
    {"AValueForAFlag",
     {"--exit-after-show=yes"},
     Outcome::UsageError,
     false,
     {"cenoskop: unexpected value after '--exit-after-show'\nTry 'cenoskop --help' for more "
      "information.\n"}},
};

// Named in the test's output rather than dumped as bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Has no fixture state; it only lets each Case run as a separate named test.
class ReadCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(ReadCommandLine, LeadsWhereItShould) {
    const Case& c = GetParam();
    // readCommandLine receives the whole argument list including the program's path, so a path is
    // put first and the case's arguments follow it.
    QStringList arguments{QStringLiteral("/opt/cenoskop/cenoskop")};
    for (const char* a : c.arguments) arguments << QString::fromUtf8(a);
    const CommandLine line = readCommandLine(arguments);
    EXPECT_EQ(line.outcome, c.outcome);
    EXPECT_EQ(line.options.exitAfterShow, c.exitAfterShow);
    // A usage error must exit with 2; start, help and version all exit with 0.
    EXPECT_EQ(line.exitCode(), c.outcome == Outcome::UsageError ? 2 : 0);
    const std::string text = line.text.toStdString();
    // A usage error's text must equal the first entry whole. A start must produce no text at all.
    // Help and version texts must begin with the first entry and contain every entry, the first
    // included.
    if (c.outcome == Outcome::UsageError) {
        EXPECT_EQ(text, c.text.front());
    } else if (c.outcome == Outcome::Start) {
        EXPECT_EQ(text, "");
    } else {
        EXPECT_TRUE(text.starts_with(c.text.front())) << text;
        for (const char* part : c.text) {
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        }
    }
}

// Each instance is named after its Case, so the names must stay valid test identifiers without
// spaces.
INSTANTIATE_TEST_SUITE_P(Arguments, ReadCommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The help lists every option the program reads, each once.
TEST(ReadCommandLineHelp, ListsEachOptionOnce) {
    // Here the program name is given bare, without a path, to check that help does not depend on
    // it.
    const std::string help =
        readCommandLine({QStringLiteral("cenoskop"), QStringLiteral("--help")}).text.toStdString();
    for (const char* option : {"--help", "--version", "--exit-after-show"}) {
        const size_t first = help.find(option);
        ASSERT_NE(first, std::string::npos) << option;
        // A second search starting just past the first hit must find nothing. For example, if
        // "--version" also appeared in a usage line, this would fail.
        EXPECT_EQ(help.find(option, first + 1), std::string::npos) << option << "\n" << help;
    }
    // Qt's own options must not appear anywhere in the help, searched even without their leading
    // dash.
    for (const char* qtOption : {"session", "platform", "style"}) {
        EXPECT_EQ(help.find(qtOption), std::string::npos) << qtOption << "\n" << help;
    }
}

}  // namespace
}  // namespace cenoskop
