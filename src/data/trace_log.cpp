#include "trace_log.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <string>

#include "errors.h"
#include "files.h"

#ifndef CENOSKOP_TRACE_ENABLED
#define CENOSKOP_TRACE_ENABLED 0
#endif

namespace cenoskop {
namespace {
int traceFd = -1;
// Set when the trace file could not be created: every later trace line then fails, as a write
// to a file that is not open does ("I/O error 103"), until the next TraceOpen or TraceClose.
bool traceOpenFailed = false;
}  // namespace

bool TraceEnabled() {
    return CENOSKOP_TRACE_ENABLED != 0;
}

std::filesystem::path TracePath() {
#ifdef _WIN32
    return std::filesystem::path("c:\\cs_log.txt");
#else
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / "cs_log.txt";
#endif
}

void TraceOpen() {
    if (!TraceEnabled()) return;
    TraceClose();
    const auto path = TracePath();
#ifdef _WIN32
    const int fd =
        ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    // Never follow a link planted at the log's place.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
#endif
    if (fd < 0) {
        traceOpenFailed = true;
        throw inOutError(errno, path);
    }
    traceFd = fd;
    TraceLog("TfMain.FormCreate");
}

void TraceLog(std::string_view text) {
    if (!TraceEnabled()) return;
    if (traceFd < 0) {
        if (traceOpenFailed) throw EInOutError(103, "I/O error 103");
        return;
    }
    std::string line(text);
    line += "\r\n";
    size_t done = 0;
    while (done < line.size()) {
#ifdef _WIN32
        const int n =
            ::_write(traceFd, line.data() + done, static_cast<unsigned>(line.size() - done));
#else
        const ssize_t n = ::write(traceFd, line.data() + done, line.size() - done);
#endif
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EInOutError(errno, "I/O error " + std::to_string(errno));
        }
        done += static_cast<size_t>(n);
    }
}

void TraceClose() {
    traceOpenFailed = false;
    if (traceFd >= 0) {
#ifdef _WIN32
        ::_close(traceFd);
#else
        ::close(traceFd);
#endif
        traceFd = -1;
    }
}

}  // namespace cenoskop
