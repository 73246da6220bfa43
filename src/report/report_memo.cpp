/*
 * Splits a memo's text into stored lines and turns stored lines into printed ones. setText
 * replaces the stored lines with the split result. printedLines then splits each stored line again
 * at CR and drops its LFs, so a line appended whole with breaks inside still prints as several
 * lines.
 */
#include "report_memo.h"

namespace cenoskop {

std::vector<std::string> splitMemoText(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one break; LF CR is two.
        i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    // A break at the very end leaves start at the text's size, so no empty last line is added.
    // Example: "a\n\nb" gives "a", "", "b", and "a\r\n" gives "a" alone.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

void ReportMemo::setText(std::string_view text) {
    lines_ = splitMemoText(text);
}

std::vector<std::string> ReportMemo::printedLines() const {
    std::vector<std::string> printed;
    for (const std::string& line : lines_) {
        std::string current;
        for (const char c : line) {
            if (c == '\n') continue;
            if (c == '\r') {
                printed.push_back(std::move(current));
                current.clear();
                continue;
            }
            current += c;
        }
        printed.push_back(std::move(current));
    }
    return printed;
}

}  // namespace cenoskop
