#include "file_writes.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

namespace {

// Removes the files ".NAME.new-123" of `folder` that a run killed while writing left behind
// (NAME given: of that file only).
void removeStaleTemporaries(const fs::path& folder, const std::string& name = {}) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::u8string u8 = e.path().filename().u8string();
        const std::string entry(u8.begin(), u8.end());
        const size_t mark = entry.rfind(".new-");
        const bool ours = entry.size() > 1 && entry[0] == '.' && mark != std::string::npos &&
                          mark + 5 < entry.size() &&
                          entry.find_first_not_of("0123456789", mark + 5) == std::string::npos &&
                          (name.empty() || entry.compare(1, mark - 1, name) == 0);
        if (ours && e.is_regular_file(ec)) fs::remove(e.path(), ec);
    }
}

}  // namespace

void replaceFile(const fs::path& target, const std::function<void(const fs::path&)>& write,
                 const std::function<bool(const fs::path&)>& complete) {
    requireReplaceable(target);
    const std::u8string own = target.filename().u8string();
    removeStaleTemporaries(target.parent_path(), std::string(own.begin(), own.end()));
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

namespace {

std::function<void(const std::string&)>& stepHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}
bool& exchangeAvailable() {
    static bool available = true;
    return available;
}
void step(const std::string& name) {
    if (stepHook()) stepHook()(name);
}

std::string utf8Name(const fs::path& p) {
    const std::u8string u8 = p.filename().u8string();
    return std::string(u8.begin(), u8.end());
}

fs::path u8(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

// The hidden names an update of the folder `name` uses beside it.
std::string stagingName(const std::string& name, const char* kind, const std::string& run) {
    return "." + name + ".cenoskop-" + kind + "-" + run;
}

// Flushes a folder's entries (a rename, a new file) to the disc; nothing to do on Windows.
void syncFolder(const fs::path& folder) {
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) failWith(folder, errno);
    const int result = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (result != 0) failWith(folder, err);
#else
    (void)folder;
#endif
}

enum class Swap { Done, Unsupported, Failed };

// Exchanges two folders at once where the system can.
Swap exchangeFolders(const fs::path& a, const fs::path& b, int& err) {
#ifdef __linux__
    if (exchangeAvailable()) {
        if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0) {
            return Swap::Done;
        }
        err = errno;
        if (err != EINVAL && err != ENOSYS && err != ENOTSUP && err != EOPNOTSUPP) {
            return Swap::Failed;
        }
    }
#else
    (void)a;
    (void)b;
    (void)err;
#endif
    return Swap::Unsupported;
}

// Renames a folder to a name that must not exist yet.
int renameToNew(const fs::path& from, const fs::path& to) {
#ifdef __linux__
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
#endif
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) return EEXIST;
    fs::rename(from, to, ec);
    return ec ? ec.value() : 0;
}

class DescriptorSink : public FileSink {
  public:
    DescriptorSink(int fd, fs::path target) : fd_(fd), target_(std::move(target)) {}
    ~DescriptorSink() override {
        if (fd_ >= 0) closeFile(fd_);
    }
    void write(std::string_view bytes) override {
        buffer_.append(bytes);
        if (buffer_.size() >= kFlushAt) flush();
    }
    // Everything written, flushed to the disc and closed.
    void finish(const std::string& name) {
        flush();
        step("sync " + name);
        const int fd = fd_;
        fd_ = -1;
        writeAndClose(fd, {}, target_);
    }

  private:
    static constexpr size_t kFlushAt = size_t{1} << 20;
    void flush() {
        size_t done = 0;
        while (done < buffer_.size()) {
            const long long n = writeSome(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) failWith(target_, n < 0 ? errno : ENOSPC);
            done += static_cast<size_t>(n);
        }
        buffer_.clear();
    }
    int fd_;
    fs::path target_;
    std::string buffer_;
};

