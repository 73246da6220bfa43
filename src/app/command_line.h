// The program's command line, read before the start-up table and before any window: --help
// and --version answer on standard output without a display, and a wrong argument is a usage
// error that names it.
#pragma once

#include <QString>
#include <QStringList>

namespace cenoskop {

// What the options choose for one run.
struct StartOptions {
    bool exitAfterShow = false;  // smoke run: open the main window, report the time, end
};

struct CommandLine {
    enum class Outcome { Start, Help, Version, UsageError };
    Outcome outcome = Outcome::Start;
    StartOptions options;
    // Help and Version: the text for standard output; UsageError: the text for standard error.
    QString text;
    // What the program exits with when it does not start: 0 for help and version, 2 for a
    // usage error.
    int exitCode() const { return outcome == Outcome::UsageError ? 2 : 0; }
};

// `arguments` as the process got them, the program's name first.
CommandLine readCommandLine(const QStringList& arguments);

// The process's arguments in the local encoding, as QCoreApplication would read them.
QStringList argumentList(int argc, const char* const* argv);

}  // namespace cenoskop
