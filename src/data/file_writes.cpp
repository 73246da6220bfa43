#include "file_writes.h"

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
#include <sys/file.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

#include "cp1251.h"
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

// A hidden name is the visible one with at most 24 bytes around it; beyond this length the
// visible name is replaced by its digest.
constexpr size_t kLongestNameInHiddenOne = 200;

// 16 hexadecimal digits standing for a name (FNV-1a, 64 bits): the same name always gives the
// same digits, so a later run finds what an earlier one left.
std::string nameDigest(const std::string& name) {
    uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int k = 15; k >= 0; --k, hash >>= 4) text[static_cast<size_t>(k)] = digits[hash & 15];
    return text;
}

// ".NAME.new-" before the counter of a temporary file beside NAME (".cenoskop-DIGEST.new-" for a
// long name).
std::string temporaryBase(const std::string& name) {
    if (name.size() <= kLongestNameInHiddenOne) return "." + name + ".new-";
    return ".cenoskop-" + nameDigest(name) + ".new-";
}

[[noreturn]] void fail(const fs::path& target, const std::string& why) {
    throw FileWriteError(target, why);
}
[[noreturn]] void failWith(const fs::path& target, int errnoValue) {
    fail(target, "cannot be written: " + writeErrorText(errnoValue, target));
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
        const std::u8string own = target.filename().u8string();
        const std::string base = temporaryBase(std::string(own.begin(), own.end()));
        const std::string name = base + std::to_string(random() % 1000000000);
        const fs::path candidate =
            target.parent_path() / fs::path(std::u8string(name.begin(), name.end()));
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

FileWriteError::FileWriteError(const fs::path& target, std::string_view utf8Why)
    : Exception(pathText(target) + ": " + messageText(utf8Why)) {}

std::string writeErrorText(int errnoValue, const fs::path& path) {
    switch (errnoValue) {
        case ENOSPC:
            return "the disc is full";
#ifdef EDQUOT
        case EDQUOT:
            return "the disc quota is used up";
#endif
        case EBUSY:
            return "it is busy: in use by the system or another program (a mount point cannot "
                   "be moved)";
        case ELOOP:
            return "a loop of symbolic links";
        case EROFS:
            return "the file system is read-only";
        case ENAMETOOLONG:
            return "the name is too long";
        case EBADF:
            return "it is closed";
        default:
            return toUtf8(inOutError(errnoValue, path).what());
    }
}

namespace {

// Removes the files ".NAME.new-123" (".cenoskop-DIGEST.new-123" for a long name) of `folder` that
// a run killed while writing left behind (NAME given: of that file only).
void removeStaleTemporaries(const fs::path& folder, const std::string& name = {}) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::u8string u8 = e.path().filename().u8string();
        const std::string entry(u8.begin(), u8.end());
        const size_t mark = entry.rfind(".new-");
        const bool ours = entry.size() > 1 && entry[0] == '.' && mark != std::string::npos &&
                          mark + 5 < entry.size() &&
                          entry.find_first_not_of("0123456789", mark + 5) == std::string::npos &&
                          (name.empty() || entry.compare(0, mark + 5, temporaryBase(name)) == 0);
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
std::chrono::milliseconds& lockWait() {
    static std::chrono::milliseconds wait{FolderUpdate::kLockWaitSeconds * 1000};
    return wait;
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

// The beginning of every hidden name an update of the folder `name` uses beside it:
// ".NAME.cenoskop-". A name so long that the hidden one would pass the file systems' 255 bytes
// is replaced by a digest of it, so that every name a folder may have can be updated.
std::string hiddenBase(const std::string& name) {
    if (name.size() <= kLongestNameInHiddenOne) return "." + name + ".cenoskop-";
    return ".cenoskop-" + nameDigest(name) + "-";
}

// The hidden names an update of the folder `name` uses beside it.
std::string stagingName(const std::string& name, const char* kind, const std::string& run) {
    return hiddenBase(name) + kind + "-" + run;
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

// The owner and group of `from` given to `to` as well: a run as root over a user's folder would
// otherwise leave the folder, its sub-folders and its new files to root. Only root may give a
// file away; for anyone else the two are the same already, or the change is refused and the
// update goes on as before.
void keepOwner(const fs::path& to, const fs::path& from) {
#ifndef _WIN32
    struct stat was {
    }, is{};
    if (::lstat(from.c_str(), &was) != 0 || ::lstat(to.c_str(), &is) != 0) return;
    if (was.st_uid == is.st_uid && was.st_gid == is.st_gid) return;
    if (::lchown(to.c_str(), was.st_uid, was.st_gid) != 0) return;
    // A change of owner may clear the set-group-ID bit; the permissions are the old ones again.
    if (S_ISDIR(was.st_mode)) ::chmod(to.c_str(), was.st_mode & 07777);
#else
    (void)to;
    (void)from;
#endif
}

// Links (or, where links are not possible, copies) an entry of the old folder into the new.
void carryOver(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(from, ec);
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, ec);
    } else if (fs::is_directory(status)) {
        fs::create_directory(to, from, ec);
        if (!ec) keepOwner(to, from);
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

// The exclusive lock of an update of one folder, held from its construction to its end: a lock
// file beside the folder (".NAME.cenoskop-lock"), locked with flock (opened without sharing on
// Windows) and removed by its holder at the end. Two runs over one folder, or a run beside
// another's recovery, would otherwise delete each other's hidden folders or read an old folder
// that the other is removing. A run that finds the lock taken tries again for a while and then
// refuses, naming the run that holds it (its process and command, written into the file).
class UpdateLock {
  public:
    UpdateLock(const fs::path& parent, const std::string& name, const fs::path& folder)
        : path_(parent / u8(hiddenBase(name) + "lock")) {
        const auto start = std::chrono::steady_clock::now();
        for (;;) {
            std::string holder;
            if (tryLock(holder)) return;
            if (std::chrono::steady_clock::now() - start >= lockWait()) {
                const long long seconds = (lockWait().count() + 999) / 1000;
                fail(folder, "cannot be updated: another run is updating it" +
                                 (holder.empty() ? std::string() : " (" + holder + ")") +
                                 "; waited " + std::to_string(seconds) +
                                 (seconds == 1 ? " second" : " seconds") + " for it to end");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    ~UpdateLock() {
#ifdef _WIN32
        // Opened to be deleted when closed.
        ::CloseHandle(handle_);
#else
        // Removed while still held: a run waiting on the removed file sees it gone and locks a
        // new one.
        ::unlink(path_.c_str());
        ::close(fd_);
#endif
    }
    UpdateLock(const UpdateLock&) = delete;
    UpdateLock& operator=(const UpdateLock&) = delete;

  private:
    // Who holds the lock: this process and its command.
    static std::string holderText() {
        std::string command;
#ifdef __linux__
        std::ifstream in("/proc/self/cmdline", std::ios::binary);
        std::getline(in, command, '\x01');
        std::replace(command.begin(), command.end(), '\0', ' ');
        while (!command.empty() && command.back() == ' ') command.pop_back();
        if (command.size() > 200) command = command.substr(0, 200) + "…";
#endif
#ifdef _WIN32
        const unsigned long pid = ::GetCurrentProcessId();
#else
        const long pid = static_cast<long>(::getpid());
#endif
        return "process " + std::to_string(pid) + (command.empty() ? "" : ": " + command);
    }

#ifdef _WIN32
    bool tryLock(std::string& holder) {
        handle_ = ::CreateFileW(path_.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (handle_ != INVALID_HANDLE_VALUE) {
            const std::string text = holderText();
            DWORD written = 0;
            ::WriteFile(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
            return true;
        }
        const DWORD err = ::GetLastError();
        if (err != ERROR_SHARING_VIOLATION && err != ERROR_ACCESS_DENIED) {
            failParent(EACCES);
        }
        const HANDLE other = ::CreateFileW(path_.c_str(), GENERIC_READ,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr);
        if (other != INVALID_HANDLE_VALUE) {
            char buffer[512];
            DWORD n = 0;
            if (::ReadFile(other, buffer, sizeof buffer, &n, nullptr)) holder.assign(buffer, n);
            ::CloseHandle(other);
        }
        return false;
    }
    HANDLE handle_ = INVALID_HANDLE_VALUE;
#else
    bool tryLock(std::string& holder) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) failParent(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The file locked must still be the one of that name: its last holder removes it.
            struct stat held {
            }, named{};
            if (::fstat(fd, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
                const std::string text = holderText();
                if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) !=
                                                   static_cast<ssize_t>(text.size())) {
                    // The holder's name is only for a message; the lock holds without it.
                }
                fd_ = fd;
                return true;
            }
            ::close(fd);
            return false;
        }
        const int err = errno;
        if (err != EWOULDBLOCK && err != EINTR) {
            ::close(fd);
            failParent(err);
        }
        char buffer[512];
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
        if (n > 0) holder.assign(buffer, static_cast<size_t>(n));
        ::close(fd);
        return false;
    }
    int fd_ = -1;
#endif

    // The folder that holds the lock file cannot take it: named, as the update cannot be made
    // in it.
    [[noreturn]] void failParent(int err) {
        fail(path_.parent_path(),
             "cannot be written: " + writeErrorText(err, path_) + "; the update needs this folder");
    }

    fs::path path_;
};

// A folder cannot be made in `parent`: the parent is named where it refuses (the user must change
// its rights), the folder itself otherwise.
[[noreturn]] void failIn(const fs::path& parent, const fs::path& folder, int err) {
    if (err == EACCES || err == EPERM || err == EROFS) {
        fail(parent, "cannot be written: " + writeErrorText(err, parent) + "; " + utf8Name(folder) +
                         " cannot be created or updated in it");
    }
    fail(folder, "cannot be created: " + writeErrorText(err, folder));
}

// The old folder is removed at the end of an update: a shell standing in it (cd Data && pack SRC
// .) would be left in a deleted folder. Such a destination is refused.
void refuseCurrentFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (ec) return;
    const fs::path here = fs::weakly_canonical(current, ec);
    const fs::path target = fs::weakly_canonical(folder, ec);
    if (ec) return;
    const fs::path inside = here.lexically_relative(target);
    if (!inside.empty() && *inside.begin() != "..") {
        fail(folder,
             "cannot be updated while it is the current folder or holds it (the old "
             "folder is removed at the end); run the command from another folder");
    }
}

// A folder that cannot move (a mount point) has its files exchanged one by one, all or nothing
// all the same: the new files are copied into a hidden folder inside it
// (".cenoskop-files-N"), flushed, and marked complete by a last file (".cenoskop-complete",
// flushed too); only then is each renamed over its old version. A run cut short before the mark
// leaves the folder as it was, and the next update removes the hidden folder; after the mark
// the next update finishes the renames (until then the folder may hold old and new files).
constexpr const char* kFilesPrefix = ".cenoskop-files-";
constexpr const char* kCompleteMark = ".cenoskop-complete";

// Renames every file of a complete hidden folder into its folder, then removes it.
void moveMarkedFiles(const fs::path& folder, const fs::path& files) {
    std::error_code ec;
    std::vector<fs::path> names;
    for (const auto& e : fs::directory_iterator(files, ec)) {
        if (utf8Name(e.path()) != kCompleteMark) names.push_back(e.path().filename());
    }
    if (ec) failWith(folder, ec.value());
    for (const fs::path& name : names) {
        step("move in " + utf8Name(name));
        fs::rename(files / name, folder / name, ec);
        if (ec) failWith(folder / name, ec.value());
    }
    syncFolder(folder);
    step("remove files folder");
    fs::remove_all(files, ec);
}

void exchangeFilesOneByOne(const fs::path& folder, const fs::path& staging,
                           const std::vector<std::string>& written) {
    static std::mt19937_64 random{std::random_device{}()};
    std::error_code ec;
    fs::path files;
    for (int attempt = 0;; ++attempt) {
        files = folder / u8(kFilesPrefix + std::to_string(random() % 1000000000));
        if (fs::create_directory(files, ec)) break;
        if (ec || attempt == 100) failWith(folder, ec ? ec.value() : EEXIST);
    }
    try {
        for (const std::string& name : written) {
            step("copy " + name);
            const fs::path copy = files / u8(name);
            fs::create_directories(copy.parent_path(), ec);
            fs::copy_file(staging / u8(name), copy, ec);
            if (ec) failWith(folder / u8(name), ec.value());
            keepOwner(copy, staging / u8(name));
            flushFile(copy, folder / u8(name));
        }
        syncFolder(files);
        step("mark complete");
        int fd = -1;
        fd = createNew(files / kCompleteMark);
        if (fd < 0) failWith(folder, errno);
        writeAndClose(fd, {}, folder);
        syncFolder(files);
    } catch (...) {
        fs::remove_all(files, ec);
        throw;
    }
    moveMarkedFiles(folder, files);
}

// Finishes or undoes an update of `moved` (a folder, or the first missing folder on the way
// to one) that was interrupted, and removes what it left: see FolderUpdate.
void recoverInterrupted(const fs::path& moved) {
    std::error_code ec;
    const fs::path parent = moved.parent_path();
    const std::string prefix = hiddenBase(utf8Name(moved));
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
                                writeErrorText(err, moved));
            }
            syncFolder(parent);
        }
        fs::remove_all(fresh, ec);
        fs::remove_all(old, ec);
    }
    // Files an earlier version of this tool wrote beside their targets (".0.dat.new-123").
    if (fs::is_directory(moved, ec)) removeStaleTemporaries(moved);
    // The files of a folder that could not move: finished when marked complete, else removed.
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(moved, ec)) {
        if (utf8Name(e.path()).starts_with(kFilesPrefix) && e.is_directory(ec)) {
            files.push_back(e.path());
        }
    }
    for (const fs::path& f : files) {
        if (fs::exists(f / kCompleteMark, ec)) {
            moveMarkedFiles(moved, f);
        } else {
            fs::remove_all(f, ec);
        }
    }
}

}  // namespace

