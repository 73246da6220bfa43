// Runs cenoskop-cli (or the program) as a process and captures what it prints.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace cenoskop::testing {

struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// Runs `program`, a name in the build's program folder or a path. `environment`: changes for the
// run, "NAME=value" to set and "-NAME" to unset. `shellSetUp`, when given, runs in the shell first
// (limits, traps) and ends with "; exec".
inline CliResult runProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& args,
                            const std::vector<std::string>& environment = {},
                            const std::string& shellSetUp = "") {
    const std::filesystem::path errFile =
        std::filesystem::temp_directory_path() /
        (std::string("cenoskop-cli-err-") + std::to_string(::getpid()));
    std::string cmd = shellSetUp + "env";
    for (const auto& e : environment) {
        cmd += e.starts_with('-') ? " -u " + shellQuote(e.substr(1)) : " " + shellQuote(e);
    }
    cmd += ' ';
    cmd += shellQuote(
        (program.is_absolute() ? program : std::filesystem::path(CENOSKOP_BIN_DIR) / program)
            .string());
    for (const auto& a : args) {
        cmd += ' ';
        cmd += shellQuote(a);
    }
    cmd += " 2>";
    cmd += shellQuote(errFile.string());
    CliResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* e = std::fopen(errFile.c_str(), "rb")) {
        while ((n = std::fread(buf.data(), 1, buf.size(), e)) > 0) r.err.append(buf.data(), n);
        std::fclose(e);
    }
    std::filesystem::remove(errFile);
    return r;
}

// Runs `program` as above with `folder` as the current directory, as a user who starts it from
// there.
inline CliResult runProgramIn(const std::filesystem::path& folder,
                              const std::filesystem::path& program,
                              const std::vector<std::string>& args,
                              const std::vector<std::string>& environment = {}) {
    return runProgram(program, args, environment,
                      "cd " + shellQuote(folder.string()) + " && exec ");
}

inline CliResult runCli(const std::vector<std::string>& args,
                        const std::vector<std::string>& environment = {},
                        const std::string& shellSetUp = "") {
    return runProgram("cenoskop-cli", args, environment, shellSetUp);
}

// cenoskop-cli run as a process of its own and measured alone: how it ended, the processor time
// it took (user and system), its peak resident memory, and what it wrote.
struct MeasuredRun {
    int exitCode = -1;  // -1 when it did not exit (a signal)
    double cpuSeconds = 0;
    long peakKb = 0;
    std::string out;
    std::string err;
};

inline MeasuredRun runCliMeasured(const std::vector<std::string>& args) {
    const std::string cli = std::string(CENOSKOP_BIN_DIR) + "/cenoskop-cli";
    const std::string base = (std::filesystem::temp_directory_path() /
                              ("cenoskop-measured-" + std::to_string(::getpid())))
                                 .string();
    const std::string outFile = base + ".out", errFile = base + ".err";
    // Made before the fork: the child only opens its files and starts the program.
    std::vector<std::string> words = {cli};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (!std::freopen(outFile.c_str(), "w", stdout) ||
            !std::freopen(errFile.c_str(), "w", stderr))
            ::_exit(126);
        ::execv(cli.c_str(), argv.data());
        ::_exit(127);
    }
    MeasuredRun m;
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return m;
    m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    m.peakKb = usage.ru_maxrss;
    for (auto [file, text] : {std::pair{&outFile, &m.out}, std::pair{&errFile, &m.err}}) {
        std::ifstream in(*file, std::ios::binary);
        text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::remove(*file);
    }
    return m;
}

}  // namespace cenoskop::testing