// Links (or, where links are not possible, copies) an entry of the old folder into the new.
void carryOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(from, ec);
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, ec);
    } else if (fs::is_directory(status)) {
        fs::create_directory(to, from, ec);
        for (const auto& e : fs::directory_iterator(from, ec)) {
            if (ec) break;
            carryOver(e.path(), to / e.path().filename());
        }
    } else if (fs::is_regular_file(status)) {
        fs::create_hard_link(from, to, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(from, to, ec);
            if (!ec) flushFile(to, from);
        }
    } else {
        fail(from, "cannot be carried over into the new folder, it is neither a file nor a folder");
    }
    if (ec) failWith(from, ec.value());
}

// Finishes or undoes an update of `moved` (a folder, or the first missing folder on the way
// to one) that was interrupted, and removes what it left: see FolderUpdate.
void recoverInterrupted(const fs::path& moved) {
    std::error_code ec;
    const fs::path parent = moved.parent_path();
    const std::string prefix = "." + utf8Name(moved) + ".cenoskop-";
    std::vector<std::string> runs;
    for (const auto& e : fs::directory_iterator(parent, ec)) {
        const std::string name = utf8Name(e.path());
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        for (const char* kind : {"new-", "old-"}) {
            if (rest.rfind(kind, 0) == 0) runs.push_back(rest.substr(4));
        }
    }
    const std::string name = utf8Name(moved);
    for (const std::string& run : runs) {
        const fs::path fresh = parent / u8(stagingName(name, "new", run));
        const fs::path old = parent / u8(stagingName(name, "old", run));
        if (!fs::exists(fs::symlink_status(moved, ec)) && fs::exists(fs::symlink_status(old, ec))) {
            // Stopped between the two renames: the new folder is whole, as the old one stepped
            // aside only once it was; without it the old one goes back.
            const fs::path back = fs::exists(fs::symlink_status(fresh, ec)) ? fresh : old;
            if (const int err = renameToNew(back, moved); err != 0) {
                fail(moved, "cannot be updated: an interrupted update cannot be finished: " +
                                std::string(inOutError(err, moved).what()));
            }
            syncFolder(parent);
        }
        fs::remove_all(fresh, ec);
        fs::remove_all(old, ec);
    }
    // Files an earlier version of this tool wrote beside their targets (".0.dat.new-123").
    if (fs::is_directory(moved, ec)) removeStaleTemporaries(moved);
}

}  // namespace

void FolderUpdate::setStepHook(std::function<void(const std::string&)> hook) {
    stepHook() = std::move(hook);
}

void FolderUpdate::setExchangeAvailable(bool available) {
    exchangeAvailable() = available;
}

FolderUpdate::FolderUpdate(fs::path folder) {
    std::error_code ec;
    folder_ = fs::absolute(folder, ec).lexically_normal();
    if (folder_.filename().empty()) folder_ = folder_.parent_path();
    if (fs::is_symlink(fs::symlink_status(folder_, ec))) folder_ = fs::canonical(folder_, ec);
    // The folder itself, or the first folder missing on the way to it, is what moves into place.
    moved_ = folder_;
    while (!fs::exists(fs::symlink_status(moved_, ec)) &&
           !fs::exists(fs::symlink_status(moved_.parent_path(), ec)) &&
           moved_.parent_path() != moved_) {
        moved_ = moved_.parent_path();
    }
    const fs::path parent = moved_.parent_path();
    const bool isFile = fs::exists(fs::symlink_status(moved_, ec)) && !fs::is_directory(moved_, ec);
    if (isFile || !fs::is_directory(parent, ec)) {
        fail(folder_, std::string("cannot be created: ") + inOutError(ENOTDIR, folder_).what());
    }
    recoverInterrupted(moved_);
    existed_ = moved_ == folder_ && fs::is_directory(folder_, ec);
#ifndef _WIN32
    if (existed_ && ::access(folder_.c_str(), W_OK) != 0) {
        fail(folder_, std::string("cannot be written: ") + inOutError(errno, folder_).what());
    }
#endif

    step("create staging folder");
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        stagingTop_ = parent / u8(stagingName(utf8Name(moved_), "new",
                                              std::to_string(random() % 1000000000)));
        if (fs::create_directory(stagingTop_, ec)) break;
        if (ec && attempt < 100 && fs::exists(stagingTop_)) continue;
        const int err = ec ? ec.value() : EEXIST;
        stagingTop_.clear();
        fail(folder_, std::string("cannot be created: ") + inOutError(err, folder_).what());
    }
    staging_ = stagingTop_ / folder_.lexically_relative(moved_);
    fs::create_directories(staging_, ec);
    if (ec) {
        const int err = ec.value();
        fs::remove_all(stagingTop_, ec);
        stagingTop_.clear();
        fail(folder_, std::string("cannot be created: ") + inOutError(err, folder_).what());
    }
}

