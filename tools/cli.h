// The command-line companion: shared context and helpers of its commands.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/data_store.h"
#include "data/date.h"
#include "data/errors.h"
#include "newcars/nc_model_list.h"

namespace cenoskop::cli {

// A mistake in the command line: exit 2 with a usage line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A failure the tool reports itself, its message already in UTF-8 (a path, the user's own
// text): exit 1 with the message as it is. Not an Exception, whose messages are cp1251: those
// are converted when printed.
struct CliError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Context {
    DataStore store;
    Date today;
    std::vector<std::string> args;  // the command's own arguments
    int exitCode = 0;               // what the program exits with after printing the result
};

// Options of the form --name VALUE and flags of the form --name.
class Options {
  public:
    Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
            const std::vector<std::string>& flags);
    bool has(const std::string& name) const { return values_.count(name) != 0; }
    // The option's text converted to cp1251 ("" when absent).
    std::string text(const std::string& name) const;
    std::string raw(const std::string& name) const;
    int number(const std::string& name, int fallback) const;
    const std::vector<std::string>& positional() const { return positional_; }

  private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> positional_;
};

// The text of --name converted to cp1251; UsageError when the option is absent or empty.
std::string requiredText(const Options& o, const char* name);

// The model list of the new-vehicle make --make as the tab lists it with --model-filter typed
// in (read on another keyboard layout when it matches nothing as typed). CliError when the make
// is not in the make list those filters give.
std::vector<NCModelRow> listNewModels(DataStore& store, const Options& o);
// The row of that list that --row named (1 for its first model); UsageError outside the list.
int newModelRow(int row, const std::vector<NCModelRow>& models);
// The labels under the list for that row, lModel beginning with the row's group (or the make).
NCPriceLabels newModelLabels(const Options& o, const std::vector<NCModelRow>& models, int row);

// Every problem of the data files in `folder` (the issue's Data folder, or the one pack is
// about to put in its place), as the check command reports them: {"ok", "files", "problems"}.
nlohmann::json checkIssueFolder(const std::filesystem::path& folder);

// cp1251 text as a JSON string (UTF-8).
inline nlohmann::json js(std::string_view cp1251);

using Command = nlohmann::json (*)(Context&);

struct CommandInfo {
    const char* name;
    const char* usage;
    Command run;
};

// Every command of the program. Each tools/cli_*.cpp adds its own with a static Registrar:
//   static const Registrar registrar({{"name", "usage", function}, ...});
// The registration order depends on the link; --help lists the commands in the order of
// kHelpOrder in cenoskop_cli.cpp, where a new command gets its place.
std::vector<CommandInfo>& registry();
struct Registrar {
    explicit Registrar(std::initializer_list<CommandInfo> commands) {
        registry().insert(registry().end(), commands.begin(), commands.end());
    }
};

}  // namespace cenoskop::cli

#include "data/cp1251.h"

inline nlohmann::json cenoskop::cli::js(std::string_view cp1251) {
    return toUtf8(cp1251);
}
