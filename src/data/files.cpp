#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <system_error>
#include <vector>

#include "data/ui_text.h"
#include "errors.h"

namespace cenoskop {
namespace fs = std::filesystem;

namespace {

// ASCII letters only, whatever the process locale (a single-byte locale would also fold
// other bytes).
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The few system calls of reading a file, for this system. A file is opened without blocking
// (a FIFO without a writer would otherwise wait for one), and only a regular file is read.
#ifdef _WIN32
int openForReading(const fs::path& path) {
    return ::_wopen(path.c_str(), _O_RDONLY | _O_BINARY);
}
long long readSome(int fd, char* buffer, size_t size) {
    return ::_read(fd, buffer, static_cast<unsigned>(size));
}
void closeFile(int fd) {
    ::_close(fd);
}
// The size of a regular file; -1 for anything else.
long long regularFileSize(int fd) {
    struct _stat64 status {};
    return ::_fstat64(fd, &status) == 0 && (status.st_mode & _S_IFREG) ? status.st_size : -1;
}
#else
int openForReading(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}
long long readSome(int fd, char* buffer, size_t size) {
    return ::read(fd, buffer, size);
}
void closeFile(int fd) {
    ::close(fd);
}
long long regularFileSize(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : -1;
}
#endif

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (asciiLower(a[k]) != asciiLower(b[k])) return false;
    }
    return true;
}

}  // namespace

fs::path programFolder() {
#ifdef _WIN32
    // The executable's own path; the buffer grows until the whole path fits.
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        if (n == 0) return fs::current_path();
        if (n < exe.size()) return fs::path(exe.substr(0, n)).parent_path();
        exe.resize(exe.size() * 2);
    }
#else
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path();
#endif
}

fs::path resolveIssuePath(const fs::path& base, std::string_view relativeName) {
    // Split on either separator.
    std::vector<std::string> parts;
    std::string cur;
    for (char c : relativeName) {
        if (c == '\\' || c == '/') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);

    fs::path result = base;
    for (size_t i = 0; i < parts.size(); ++i) {
        // The names are UTF-8: read as such on every system (a narrow path is the ANSI code page
        // on Windows).
        fs::path exact = result / fs::path(std::u8string(parts[i].begin(), parts[i].end()));
        std::error_code ec;
        const bool isFolder = i + 1 < parts.size();
        if (!fs::exists(fs::symlink_status(exact, ec))) {
            // Find an entry whose name differs only in ASCII letter case ("0.DAT" copied from
            // a disc): a folder for a folder component, anything else for the file itself.
            for (const auto& entry : fs::directory_iterator(result, ec)) {
                const std::u8string utf8 = entry.path().filename().u8string();
                if (sameIgnoringAsciiCase(std::string(utf8.begin(), utf8.end()), parts[i]) &&
                    entry.is_directory(ec) == isFolder) {
                    exact = entry.path();
                    break;
                }
            }
        }
        result = exact;
    }
    return result;
}

EInOutError inOutError(int errnoValue, const fs::path& path) {
    switch (errnoValue) {
        case ENOENT: {
            std::error_code ec;
            if (!fs::is_directory(path.parent_path(), ec))
                return EInOutError(3, uiText("Errors", "Invalid filename"));
            return EInOutError(2, uiText("Errors", "File not found"));
        }
        case ENOTDIR:
        case ENAMETOOLONG:
            return EInOutError(3, uiText("Errors", "Invalid filename"));
        case EACCES:
        case EPERM:
        case EISDIR:
        case ELOOP:
            return EInOutError(5, uiText("Errors", "File access denied"));
        default:
            return EInOutError(errnoValue,
                               uiText("Errors", "I/O error ") + std::to_string(errnoValue));
    }
}

ReadOnlyFile::ReadOnlyFile(const fs::path& path) : path_(path) {
    fd_ = openForReading(path);
    if (fd_ < 0) throw inOutError(errno, path);
    const long long size = regularFileSize(fd_);
    if (size < 0) {
        // A FIFO, a device or a socket: never read, as it may never end.
        closeFile(fd_);
        fd_ = -1;
        throw EInOutError(5, uiText("Errors", "File access denied"));
    }
    size_ = static_cast<uint64_t>(size);
}

ReadOnlyFile::~ReadOnlyFile() {
    if (fd_ >= 0) closeFile(fd_);
}

std::string ReadOnlyFile::readAll() {
    // The size the file had when it was opened, and not a byte more: a file that grows
    // meanwhile is read as it was; one that shrinks, up to its new end.
    std::string data(static_cast<size_t>(size_), '\0');
    size_t filled = 0;
    while (filled < data.size()) {
        const long long n = readSome(fd_, data.data() + filled, data.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            throw inOutError(errno, path_);
        }
        filled += static_cast<size_t>(n);
    }
    data.resize(filled);
    return data;
}

std::string readWholeFile(const fs::path& path) {
    return ReadOnlyFile(path).readAll();
}

}  // namespace cenoskop
