/*
 * Builds the VIN code table from a text file. VinLines keeps the first nine characters of each of
 * the first 90 lines as bytes arrive, from a whole buffer or from 64 KiB reads. table() then fills
 * each group's lines position by position and skips every group's last line. vinCodeCandidates
 * lists the program folder's file and, when it is a different file, the current folder's.
 * loadVinCodeTable reads the first candidate that exists and raises an Exception naming the path
 * when the file is unreadable, too short, or found nowhere.
 */
#include "vin_table.h"

#include <algorithm>
#include <system_error>

#include "cp1251.h"
#include "errors.h"
#include "files.h"
#include "path_text.h"
#include "ui_text.h"

namespace cenoskop {
namespace fs = std::filesystem;

// Gives the flat offset of a 1-based (group, line, position), with position varying fastest. Any
// coordinate outside its range throws instead of landing in a neighbouring cell.
size_t VinCodeTable::index(int group, int line, int position) {
    if (group < 1 || group > kVinGroups || line < 1 || line > kVinLines || position < 1 ||
        position > kVinPositions) {
        throw Exception("VinCodeTable: index out of range");
    }
    return static_cast<size_t>(((group - 1) * kVinLines + (line - 1)) * kVinPositions +
                               (position - 1));
}

namespace {

// The first nine characters of each of the first 90 lines, taken as the bytes arrive: a line
// ends at CR LF, LF or CR, and a line end at the very end starts no further line. Nothing more
// of a line is kept, so a file of any size costs one piece of memory, and reading stops once
// the 90 lines are there.
class VinLines {
  public:
    // This becomes true once kVinFileLines lines have ended. feed and readVinLines both stop at
    // that point.
    bool complete() const { return lines_.size() == static_cast<size_t>(kVinFileLines); }

    void feed(std::string_view bytes) {
        size_t at = 0;
        while (at < bytes.size() && !complete()) {
            // A CR at the end of the previous piece and an LF at the start of this one form a
            // single CR LF break, not two lines.
            if (afterCr_) {
                afterCr_ = false;
                if (bytes[at] == '\n') {
                    ++at;
                    continue;
                }
            }
            // With no break in the piece, end is npos and the substring runs to the piece's end.
            // The partial line then waits in current_ for the next piece.
            const size_t end = bytes.find_first_of("\r\n", at);
            const std::string_view text = bytes.substr(at, end - at);
            // At most kVinPositions bytes of a line are kept. Once current_ is full the length
            // taken is 0, and the rest of the line is dropped.
            current_.append(
                text.substr(0, kVinPositions - std::min(current_.size(), size_t{kVinPositions})));
            // Records that the line has text, so finish() counts a last unterminated line but not
            // an empty tail after the final break.
            inLine_ = inLine_ || !text.empty();
            if (end == std::string_view::npos) return;
            afterCr_ = bytes[end] == '\r';
            endLine();
            at = end + 1;
        }
    }
    // The end of the file: a last line without a line end counts.
    void finish() {
        // A file ending in "abc" without a break gains that line. A file ending in "\n" gains
        // none.
        if (inLine_ && !complete()) endLine();
    }

    std::optional<VinCodeFault> fault() const {
        // When there are too few lines, only the count is reported, and no line number is given.
        if (!complete()) return VinCodeFault{.lines = static_cast<int>(lines_.size())};
        for (size_t k = 0; k < lines_.size(); ++k) {
            // The tenth line of each group gives nothing.
            if ((k + 1) % (kVinLines + 1) == 0) continue;
            // Any other line shorter than kVinPositions is reported with its number from 1 and its
            // kept length.
            if (lines_[k].size() < static_cast<size_t>(kVinPositions)) {
                return VinCodeFault{.lines = static_cast<int>(lines_.size()),
                                    .line = static_cast<int>(k + 1),
                                    .length = lines_[k].size()};
            }
        }
        return std::nullopt;
    }

