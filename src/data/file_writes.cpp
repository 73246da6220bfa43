#include "file_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <random>
#include <system_error>

#include "errors.h"
#include "files.h"

namespace cenoskop {
namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
int createNew(const fs::path& p) {
    return ::_wopen(p.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
long long writeSome(int fd, const char* data, size_t size) {
    return ::_write(fd, data, static_cast<unsigned>(size));
}
int flushToDisc(int fd) {
    return ::_commit(fd);
}
int closeFile(int fd) {
    return ::_close(fd);
}
#else
int createNew(const fs::path& p) {
    return ::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
}
long long writeSome(int fd, const char* data, size_t size) {
    return ::write(fd, data, size);
}
int flushToDisc(int fd) {
    return ::fsync(fd);
}
int closeFile(int fd) {
    return ::close(fd);
}
#endif

[[noreturn]] void fail(const fs::path& target, const std::string& why) {
    throw FileWriteError(target.string() + ": " + why);
}
[[noreturn]] void failWith(const fs::path& target, int errnoValue) {
    fail(target, std::string("cannot be written: ") + inOutError(errnoValue, target).what());
}

// A target may be replaced when it is missing, or a regular file that is not read-only. A
// folder, a device or a link in its place is never replaced.
void requireReplaceable(const fs::path& target) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (!fs::exists(status)) return;
    if (!fs::is_regular_file(status)) fail(target, "cannot be replaced, it is not a regular file");
    if ((status.permissions() & (fs::perms::owner_write | fs::perms::group_write |
                                 fs::perms::others_write)) == fs::perms::none) {
        fail(target, "cannot be replaced, it is read-only");
    }
}

// A new empty file beside `target` under a name of its own; its descriptor goes to `fd`.
fs::path createTemporary(const fs::path& target, int& fd) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        const fs::path candidate =
            target.parent_path() /
            ("." + target.filename().string() + ".new-" + std::to_string(random() % 1000000000));
        fd = createNew(candidate);
        if (fd >= 0) return candidate;
        if (errno != EEXIST || attempt == 100) failWith(target, errno);
    }
}

// Every byte written, flushed to the disc and closed, each step checked.
void writeAndClose(int fd, std::string_view bytes, const fs::path& target) {
    size_t done = 0;
    while (done < bytes.size()) {
        const long long n = writeSome(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            closeFile(fd);
            failWith(target, err);
        }
        done += static_cast<size_t>(n);
    }
    if (flushToDisc(fd) != 0) {
        const int err = errno;
        closeFile(fd);
        failWith(target, err);
    }
    if (closeFile(fd) != 0) failWith(target, errno);
}

// Flushes a file another writer has closed.
void flushFile(const fs::path& path, const fs::path& target) {
#ifdef _WIN32
    const int fd = ::_wopen(path.c_str(), _O_RDWR | _O_BINARY);
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    if (fd < 0) failWith(target, errno);
    writeAndClose(fd, {}, target);
}

void removeQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

}  // namespace

void replaceFile(const fs::path& target, const std::function<void(const fs::path&)>& write,
                 const std::function<bool(const fs::path&)>& complete) {
    requireReplaceable(target);
    int fd = -1;
    const fs::path temporary = createTemporary(target, fd);
    try {
        writeAndClose(fd, {}, target);
        write(temporary);
        if (complete && !complete(temporary))
            fail(target, "cannot be written, it came out incomplete");
        flushFile(temporary, target);
        std::error_code ec;
        fs::rename(temporary, target, ec);
        if (ec) failWith(target, ec.value());
    } catch (...) {
        removeQuietly(temporary);
        throw;
    }
}

bool isWholePdf(const fs::path& path) {
    try {
        const std::string bytes = readWholeFile(path);
        const size_t end = bytes.find_last_not_of("\r\n");
        return bytes.rfind("%PDF-", 0) == 0 && end != std::string::npos && end >= 4 &&
               bytes.compare(end - 4, 5, "%%EOF") == 0;
    } catch (const Exception&) {
        return false;
    }
}

void FolderUpdate::commit() {
    // The first folder on the way that is missing: removed again if anything fails.
    fs::path created;
    std::error_code ec;
    for (fs::path p = folder_; !p.empty() && !fs::exists(fs::symlink_status(p, ec));
         p = p.parent_path()) {
        created = p;
        if (p == p.parent_path()) break;
    }
    const auto undoFolder = [&] {
        if (!created.empty()) fs::remove_all(created, ec);
    };
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_)) {
        const int err = ec ? ec.value() : ENOTDIR;
        undoFolder();
        fail(folder_, std::string("cannot be created: ") + inOutError(err, folder_).what());
    }

    std::vector<fs::path> temporaries, backups;
    const auto undoFiles = [&] {
        for (const auto& t : temporaries) removeQuietly(t);
    };
    try {
        for (const auto& [name, bytes] : files_) requireReplaceable(folder_ / name);
        for (const auto& [name, bytes] : files_) {
            int fd = -1;
            temporaries.push_back(createTemporary(folder_ / name, fd));
            writeAndClose(fd, bytes, folder_ / name);
        }
    } catch (...) {
        undoFiles();
        undoFolder();
        throw;
    }

    // Each target that exists steps aside under a name of its own before the new file takes
    // its place, so that a failed step can put back every file already replaced.
    size_t placed = 0;
    const auto undoPlaced = [&] {
        for (size_t i = placed; i-- > 0;) {
            const fs::path target = folder_ / files_[i].first;
            if (!backups[i].empty()) {
                fs::rename(backups[i], target, ec);
            } else {
                fs::remove(target, ec);
            }
        }
    };
    for (; placed < files_.size(); ++placed) {
        const fs::path target = folder_ / files_[placed].first;
        fs::path backup;
        if (fs::exists(fs::symlink_status(target, ec))) {
            int fd = -1;
            backup = createTemporary(target, fd);
            closeFile(fd);
            fs::rename(target, backup, ec);
            if (ec) {
                const int err = ec.value();
                removeQuietly(backup);
                undoPlaced();
                undoFiles();
                failWith(target, err);
            }
        }
        backups.push_back(backup);
        fs::rename(temporaries[placed], target, ec);
        if (ec) {
            const int err = ec.value();
            ++placed;  // its backup goes back too
            undoPlaced();
            undoFiles();
            failWith(target, err);
        }
    }
    for (const auto& b : backups) {
        if (!b.empty()) removeQuietly(b);
    }
}

}  // namespace cenoskop
