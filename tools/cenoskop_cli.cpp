// cenoskop-cli [--issue DIR] [--today YYYY-MM-DD] COMMAND …
// Prints one JSON object; a data error goes to standard error as the error box shows it (exit 1),
// a usage error prints the usage (exit 2).
#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <iterator>
#include <new>
#include <string_view>
#include <vector>

#include "cli.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "data/file_writes.h"
#include "data/files.h"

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
                if (i + 1 >= args.size()) throw UsageError("option " + a + " needs a value");
                values_[name] = args[++i];
            } else {
                throw UsageError("unknown option " + a);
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

void printUsage(std::ostream& os) {
    os << "usage: cenoskop-cli [--issue DIR] [--today YYYY-MM-DD] COMMAND ...\ncommands:\n";
    for (const auto& c : allCommands()) os << "  " << c.name << " " << c.usage << "\n";
}

}  // namespace
}  // namespace cenoskop::cli

int main(int argc, char** argv) {
    using namespace cenoskop;
    using namespace cenoskop::cli;
    std::vector<std::string> args(argv + 1, argv + argc);
    Context ctx;
    try {
        ctx.store.folder = programFolder();
        ctx.today = systemToday();
        size_t i = 0;
        for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
            if (args[i] == "--issue" && i + 1 < args.size()) {
                ctx.store.folder = args[++i];
                if (ctx.store.folder.empty()) throw UsageError("--issue takes a folder");
            } else if (args[i] == "--today" && i + 1 < args.size()) {
                ctx.today = parseDate(args[++i]);
            } else if (args[i] == "--help" || args[i] == "-h") {
                printUsage(std::cout);
                return 0;
            } else {
                throw UsageError("unknown option " + args[i]);
            }
        }
        if (i >= args.size()) throw UsageError("no command");
        const std::string name = args[i];
        ctx.args.assign(args.begin() + static_cast<long>(i) + 1, args.end());
        for (const auto& c : allCommands()) {
            if (name == c.name) {
                const nlohmann::json out = c.run(ctx);
                std::cout << out.dump() << std::endl;
                return ctx.exitCode;
            }
        }
        throw UsageError("unknown command " + name);
    } catch (const UsageError& e) {
        std::cerr << "cenoskop-cli: " << e.what() << "\n";
        printUsage(std::cerr);
        return 2;
    } catch (const CliError& e) {
        std::cerr << errorBoxText(e.what()) << std::endl;
        return 1;
    } catch (const FileWriteError& e) {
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