    VinCodeTable table(const std::string& shownName) const {
        if (!complete()) {
            throw Exception(uiText("Errors", "Файл ") + shownName +
                            uiText("Errors", " повреждён: в нём меньше ") +
                            std::to_string(kVinFileLines) + uiText("Errors", " строк (") +
                            std::to_string(lines_.size()) + ")");
        }
        VinCodeTable table;
        size_t lineIndex = 0;
        for (int group = 1; group <= kVinGroups; ++group) {
            // lineIndex counts file lines from 0. It advances with each line and once more after
            // each group, to pass that group's extra line.
            for (int line = 1; line <= kVinLines; ++line, ++lineIndex) {
                const std::string& text = lines_[lineIndex];
                if (text.size() < static_cast<size_t>(kVinPositions)) {
                    throw Exception(uiText("Errors", "Файл ") + shownName +
                                    uiText("Errors", " повреждён: в строке ") +
                                    std::to_string(lineIndex + 1) +
                                    uiText("Errors", " меньше 9 символов"));
                }
                for (int position = 1; position <= kVinPositions; ++position) {
                    table.set(group, line, position, text[static_cast<size_t>(position - 1)]);
                }
            }
            ++lineIndex;  // the group's tenth line
        }
        return table;
    }

  private:
    void endLine() {
        // current_ is cleared after the move because a moved-from string's contents are
        // unspecified.
        lines_.push_back(std::move(current_));
        current_.clear();
        inLine_ = false;
    }
    std::vector<std::string> lines_;
    std::string current_;
    bool inLine_ = false;
    bool afterCr_ = false;
};

}  // namespace

// Reads whole contents in memory the same way as the file reader. finish() makes a last line
// without a break count.
VinCodeTable parseVinCodeTable(std::string_view bytes, const std::string& shownName) {
    VinLines lines;
    lines.feed(bytes);
    lines.finish();
    return lines.table(shownName);
}

namespace {

// The first 90 lines of a file, a piece at a time. Raises EInOutError.
VinLines readVinLines(const fs::path& path) {
    VinLines lines;
    ReadOnlyFile file(path);
    std::string piece(size_t{1} << 16, '\0');
    // Reading ends when read returns 0 at end of file, or when all lines are complete, whichever
    // comes first.
    for (size_t n; !lines.complete() && (n = file.read(piece.data(), piece.size())) > 0;) {
        lines.feed(std::string_view(piece).substr(0, n));
    }
    lines.finish();
    return lines;
}

}  // namespace

std::optional<VinCodeFault> vinCodeFileFault(const fs::path& path) {
    return readVinLines(path).fault();
}

VinCodeTable readVinCodeFile(const fs::path& path) {
    // Only read errors are wrapped with the path. Exceptions raised by table() for short files
    // pass through unchanged.
    const auto unreadable = [&](const char* why) {
        return Exception(uiText("Errors", "Не удаётся прочитать файл ") + pathText(path) + ": " +
                         why);
    };
    std::optional<VinLines> lines;
    try {
        lines = readVinLines(path);
    } catch (const EInOutError& e) {
        throw unreadable(e.what());
    }
    return lines->table(pathText(path));
}

std::vector<fs::path> vinCodeCandidates(const fs::path& programFolder,
                                        const fs::path& currentFolder) {
    std::vector<fs::path> candidates{resolveIssuePath(programFolder, kVinCodeFile)};
    const fs::path inCurrent = resolveIssuePath(currentFolder, kVinCodeFile);
    std::error_code ec;
    // On error, such as a missing path, equivalent returns false, and the textual comparison then
    // decides. Two spellings of one existing file are kept only once.
    if (!fs::equivalent(candidates.front(), inCurrent, ec) && inCurrent != candidates.front()) {
        candidates.push_back(inCurrent);
    }
    return candidates;
}

VinCodeTable loadVinCodeTable(const std::vector<fs::path>& candidates) {
    for (const auto& path : candidates) {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        // A file that is there but cannot be looked at (its folder unreadable) is not missing.
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
            throw Exception(uiText("Errors", "Не удаётся прочитать файл ") + pathText(path) + ": " +
                            inOutError(ec.value(), path).what());
        }
        // Missing paths are passed over. The first existing one is read, and an error from it ends
        // the search instead of trying the next candidate.
        if (!fs::exists(status)) continue;
        return readVinCodeFile(path);
    }
    // No candidate exists, so the message lists every searched path, separated by commas.
    std::string searched;
    for (const auto& path : candidates) {
        if (!searched.empty()) searched += ", ";
        searched += pathText(path);
    }
    throw Exception(uiText("Errors", "Не найден файл ") + std::string(kVinCodeFile) + " (" +
                    searched + ")");
}

}  // namespace cenoskop
