// Writing files all or nothing, for the tools that write (never for the data files,
// which the program only reads). A new file is written in full beside its target, every write
// checked and flushed to the disc, and only then renamed into place, so a failure at any point
// leaves whatever was there before exactly as it was.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "errors.h"

namespace cenoskop {

// A file that cannot be written: "PATH: WHY" in cp1251, like every other message.
class FileWriteError : public Exception {
  public:
    using Exception::Exception;
    // The path and the reason, in UTF-8 as the system spells them (writeErrorText, a folder's
    // name), converted to cp1251 here.
    FileWriteError(const std::filesystem::path& target, std::string_view utf8Why);
};

// Why writing `path` failed with the system's error `errnoValue`, in words a person can act on
// (UTF-8): "the disc is full", "a loop of symbolic links", what is busy; other errors as the
// run time's texts ("File access denied", "I/O error 5").
std::string writeErrorText(int errnoValue, const std::filesystem::path& path = {});

// Replaces `target` (or creates it): `write` fills the temporary file it is given, in the same
// folder; `complete`, when given, must accept the result. Raises FileWriteError when the target is
// not a regular file, a write fails or the result is incomplete; the temporary file is then
// removed.
void replaceFile(const std::filesystem::path& target,
                 const std::function<void(const std::filesystem::path& temporary)>& write,
                 const std::function<bool(const std::filesystem::path& temporary)>& complete = {});

// A PDF file written to its end: its last line is "%%EOF".
bool isWholePdf(const std::filesystem::path& path);

// Where a new file's bytes go, written through a buffer, every write checked.
class FileSink {
  public:
    virtual ~FileSink() = default;
    virtual void write(std::string_view bytes) = 0;
};

// Replaces files of one folder all at once, even when the process dies on the way: the folder
// is at every moment either wholly as it was or wholly updated.
//
// The new state of the folder is built beside it, in a hidden staging folder of the same parent
// (".NAME.cenoskop-new-N"): the new files are written there, each flushed to the disc, and
// every other entry of the folder is linked in. Then the two folders change places at once
// (Linux renameat2 with RENAME_EXCHANGE), and the old one, now under the staging name, is
// removed. A folder that does not exist yet comes into being by one rename of its staging
// folder. Where the exchange is not available (Windows, a file system without it) the folder
// steps aside under ".NAME.cenoskop-old-N" and the staging folder is renamed into its place:
// for the moment between the two renames the folder is missing, never mixed.
//
// An update holds an exclusive lock for its whole course, recovery included (a hidden lock file
// ".NAME.cenoskop-lock" beside the folder, removed at the end): a second update of the same
// folder waits for it up to kLockWaitSeconds and then refuses, naming the run that holds it.
// The program, which opens each data file once, reads either folder whole.
//
// Each update first finishes or undoes one that was interrupted: with the folder missing and a
// staging folder beside its old version it finishes the move; otherwise it removes what was
// left behind (the hidden folders above, and the ".N.dat.new-…" files of earlier versions of
// this tool). Raises FileWriteError; an update not committed leaves nothing behind.
class FolderUpdate {
  public:
    explicit FolderUpdate(std::filesystem::path folder);
    ~FolderUpdate();
    FolderUpdate(const FolderUpdate&) = delete;
    FolderUpdate& operator=(const FolderUpdate&) = delete;

    // Writes the folder's new file `name` at once. An existing file whose name differs only in
    // the letter case of ASCII letters ("0.DAT") is the one replaced, under its own name. A
    // folder, link, device or read-only file in its place is refused.
    void add(const std::string& name, std::string_view bytes);
    void add(const std::string& name, const std::function<void(FileSink&)>& write);
    // The new folder as it will be once committed, every other entry of the old one linked in:
    // for a last look at the whole before commit(). No file is added after it.
    const std::filesystem::path& stage();
    void commit();

    // For tests: called with the name of each step of an update before it is taken ("write
    // 0.dat", "exchange" …); a hook that throws fails that step, one that ends the process
    // kills it there. An empty hook removes it.
    static void setStepHook(std::function<void(const std::string& step)> hook);
    // For tests: take the way without the exchange, as on Windows.
    static void setExchangeAvailable(bool available);

    // How long an update waits for another one of the same folder to end before it refuses.
    static constexpr int kLockWaitSeconds = 20;
    // For tests: wait this long instead.
    static void setLockWait(std::chrono::milliseconds wait);

  private:
    std::filesystem::path folder_;      // the folder updated (absolute)
    std::filesystem::path stagingTop_;  // the hidden folder that becomes the first missing one
    std::filesystem::path moved_;       // what the rename moves into place (folder_ or higher)
    std::filesystem::path staging_;     // the new folder's contents, inside stagingTop_
    std::vector<std::string> written_;  // names in staging_
    bool existed_ = false;              // the folder was there before the update
    std::shared_ptr<void> lock_;        // held from the start to the end of the update
    std::filesystem::path lockedFor_;   // the folder whose update the lock is for
    bool staged_ = false;
    bool done_ = false;
};

}  // namespace cenoskop
