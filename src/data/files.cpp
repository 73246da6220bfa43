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

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include "cp1251.h"
#include "errors.h"
#include "ui_text.h"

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

// Length of the UTF-8 sequence a lead byte starts (1 for a stray byte).
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (asciiLower(a[k]) != asciiLower(b[k])) return false;
    }
    return true;
}

}  // namespace

std::string pathText(const fs::path& path) {
    const std::u8string u8 = path.u8string();
    return messageText(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

std::string messageText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const size_t n =
            std::min(sequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const auto one = fromUtf8(utf8.substr(i, n));
        if (one && one->size() == 1) {
            out += *one;
            i += n;
        } else {
            out += '?';
            i += one ? n : 1;
        }
    }
    return out;
}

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

namespace {

// The path of `relativeName` under `base`; a name not found as written is matched without
// regard to ASCII letter case. `stored`: every name is looked up in its folder, so that a file
// system which itself ignores letter case still gives the spelling on the disc.
fs::path resolve(const fs::path& base, std::string_view relativeName, bool stored) {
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
        if (stored || !fs::exists(fs::symlink_status(exact, ec))) {
            // Find an entry whose name differs only in ASCII letter case ("0.DAT" copied from
            // a disc): a folder for a folder component, anything else for the file itself. An
            // entry spelled exactly as asked wins.
            fs::path found;
            for (const auto& entry : fs::directory_iterator(result, ec)) {
                const std::u8string utf8 = entry.path().filename().u8string();
                const std::string name(utf8.begin(), utf8.end());
                if (sameIgnoringAsciiCase(name, parts[i]) && entry.is_directory(ec) == isFolder) {
                    if (name == parts[i]) {
                        found.clear();
                        break;
                    }
                    if (found.empty()) found = entry.path();
                }
            }
            if (!found.empty()) exact = found;
        }
        result = exact;
    }
    return result;
}

}  // namespace

fs::path resolveIssuePath(const fs::path& base, std::string_view relativeName) {
    return resolve(base, relativeName, false);
}

fs::path storedIssuePath(const fs::path& base, std::string_view relativeName) {
    return resolve(base, relativeName, true);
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
    done_ = size_;
    return data;
}

size_t ReadOnlyFile::read(char* buffer, size_t capacity) {
    const uint64_t left = size_ - done_;
    const size_t want = static_cast<size_t>(std::min<uint64_t>(capacity, left));
    for (;;) {
        if (want == 0) return 0;
        const long long n = readSome(fd_, buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw inOutError(errno, path_);
        }
        // A file that shrank meanwhile ends at its new end.
        if (n == 0) done_ = size_;
        done_ += static_cast<uint64_t>(n);
        return static_cast<size_t>(n);
    }
}

LineReader::LineReader(ReadOnlyFile& file, bool endMark, std::string_view head)
    : file_(file), endMark_(endMark), head_(head) {}

bool LineReader::fill() {
    if (atEnd_) return false;
    // What was returned already goes, so the buffer holds one line and one piece at most.
    buffer_.erase(0, start_);
    start_ = 0;
    const size_t had = buffer_.size();
    buffer_.resize(had + kPiece);
    const size_t n = file_.read(buffer_.data() + had, kPiece);
    buffer_.resize(had + n);
    if (n == 0) {
        atEnd_ = true;
        return false;
    }
    if (endMark_) {
        const size_t mark = buffer_.find('\x1A', had);
        if (mark != std::string::npos) {
            markSeen_ = true;
            markAt_ = mark;
            atEnd_ = true;
        }
    }
    return true;
}

bool LineReader::next(std::string_view& line) {
    cutShort_ = false;
    // Bytes of the buffer before `scanned` hold no line end.
    size_t scanned = start_;
    for (;;) {
        const size_t stop = markSeen_ ? markAt_ : buffer_.size();
        const size_t end = buffer_.find('\n', scanned);
        if (skipping_) {
            // The rest of a line returned cut short.
            if (end != std::string::npos && end < stop) {
                skipping_ = false;
                start_ = scanned = end + 1;
                ++breaks_;
                continue;
            }
            start_ = scanned = stop;
            if (!fill()) return false;
            scanned = start_;
            continue;
        }
        if (!head_.empty() && (end == std::string::npos || end >= stop) &&
            stop - start_ >= head_.size() &&
            std::string_view(buffer_).substr(start_, head_.size()) != head_) {
            // A bad line, known from its first bytes: what is there of it, and no more.
            line = std::string_view(buffer_).substr(start_, stop - start_);
            start_ = stop;
            skipping_ = true;
            ++lineNumber_;
            return true;
        }
        if (end != std::string::npos && end < stop) {
            line = std::string_view(buffer_).substr(start_, end - start_);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.size() > kLongestLine) {
                line = line.substr(0, kLongestLine);
                cutShort_ = true;
            }
            start_ = end + 1;
            ++lineNumber_;
            ++breaks_;
            return true;
        }
        // Too long already (a carriage return may still stand before its line feed): what the
        // limit keeps, and no more.
        if (stop - start_ > kLongestLine + 1) {
            line = std::string_view(buffer_).substr(start_, kLongestLine);
            start_ = stop;
            skipping_ = true;
            cutShort_ = true;
            ++lineNumber_;
            return true;
        }
        const size_t pending = stop - start_;
        if (!fill()) {
            const size_t last = markSeen_ ? markAt_ : buffer_.size();
            if (start_ >= last) return false;
            // The last line, without a line break after it.
            line = std::string_view(buffer_).substr(start_, last - start_);
            if (line.size() > kLongestLine) {
                line = line.substr(0, kLongestLine);
                cutShort_ = true;
            }
            start_ = last;
            ++lineNumber_;
            return true;
        }
        scanned = start_ + pending;
    }
}

void LineReader::readPastEndMark() {
    std::string_view line;
    while (next(line)) {
    }
    if (pastMarkRead_ || !markSeen_) return;
    pastMarkRead_ = true;
    const auto look = [&](std::string_view bytes) {
        bytesAfterMark_ += bytes.size();
        if (bytes.find_first_not_of("\r\n\x1A") != std::string_view::npos) textAfterMark_ = true;
    };
    look(std::string_view(buffer_).substr(markAt_ + 1));
    std::string piece(kPiece, '\0');
    for (size_t n; (n = file_.read(piece.data(), piece.size())) > 0;) {
        look(std::string_view(piece).substr(0, n));
    }
}

bool LineReader::endMarkHidesText() {
    readPastEndMark();
    return textAfterMark_;
}

uint64_t LineReader::bytesAfterEndMark() {
    readPastEndMark();
    return bytesAfterMark_;
}

std::string readWholeFile(const fs::path& path) {
    return ReadOnlyFile(path).readAll();
}

}  // namespace cenoskop
