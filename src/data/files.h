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

    // The file's size when it was opened.
    uint64_t size() const { return size_; }
    // Its bytes, never more than size(). Raises EInOutError.
    std::string readAll();

  private:
    std::filesystem::path path_;
    int fd_ = -1;
    uint64_t size_ = 0;
};

// The bytes of a whole file as ReadOnlyFile reads them. Raises EInOutError.
std::string readWholeFile(const std::filesystem::path& path);

}  // namespace cenoskop
