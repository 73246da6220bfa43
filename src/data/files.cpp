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

#include "errors.h"

namespace cenoskop {
namespace fs = std::filesystem;

namespace {

// ASCII letters only, whatever the process locale (a single-byte locale would also fold
// other bytes).
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The few system calls of reading a file, for this system.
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
long long regularFileSize(int fd) {
    struct _stat64 status {};
    return ::_fstat64(fd, &status) == 0 && (status.st_mode & _S_IFREG) ? status.st_size : 0;
}
#else
int openForReading(const fs::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}
long long readSome(int fd, char* buffer, size_t size) {
    return ::read(fd, buffer, size);
}
void closeFile(int fd) {
    ::close(fd);
}
long long regularFileSize(int fd) {
    struct stat status {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
}
#endif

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
        if (isFolder && !fs::exists(exact, ec)) {
            // Find a folder whose name differs only in ASCII letter case.
            for (const auto& entry : fs::directory_iterator(result, ec)) {
                const std::u8string utf8 = entry.path().filename().u8string();
                const std::string name(utf8.begin(), utf8.end());
                if (name.size() != parts[i].size()) continue;
                bool same = true;
                for (size_t k = 0; k < name.size() && same; ++k) {
                    same = asciiLower(name[k]) == asciiLower(parts[i][k]);
                }
                if (same && entry.is_directory(ec)) {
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
                return EInOutError(3, "Invalid filename");
            return EInOutError(2, "File not found");
        }
        case ENOTDIR:
        case ENAMETOOLONG:
            return EInOutError(3, "Invalid filename");
        case EACCES:
        case EPERM:
        case EISDIR:
        case ELOOP:
            return EInOutError(5, "File access denied");
        default:
            return EInOutError(errnoValue, "I/O error " + std::to_string(errnoValue));
    }
}

std::string readWholeFile(const fs::path& path) {
    const int fd = openForReading(path);
    if (fd < 0) throw inOutError(errno, path);
    // A regular file is read straight into a buffer one byte larger than its size, so that the
    // read that meets its end needs no more room; anything else, or a file that grows meanwhile,
    // gets room in blocks.
    constexpr size_t kBlock = 65536;
    std::string data;
    if (const long long size = regularFileSize(fd); size > 0)
        data.resize(static_cast<size_t>(size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == data.size()) data.resize(data.size() + kBlock);
        const long long n = readSome(fd, data.data() + filled, data.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            closeFile(fd);
            throw inOutError(err, path);
        }
        filled += static_cast<size_t>(n);
    }
    closeFile(fd);
    data.resize(filled);
    return data;
}

}  // namespace cenoskop
