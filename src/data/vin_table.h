// The start-up character table: 9 groups of 9 lines of 9 characters, read from
// "DATA\VINCode.dat" before any window exists. Nothing reads the table afterwards; a file that
// is missing or malformed stops the program at start with a message that names the file.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

inline constexpr int kVinGroups = 9;
inline constexpr int kVinLines = 9;
inline constexpr int kVinPositions = 9;
// Each group is followed by one line that is read and ignored.
inline constexpr int kVinFileLines = kVinGroups * (kVinLines + 1);

class VinCodeTable {
  public:
    // The character at (group, line, position), each counted from 1.
    char at(int group, int line, int position) const {
        return cells_[index(group, line, position)];
    }
    void set(int group, int line, int position, char c) {
        cells_[index(group, line, position)] = c;
    }

  private:
    static size_t index(int group, int line, int position);
    std::array<char, kVinGroups * kVinLines * kVinPositions> cells_{};
};

// The system's own name of the file.
inline constexpr std::string_view kVinCodeFile = "DATA\\VINCode.dat";

// Fills the table from the file's bytes. Lines end at CR LF, LF or CR. The file must hold at
// least 90 lines and each of the 81 lines that give characters at least 9 of them; anything
// else raises Exception naming `shownName` and the fault (line numbers from 1).
VinCodeTable parseVinCodeTable(std::string_view bytes, const std::string& shownName);

// Reads the table from one file, the first 90 lines and no more. Raises Exception (cp1251
// text) naming the file when it cannot be read or is malformed.
VinCodeTable readVinCodeFile(const std::filesystem::path& path);

// What makes a start-up table's file malformed, for a report in any language: the file ends
// after `lines` lines (fewer than 90), or line `line` (from 1) of those the table takes
// characters from holds only `length` of the 9 it needs.
struct VinCodeFault {
    int lines = 0;
    int line = 0;
    size_t length = 0;
};
// The fault of the file, none when the program can start from it. Raises EInOutError when it
// cannot be read.
std::optional<VinCodeFault> vinCodeFileFault(const std::filesystem::path& path);

// Where the file is looked for, in order: beside the program, then in the current directory.
std::vector<std::filesystem::path> vinCodeCandidates(const std::filesystem::path& programFolder,
                                                     const std::filesystem::path& currentFolder);

// Reads the table from the first candidate that exists. Raises Exception (cp1251 text) naming
// the file when none exists, it cannot be read, or it is malformed.
VinCodeTable loadVinCodeTable(const std::vector<std::filesystem::path>& candidates);

}  // namespace cenoskop
