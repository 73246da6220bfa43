// cenoskop-cli [--issue DIR] [--today YYYY-MM-DD] [--lang uk|ru|en] COMMAND …
// Prints one JSON object; a data error goes to standard error as the error box shows it (exit 1);
// a usage error names the wrong argument, with the command's own usage line where there is a
// command, and points to --help (exit 2). --help and --version answer on standard output.
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "cenoskop_version.h"
#include "cli.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "data/file_writes.h"
#include "data/files.h"
#include "data/issue.h"
#include "data/ui_text.h"
#include "i18n/catalogues.h"

namespace cenoskop::cli {

Options::Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                 const std::vector<std::string>& flags) {
    auto contains = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0) {
            const std::string name = a.substr(2);
            if (contains(flags, name)) {
                values_[name] = "";
            } else if (contains(valued, name)) {
                if (i + 1 >= args.size()) throw UsageError("option '" + a + "' needs a value");
                values_[name] = args[++i];
            } else {
                throw UsageError("unknown option '" + a + "'");
            }
        } else {
            positional_.push_back(a);
        }
    }
}

std::string Options::raw(const std::string& name) const {
    const auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
}

std::string Options::text(const std::string& name) const {
    const auto converted = fromUtf8(raw(name));
    if (!converted) throw UsageError("--" + name + " holds a character that cp1251 lacks");
    return *converted;
}

int Options::number(const std::string& name, int fallback) const {
    if (!has(name)) return fallback;
    const std::string v = raw(name);
    try {
        size_t used = 0;
        const long n = std::stol(v, &used);
        if (used != v.size() || n < INT32_MIN || n > INT32_MAX) throw std::invalid_argument(v);
        return static_cast<int>(n);
    } catch (const std::logic_error&) {
        throw UsageError("--" + name + " takes a whole number");
    }
}

std::vector<CommandInfo>& registry() {
    static std::vector<CommandInfo> commands;
    return commands;
}

namespace {

// Exactly YYYY-MM-DD: four, two and two digits, no sign, space or shorter field.
Date parseDate(const std::string& s) {
    const auto digits = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t k = from; k < from + count; ++k) {
            if (s[k] < '0' || s[k] > '9') return -1;
            value = value * 10 + (s[k] - '0');
        }
        return value;
    };
    Date d;
    if (s.size() != 10 || s[4] != '-' || s[7] != '-' || (d.year = digits(0, 4)) < 0 ||
        (d.month = digits(5, 2)) < 0 || (d.day = digits(8, 2)) < 0 || !isCalendarDate(d)) {
        throw UsageError("--today takes a date as YYYY-MM-DD");
    }
    // A day before the issue's prices would give an age below zero: a normative mileage of
    // "-575" km and the like.
    const Date& p = IssuePriceDate;
    if (std::tie(d.year, d.month, d.day) < std::tie(p.year, p.month, p.day)) {
        char text[11];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.year, p.month, p.day);
        throw UsageError(std::string("--today cannot be before the issue's price date, ") + text);
    }
    return d;
}

// The order --help lists the commands in: the order a user meets them, used vehicles first.
// A command missing here is listed after these rather than left out.
constexpr std::string_view kHelpOrder[] = {
    "makes",       "models",      "chars",    "value",  "options", "correction", "new-makes",
    "new-models",  "new-price",   "supplier", "lookup", "strip",   "expand",     "extract",
    "extract-new", "extract-all", "check",    "pack",   "unpack",  "synth",
};

size_t helpRank(const CommandInfo& command) {
    const auto* found = std::find(std::begin(kHelpOrder), std::end(kHelpOrder), command.name);
    return static_cast<size_t>(found - std::begin(kHelpOrder));
}

// Every registered command, in the order of kHelpOrder.
std::vector<CommandInfo> allCommands() {
    std::vector<CommandInfo> commands = registry();
    std::stable_sort(
        commands.begin(), commands.end(),
        [](const CommandInfo& a, const CommandInfo& b) { return helpRank(a) < helpRank(b); });
    return commands;
}

const char* const kProgram = "cenoskop-cli";

void useLanguage(const std::string& code) {
    const auto language = languageOfCode(code);
    if (!language || code.size() != 2) throw UsageError("--lang takes uk, ru or en");
    useCatalogueWithoutApplication(*language);
}

// The global options that take a value, before the command, each with what it sets.
using GlobalOption = void (*)(Context&, const std::string& value);
const std::map<std::string, GlobalOption> kGlobalOptions = {
    {"--issue",
     [](Context& ctx, const std::string& v) {
         if (v.empty()) throw UsageError("--issue takes a folder");
         ctx.store.folder = v;
     }},
    {"--today", [](Context& ctx, const std::string& v) { ctx.today = parseDate(v); }},
    // The language of the texts printed; without it, the printed guide's Russian.
    {"--lang", [](Context&, const std::string& v) { useLanguage(v); }},
};

