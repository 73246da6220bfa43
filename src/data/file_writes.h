// Writing files all or nothing, for the tools that write (never for the data files,
// which the program only reads). A new file is written in full beside its target, every write
// checked and flushed to the disc, and only then renamed into place, so a failure at any point
// leaves whatever was there before exactly as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "errors.h"

namespace cenoskop {

// A file that cannot be written. The message names it by its path as this system spells it
// (UTF-8 here), not in cp1251 like the data errors.
class FileWriteError : public Exception {
  public:
    using Exception::Exception;
};

// Replaces `target` (or creates it): `write` fills the temporary file it is given, in the same
// folder; `complete`, when given, must accept the result. Raises FileWriteError when the target is
// not a regular file, a write fails or the result is incomplete; the temporary file is then
// removed.
void replaceFile(const std::filesystem::path& target,
                 const std::function<void(const std::filesystem::path& temporary)>& write,
                 const std::function<bool(const std::filesystem::path& temporary)>& complete = {});

// Writes several files into one folder, all of them or none: the folder (and its parents) are
// created when missing, each file is written beside its target first, and the targets are
// replaced only once every file is written. When a replacement fails the ones already made are
// undone and a folder the update created is removed. Raises FileWriteError.
// A PDF file written to its end: its last line is "%%EOF".
bool isWholePdf(const std::filesystem::path& path);

class FolderUpdate {
  public:
    explicit FolderUpdate(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void add(std::string name, std::string bytes) {
        files_.emplace_back(std::move(name), std::move(bytes));
    }
    void commit();

  private:
    std::filesystem::path folder_;
    std::vector<std::pair<std::string, std::string>> files_;
};

}  // namespace cenoskop