FolderUpdate::~FolderUpdate() {
    if (!done_ && !stagingTop_.empty()) {
        std::error_code ec;
        fs::remove_all(stagingTop_, ec);
    }
}

void FolderUpdate::add(const std::string& name, std::string_view bytes) {
    add(name, [&](FileSink& sink) { sink.write(bytes); });
}

void FolderUpdate::add(const std::string& name, const std::function<void(FileSink&)>& write) {
    // The file that is there, whatever the letter case of its name.
    const fs::path target = storedIssuePath(folder_, name);
    const std::u8string relative = target.lexically_relative(folder_).u8string();
    const std::string actual(relative.begin(), relative.end());
    requireReplaceable(target);
    step("write " + actual);
    const int fd = createNew(staging_ / u8(actual));
    if (fd < 0) failWith(target, errno);
    written_.push_back(actual);
    DescriptorSink sink(fd, target);
    write(sink);
    sink.finish(actual);
}

void FolderUpdate::commit() {
    std::error_code ec;
    const bool replacing = existed_;
    if (replacing) {
        // Every other entry of the folder goes along unchanged.
        for (const auto& e : fs::directory_iterator(folder_, ec)) {
            const std::string name = utf8Name(e.path());
            if (std::find(written_.begin(), written_.end(), name) != written_.end()) continue;
            step("link " + name);
            carryOver(e.path(), staging_ / e.path().filename());
        }
        if (ec) failWith(folder_, ec.value());
        fs::permissions(stagingTop_, fs::status(folder_, ec).permissions(), ec);
    }
    step("sync staging folder");
    for (fs::path p = staging_;; p = p.parent_path()) {
        syncFolder(p);
        if (p == stagingTop_ || p == p.parent_path()) break;
    }

    const fs::path parent = moved_.parent_path();
    fs::path old;  // the old folder once it has stepped aside
    if (replacing) {
        step("exchange");
        int err = 0;
        const Swap swap = exchangeFolders(stagingTop_, folder_, err);
        if (swap == Swap::Failed) failWith(folder_, err);
        if (swap == Swap::Done) {
            old = stagingTop_;
        } else {
            const std::string run =
                utf8Name(stagingTop_).substr(utf8Name(stagingTop_).rfind('-') + 1);
            old = parent / u8(stagingName(utf8Name(folder_), "old", run));
            step("move aside");
            fs::rename(folder_, old, ec);
            if (ec) failWith(folder_, ec.value());
            try {
                step("move in");
                if (const int e = renameToNew(stagingTop_, folder_); e != 0) failWith(folder_, e);
            } catch (...) {
                // The old folder goes back.
                fs::rename(old, folder_, ec);
                throw;
            }
        }
    } else {
        step("move in");
        if (const int e = renameToNew(stagingTop_, moved_); e != 0) failWith(folder_, e);
    }
    // The update is complete; the old folder goes (a run that stops before leaves it to the next
    // update to remove), even when the rename cannot be flushed to the disc.
    done_ = true;
    const auto removeOld = [&] {
        if (!old.empty()) fs::remove_all(old, ec);
    };
    try {
        step("sync parent folder");
        syncFolder(parent);
        if (!old.empty()) step("remove old folder");
    } catch (...) {
        removeOld();
        throw;
    }
    removeOld();
}

}  // namespace cenoskop