void FolderUpdate::setStepHook(std::function<void(const std::string&)> hook) {
    stepHook() = std::move(hook);
}

void FolderUpdate::setExchangeAvailable(bool available) {
    exchangeAvailable() = available;
}

void FolderUpdate::setLockWait(std::chrono::milliseconds wait) {
    lockWait() = wait;
}

FolderUpdate::FolderUpdate(fs::path folder) {
    std::error_code ec;
    folder_ = fs::absolute(folder, ec).lexically_normal();
    if (folder_.filename().empty()) folder_ = folder_.parent_path();
    if (fs::is_symlink(fs::symlink_status(folder_, ec))) {
        const fs::path target = fs::canonical(folder_, ec);
        // A link to itself, or a chain of links that never ends.
        if (ec) fail(folder_, "cannot be updated: " + writeErrorText(ec.value(), folder_));
        folder_ = target;
    }
    refuseCurrentFolder(folder_);
    // The folder itself, or the first folder missing on the way to it, is what moves into place.
    // It is found again once the lock is held, as another run may have created it meanwhile.
    for (int attempt = 0;; ++attempt) {
        moved_ = folder_;
        while (!fs::exists(fs::symlink_status(moved_, ec)) &&
               !fs::exists(fs::symlink_status(moved_.parent_path(), ec)) &&
               moved_.parent_path() != moved_) {
            moved_ = moved_.parent_path();
        }
        const fs::path parent = moved_.parent_path();
        const bool isFile =
            fs::exists(fs::symlink_status(moved_, ec)) && !fs::is_directory(moved_, ec);
        if (isFile || !fs::is_directory(parent, ec)) {
            fail(folder_, "cannot be created: " + writeErrorText(ENOTDIR, folder_));
        }
        if (lock_ && lockedFor_ == moved_) break;
        lock_.reset();
        lock_ = std::make_shared<UpdateLock>(parent, utf8Name(moved_), folder_);
        lockedFor_ = moved_;
        if (attempt == 10) break;
    }
    const fs::path parent = moved_.parent_path();
    recoverInterrupted(moved_);
    existed_ = moved_ == folder_ && fs::is_directory(folder_, ec);
#ifndef _WIN32
    if (existed_ && ::access(folder_.c_str(), W_OK) != 0) {
        fail(folder_, "cannot be written: " + writeErrorText(errno, folder_));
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
        failIn(parent, folder_, err);
    }
    staging_ = stagingTop_ / folder_.lexically_relative(moved_);
    fs::create_directories(staging_, ec);
    if (ec) {
        const int err = ec.value();
        fs::remove_all(stagingTop_, ec);
        stagingTop_.clear();
        failIn(parent, folder_, err);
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
    // A file replaced keeps its owner; a new one takes the folder's.
    if (existed_) {
        std::error_code ec;
        keepOwner(staging_ / u8(actual),
                  fs::exists(fs::symlink_status(target, ec)) ? target : folder_);
    }
    DescriptorSink sink(fd, target);
    write(sink);
    sink.finish(actual);
}

const fs::path& FolderUpdate::stage() {
    if (staged_) return staging_;
    staged_ = true;
    std::error_code ec;
    if (existed_) {
        // Every other entry of the folder goes along unchanged.
        for (const auto& e : fs::directory_iterator(folder_, ec)) {
            const std::string name = utf8Name(e.path());
            if (std::find(written_.begin(), written_.end(), name) != written_.end()) continue;
            step("link " + name);
            carryOver(e.path(), staging_ / e.path().filename());
        }
        if (ec) failWith(folder_, ec.value());
        keepOwner(stagingTop_, folder_);
        fs::permissions(stagingTop_, fs::status(folder_, ec).permissions(), ec);
    }
    return staging_;
}

void FolderUpdate::commit() {
    std::error_code ec;
    const bool replacing = existed_;
    stage();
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
        if (swap == Swap::Failed && err == EBUSY) {
            // A mount point (a container's volume, a partition of its own) cannot move.
            exchangeFilesOneByOne(folder_, staging_, written_);
            return;
        }
        if (swap == Swap::Failed) failWith(folder_, err);
        if (swap == Swap::Done) {
            old = stagingTop_;
        } else {
            const std::string run =
                utf8Name(stagingTop_).substr(utf8Name(stagingTop_).rfind('-') + 1);
            old = parent / u8(stagingName(utf8Name(folder_), "old", run));
            step("move aside");
            fs::rename(folder_, old, ec);
            if (ec && ec.value() == EBUSY) {
                exchangeFilesOneByOne(folder_, staging_, written_);
                return;
            }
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
    // The next update of the folder may begin.
    lock_.reset();
}

}  // namespace cenoskop