void printHelp(std::ostream& os) {
    os << "usage: cenoskop-cli [--issue DIR] [--today YYYY-MM-DD] [--lang uk|ru|en] COMMAND ...\n"
          "       cenoskop-cli --help | --version\ncommands:\n";
    for (const auto& c : allCommands()) os << "  " << c.name << " " << c.usage << "\n";
    os << "\n" << supportText(kProgram);
}

// A usage error: what is wrong, the command's own usage line when there is a command, and
// where the full list is. A command that names no single wrong argument throws its usage line
// itself ("pack SRC DST"), which is then not repeated as the message.
void printUsageError(std::ostream& os, const std::string& what, const CommandInfo* command) {
    if (!command) {
        os << kProgram << ": " << what << "\n";
    } else {
        const std::string name = std::string(command->name) + " ";
        const bool usageLine =
            what.starts_with(name) &&
            std::string_view(command->usage).starts_with(what.substr(name.size()));
        os << kProgram << ": " << command->name << ": "
           << (usageLine ? std::string("missing or extra arguments") : what) << "\n";
        os << "usage: " << kProgram << " " << command->name << " " << command->usage << "\n";
    }
    os << "Try '" << kProgram << " --help' for more information.\n";
}

// Standard output closed when the tool started: the descriptor holds /dev/null meanwhile, so
// that no file the tool opens takes its number and receives the JSON, and the end reports it.
bool outputClosedAtStart = false;

void holdClosedStandardDescriptors() {
#ifndef _WIN32
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
        if (fd == STDOUT_FILENO) outputClosedAtStart = true;
    }
#endif
}

// The exit code once standard output has been written to its end: a write that failed (a full
// disc, a closed output) turns success into exit 1 with a message, as a script reading the
// output would otherwise take an empty or cut file for the answer.
int withOutputChecked(int code) {
    errno = 0;
    std::cout.flush();
    const bool failed = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
    const int err = errno;
    if (!failed && !outputClosedAtStart) return code;
    std::cerr << kProgram << ": standard output cannot be written: "
              << (outputClosedAtStart ? std::string("it is closed") : writeErrorText(err))
              << std::endl;
    return 1;
}

}  // namespace
}  // namespace cenoskop::cli

int main(int argc, char** argv) {
    using namespace cenoskop;
    using namespace cenoskop::cli;
    holdClosedStandardDescriptors();
    std::vector<std::string> args(argv + 1, argv + argc);
    Context ctx;
    std::optional<CommandInfo> command;  // once the command is known, for its usage line
    try {
        ctx.store.folder = programFolder();
        ctx.today = systemToday();
        size_t i = 0;
        for (; i < args.size() && args[i].starts_with('-'); ++i) {
            const std::string& a = args[i];
            if (a == "--help" || a == "-h") {
                printHelp(std::cout);
                return withOutputChecked(0);
            }
            if (a == "--version") {
                std::cout << versionText(kProgram);
                return withOutputChecked(0);
            }
            const auto option = kGlobalOptions.find(a);
            if (option == kGlobalOptions.end()) throw UsageError("unknown option '" + a + "'");
            if (i + 1 >= args.size()) throw UsageError("option '" + a + "' needs a value");
            option->second(ctx, args[++i]);
        }
        if (i >= args.size()) throw UsageError("no command given");
        const std::string name = args[i];
        ctx.args.assign(args.begin() + static_cast<long>(i) + 1, args.end());
        const auto& commands = registry();
        const auto found = std::find_if(commands.begin(), commands.end(),
                                        [&](const CommandInfo& c) { return name == c.name; });
        if (found == commands.end()) throw UsageError("unknown command '" + name + "'");
        command = *found;
        const nlohmann::json out = command->run(ctx);
        std::cout << out.dump() << '\n';
        return withOutputChecked(ctx.exitCode);
    } catch (const UsageError& e) {
        printUsageError(std::cerr, e.what(), command ? &*command : nullptr);
        return 2;
    } catch (const CliError& e) {
        std::cerr << errorBoxText(e.what()) << std::endl;
        return 1;
    } catch (const Exception& e) {
        std::cerr << toUtf8(errorBoxText(e.what())) << std::endl;
        return 1;
    } catch (const std::bad_alloc&) {
        std::cerr << "cenoskop-cli: not enough memory" << std::endl;
        return 1;
    } catch (const std::exception& e) {
        // Any other failure (a file system error, say) is reported, never left to abort.
        std::cerr << "cenoskop-cli: " << e.what() << std::endl;
        return 1;
    }
}
