#include "files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <system_error>
#include <vector>

#include "errors.h"

namespace cenoskop {
namespace fs = std::filesystem;

fs::path programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path();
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
        fs::path exact = result / parts[i];
        std::error_code ec;
        const bool isFolder = i + 1 < parts.size();
        if (isFolder && !fs::exists(exact, ec)) {
            // Find a folder whose name differs only in ASCII letter case.
            for (const auto& entry : fs::directory_iterator(result, ec)) {
                const std::string name = entry.path().filename().string();
                if (name.size() != parts[i].size()) continue;
                bool same = true;
                for (size_t k = 0; k < name.size() && same; ++k) {
                    same = std::tolower(static_cast<unsigned char>(name[k])) ==
                           std::tolower(static_cast<unsigned char>(parts[i][k]));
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
            if (!fs::is_directory(path.parent_path(), ec)) return EInOutError(3, "Invalid filename");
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw inOutError(errno, path);
    std::string data;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            throw inOutError(err, path);
        }
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return data;
}

}  // namespace cenoskop
