// Files of the issue: the program folder, the system's relative names ("Data\1.dat") turned
// into paths of this machine, and reading a whole file with the run time's error texts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cenoskop {

// The folder of the running executable (the program folder).
std::filesystem::path programFolder();

// "Data\1.dat" under `base`: backslashes become separators, and a folder or file name that does
// not exist as written is matched without regard to letter case ("DATA" finds "Data", "1.dat"
// finds "1.DAT" copied from a disc).
std::filesystem::path resolveIssuePath(const std::filesystem::path& base,
                                       std::string_view relativeName);

// As resolveIssuePath, each name as its folder stores it even where the file system itself
// ignores letter case (Windows, macOS): "0.dat" gives "0.DAT" when that is the file there. For
// writers, which replace a file under its own name.
std::filesystem::path storedIssuePath(const std::filesystem::path& base,
                                      std::string_view relativeName);

// The path's characters in cp1251 for a message; a character the code page lacks becomes "?".
std::string pathText(const std::filesystem::path& path);

// A UTF-8 text of the system (its words for an error, a file's name) in cp1251 for a message, as
// pathText converts a path: a character the code page lacks, or a byte that is not UTF-8, becomes
// "?".
std::string messageText(std::string_view utf8);

// The run time's input/output error for an errno value met while opening or reading `path`:
// "File not found", "Invalid filename" (its folder is missing), "File access denied",
// or "I/O error N". Returns the exception, does not throw.
class EInOutError;
EInOutError inOutError(int errnoValue, const std::filesystem::path& path);

// A file opened read-only without blocking. Only a regular file is accepted: a FIFO, a device
// or a socket raises "File access denied", as a read of it could wait or go on for ever.
class ReadOnlyFile {
  public:
    // Raises EInOutError.
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The file's size when it was opened.
    uint64_t size() const { return size_; }
    // Its bytes, never more than size(). Raises EInOutError.
    std::string readAll();
    // The next bytes, at most `capacity` of them, into `buffer`; 0 at the end (never past
    // size()). Raises EInOutError.
    size_t read(char* buffer, size_t capacity);

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t done_ = 0;
};

// The lines of a file read a piece at a time, so that memory stays at the longest line and one
// piece whatever the file's size. A line ends at LF or CR LF and a line break at the very end
// starts no further line, as in a data file; with `endMark`, a byte 0x1A ends the file too.
class LineReader {
  public:
    static constexpr size_t kPiece = size_t{1} << 20;
    // The longest line of an issue's file, data or text, without its line break: 64 KiB. The
    // longest real record is a few kilobytes; a longer line is refused where it is read, so
    // that memory stays bounded whatever a file holds.
    static constexpr size_t kLongestLine = size_t{64} << 10;

    // With `head`, a line that does not begin with it is known to be bad from its first bytes:
    // it is returned as far as it was read (at least the length of `head`, at most about a
    // piece) and the rest of it is passed over unkept, so a file of one endless bad line costs
    // no more memory than a good one.
    LineReader(ReadOnlyFile& file, bool endMark, std::string_view head = {});
    // The next line without its break (valid until the next call); false at the end. Raises
    // EInOutError. A line longer than kLongestLine comes cut to that length (cutShort()), and
    // the rest of it is passed over unkept.
    bool next(std::string_view& line);
    // Whether the line last returned was longer than kLongestLine.
    bool cutShort() const { return cutShort_; }
    // The number of the line last returned, from 1.
    int lineNumber() const { return lineNumber_; }
    // After the end: whether a 0x1A ended the file with something other than line breaks after
    // it, and how many bytes follow the 0x1A (the rest of the file is read to count them).
    bool endMarkHidesText();
    uint64_t bytesAfterEndMark();
    // The line the 0x1A stands on, from 1.
    int endMarkLine() const { return breaks_ + 1; }

  private:
    bool fill();
    void readPastEndMark();

    ReadOnlyFile& file_;
    bool endMark_;
    std::string head_;
    bool skipping_ = false;  // passing over the rest of a line returned cut short
    bool cutShort_ = false;
    std::string buffer_;
    size_t start_ = 0;
    bool atEnd_ = false;
    int lineNumber_ = 0;
    int breaks_ = 0;
    // The 0x1A that ended the file, when one did: where in buffer_, and what follows it.
    bool markSeen_ = false;
    size_t markAt_ = 0;
    bool pastMarkRead_ = false;
    bool textAfterMark_ = false;
    uint64_t bytesAfterMark_ = 0;
};

// The bytes of a whole file as ReadOnlyFile reads them. Raises EInOutError.
std::string readWholeFile(const std::filesystem::path& path);

}  // namespace cenoskop
