// The manual pages against the programs: every command of cenoskop-cli has its paragraph with an
// example, every example runs on the sample issue, and every option either program's --help
// lists is documented.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/key_table.h"
#include "cli_runner.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;

// A manual page's source as a reader sees its text: "\-" is a dash, "\(aq" an apostrophe.
std::string pageText(const std::string& name) {
    std::ifstream in(fs::path(CENOSKOP_SOURCE_DIR) / "packaging/man" / (name + ".1.in"));
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\\-", "-"}, {"\\(aq", "'"}}) {
        for (size_t at = page.find(from); at != std::string::npos; at = page.find(from, at)) {
            page.replace(at, from.size(), to);
            at += to.size();
        }
    }
    return page;
}

// The lines of one section (.SH NAME up to the next .SH).
std::vector<std::string> sectionLines(const std::string& page, const std::string& section) {
    std::istringstream lines(page);
    std::vector<std::string> found;
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(".SH "))
            inside = line == ".SH " + section;
        else if (inside)
            found.push_back(line);
    }
    return found;
}

// The command names of cenoskop-cli --help.
std::vector<std::string> helpCommands() {
    const auto help = testing::runCli({"--help"});
    std::istringstream lines(help.out);
    std::vector<std::string> names;
    bool listing = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == "commands:")
            listing = true;
        else if (listing && line.starts_with("  "))
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
        else if (listing)
            break;
    }
    return names;
}

// The options ("--name") a --help text lists.
std::set<std::string> helpOptions(const std::string& help) {
    std::set<std::string> options;
    const std::regex option("--[a-z][a-z-]*");
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
        options.insert(it->str());
    }
    return options;
}

int runShell(const std::string& command, std::string& output) {
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    const int status = ::pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ManualPage, EveryCommandHasItsParagraphWithAnExample) {
    const auto commands = sectionLines(pageText("cenoskop-cli"), "COMMANDS");
    const auto names = helpCommands();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        bool heading = false, example = false;
        for (const std::string& line : commands) {
            heading = heading || line == ".B " + name || line.starts_with(".B " + name + " ");
            example = example || line == "$ cenoskop-cli " + name ||
                      line.starts_with("$ cenoskop-cli " + name + " ");
        }
        EXPECT_TRUE(heading) << "no .B " << name << " paragraph";
        EXPECT_TRUE(example) << "no example of " << name;
    }
}

// What a command's example answers: a JSON object with these members, none of them empty.
struct ExampleShape {
    const char* command;
    std::vector<std::string> members;
};

const ExampleShape kExampleShapes[] = {
    {"makes", {"makes"}},
    {"models", {"models"}},
    {"chars", {"rows"}},
    {"value", {"rows", "lAVGProbeg"}},
    {"options", {"text", "title"}},
    {"correction", {"rows"}},
    {"new-makes", {"makes"}},
    {"new-models", {"models"}},
    {"new-price", {"lModel", "lPrice", "hint"}},
    {"supplier", {"name"}},
    {"lookup", {"description"}},
    {"strip", {"text"}},
    {"expand", {"codes", "descriptions"}},
    {"extract", {"pages", "pdf"}},
    {"extract-new", {"pages", "pdf"}},
    {"extract-all", {"used", "new"}},
    {"check", {"files"}},
    {"pack", {"files"}},
    {"unpack", {"files"}},
    {"synth", {"files"}},
};

const ExampleShape* shapeOf(const std::string& command) {
    for (const ExampleShape& s : kExampleShapes) {
        if (command == s.command) return &s;
    }
    return nullptr;
}

// A member with something in it: a text, list or object not empty, a number not 0, true.
bool filled(const nlohmann::json& value) {
    if (value.is_string()) return !value.get<std::string>().empty();
    if (value.is_array() || value.is_object()) return !value.empty();
    if (value.is_number()) return value != 0;
    return value.is_boolean() && value.get<bool>();
}

