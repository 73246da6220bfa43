// A memo of the report form: its lines as the report generator keeps them, and the lines it
// prints.
//
//   setText  assigns a whole text: it splits into lines at CR LF, at a lone CR and at a lone LF,
//            so LF CR ends two lines;
//   add      appends one line as it is, line breaks inside it included;
//   printedLines  what the memo prints: in every line the LFs are dropped and each CR starts a
//            new printed line.
//
// Texts are cp1251 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

class ReportMemo {
  public:
    void setText(std::string_view text);
    void add(std::string line) { lines_.push_back(std::move(line)); }
    void clear() { lines_.clear(); }

    const std::vector<std::string>& lines() const { return lines_; }
    std::vector<std::string> printedLines() const;

    // Font colour as 0xRRGGBB.
    uint32_t color = 0x000000;

  private:
    std::vector<std::string> lines_;
};

// The lines of a whole text: a line ends at CR LF, at a lone CR or at a lone LF. A break at the
// very end starts no further line.
std::vector<std::string> splitMemoText(std::string_view text);

}  // namespace cenoskop
