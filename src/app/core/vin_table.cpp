/*
 * Reads the VIN code table from a text file. vinCodeCandidates lists where the file may be, and
 * loadVinCodeTable reads the first one that exists. parseVinCodeTable splits the bytes with
 * firstLines and fills the table one character per cell. Every failure is thrown as an Exception
 * with a message for the user.
 */
#include "vin_table.h"

#include <system_error>

#include "data/cp1251.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/ui_text.h"
#include "path_text.h"

namespace cenoskop {
namespace fs = std::filesystem;

size_t VinCodeTable::index(int group, int line, int position) {
    if (group < 1 || group > kVinGroups || line < 1 || line > kVinLines || position < 1 ||
        position > kVinPositions) {
        throw Exception("VinCodeTable: index out of range");
    }
    return static_cast<size_t>(((group - 1) * kVinLines + (line - 1)) * kVinPositions +
                               (position - 1));
}

namespace {

// The first `count` text lines of the bytes (fewer when the file is shorter). A line ends at
// CR LF, LF or CR; a line end at the very end starts no further line.
std::vector<std::string_view> firstLines(std::string_view bytes, size_t count) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // Empty bytes give no lines, and a line end at the very end adds no empty line.
    while (start < bytes.size() && lines.size() < count) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end;
        // A CR together with a following LF counts as one line end. So "a\r\rb" gives "a", "" and
        // "b".
        if (start < bytes.size() && bytes[start] == '\r') {
            ++start;
            if (start < bytes.size() && bytes[start] == '\n') ++start;
        } else if (start < bytes.size()) {
            ++start;
        }
    }
    return lines;
}

}  // namespace

VinCodeTable parseVinCodeTable(std::string_view bytes, const std::string& shownName) {
    const auto lines = firstLines(bytes, kVinFileLines);
    // Lines past the first kVinFileLines are never read.
    if (lines.size() < static_cast<size_t>(kVinFileLines)) {
        throw Exception(uiText("Errors", "Файл ") + shownName +
                        uiText("Errors", " повреждён: в нём меньше ") +
                        std::to_string(kVinFileLines) + uiText("Errors", " строк (") +
                        std::to_string(lines.size()) + ")");
    }
    VinCodeTable table;
    size_t lineIndex = 0;
    for (int group = 1; group <= kVinGroups; ++group) {
        for (int line = 1; line <= kVinLines; ++line, ++lineIndex) {
            const std::string_view text = lines[lineIndex];
            // Characters after the first kVinPositions are ignored.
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
        // Each group's data lines are followed by one line that is never read. Every read
        // therefore falls within the first kVinGroups * (kVinLines + 1) - 1 lines.
        ++lineIndex;  // the group's tenth line
    }
    return table;
}

std::vector<fs::path> vinCodeCandidates(const fs::path& programFolder,
                                        const fs::path& currentFolder) {
    std::vector<fs::path> candidates{resolveIssuePath(programFolder, kVinCodeFile)};
    const fs::path inCurrent = resolveIssuePath(currentFolder, kVinCodeFile);
    std::error_code ec;
    // With an error code, fs::equivalent returns false when either file is missing or can't be
    // compared. The plain path comparison then still keeps the same path from being listed twice.
    if (!fs::equivalent(candidates.front(), inCurrent, ec) && inCurrent != candidates.front()) {
        candidates.push_back(inCurrent);
    }
    return candidates;
}

VinCodeTable loadVinCodeTable(const std::vector<fs::path>& candidates) {
    // Only the first existing candidate is read. A read or parse failure there is thrown instead
    // of moving on to the next candidate.
    for (const auto& path : candidates) {
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        std::string bytes;
        try {
            bytes = readWholeFile(path);
        } catch (const EInOutError& e) {
            throw Exception(uiText("Errors", "Не удаётся прочитать файл ") + pathText(path) + ": " +
                            e.what());
        }
        return parseVinCodeTable(bytes, pathText(path));
    }
    // The message lists every searched path in the given order, separated by commas.
    std::string searched;
    for (const auto& path : candidates) {
        if (!searched.empty()) searched += ", ";
        searched += pathText(path);
    }
    throw Exception(uiText("Errors", "Не найден файл ") + std::string(kVinCodeFile) + " (" +
                    searched + ")");
}

}  // namespace cenoskop