// The answer of an example run in `folder`: the members its command's shape names, and the PDF
// file it names beginning as a PDF file does.
void expectShape(const ExampleShape& shape, const std::string& output, const fs::path& folder) {
    const nlohmann::json answer = nlohmann::json::parse(output, nullptr, false);
    ASSERT_TRUE(answer.is_object()) << "not a JSON object: " << output;
    for (const std::string& member : shape.members) {
        EXPECT_TRUE(answer.contains(member) && filled(answer[member]))
            << member << " missing or empty: " << output;
    }
    if (answer.contains("pdf")) {
        std::ifstream pdf(folder / answer["pdf"].get<std::string>(), std::ios::binary);
        std::string head(5, '\0');
        pdf.read(head.data(), 5);
        EXPECT_EQ(head, "%PDF-") << answer["pdf"];
    }
}

// Each example of a command ("$ cenoskop-cli …"), run as written in an empty folder with the
// build's programs on the PATH (the installed program folder /opt/cenoskop standing for the
// build's), answers with exit 0 and the shape of its command's answer. The folder issue-text
// the pack example reads is unpacked there first.
TEST(ManualPage, EveryCommandExampleRuns) {
    testing::TempIssue work;
    const std::string bin = CENOSKOP_BIN_DIR;
    const std::string setUp = "cd " + testing::shellQuote(work.dir().string()) +
                              " && PATH=" + testing::shellQuote(bin) + ":\"$PATH\" && ";
    std::string output;
    ASSERT_EQ(runShell(setUp + "cenoskop-cli unpack " + testing::shellQuote(bin + "/Data") +
                           " issue-text",
                       output),
              0)
        << output;
    int examples = 0;
    for (std::string line : sectionLines(pageText("cenoskop-cli"), "COMMANDS")) {
        if (!line.starts_with("$ cenoskop-cli ")) continue;
        line.erase(0, 2);
        ++examples;
        SCOPED_TRACE(line);
        for (size_t at = line.find("/opt/cenoskop"); at != std::string::npos;
             at = line.find("/opt/cenoskop", at + bin.size())) {
            line.replace(at, std::string("/opt/cenoskop").size(), bin);
        }
        output.clear();
        EXPECT_EQ(runShell(setUp + line, output), 0) << output;
        const std::string command = line.substr(13, line.find(' ', 13) - 13);
        const ExampleShape* shape = shapeOf(command);
        ASSERT_NE(shape, nullptr) << "no answer's shape for " << command;
        expectShape(*shape, output, work.dir());
    }
    EXPECT_GE(examples, static_cast<int>(helpCommands().size()));
}

TEST(ManualPage, DocumentsEveryOptionOfTheHelp) {
    std::vector<std::string> programs = {"cenoskop-cli"};
#ifdef CENOSKOP_HAVE_GUI
    programs.push_back("cenoskop");
#endif
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        const auto help = testing::runProgram(program, {"--help"}, {"-DISPLAY"});
        ASSERT_EQ(help.exitCode, 0) << help.err;
        // cenoskop-cli's help lists the commands' own options too; its page documents the
        // global ones under OPTIONS and the commands' under COMMANDS.
        std::string documented;
        for (const auto& line : sectionLines(pageText(program), "OPTIONS"))
            documented += line + "\n";
        for (const auto& line : sectionLines(pageText(program), "COMMANDS"))
            documented += line + "\n";
        const auto options = helpOptions(help.out);
        EXPECT_TRUE(options.count("--version"));
        for (const std::string& option : options) {
            EXPECT_NE(documented.find(option), std::string::npos)
                << option << " is not in the page";
        }
    }
}

// The program's manual lists the keys of the table that binds them, window by window, in the
// table's order: every bound key, and no key the program does not have.
TEST(ManualPage, TheKeysAreThoseTheProgramBinds) {
    std::vector<std::string> listed;
    std::vector<std::string> windows;
    const std::vector<std::string> lines = sectionLines(pageText("cenoskop"), "KEYS");
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].starts_with(".SS ")) windows.push_back(lines[i].substr(4));
        if (lines[i] == ".TP" && lines[i + 1].starts_with(".B "))
            listed.push_back(lines[i + 1].substr(3));
    }
    std::vector<std::string> bound;
    for (const KeyListingLine& l : KeyListing()) {
        std::string keys(l.described);
        for (const std::string_view k : l.keys) keys += (keys.empty() ? "" : ", ") + std::string(k);
        bound.push_back(keys);
    }
    EXPECT_EQ(listed, bound);
    EXPECT_EQ(windows.size(), 3u) << "the main window, the preview, a document";
}

}  // namespace
}  // namespace cenoskop
