// A read-only table of text cells indexed [row][column] from 0, as loaded from one data file.
// The deciphered text of the whole file sits in one buffer; each cell is a view into it.
//
// A row's fields lie one after the other in the buffer, each followed by one byte that is not
// part of it (the "#" that ended it), so only where each field ends is kept: a field begins one
// byte after the end of the one before, the first field of a row where the row begins. Four
// bytes a field rather than eight keep the largest tables well under half their text again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

class Table {
  public:
    // Row count (the number of lines loaded).
    int rowCount() const { return static_cast<int>(rowFirstField_.size()) - 1; }
    bool empty() const { return rowCount() == 0; }

    // The cell's text; "" for a row or column the table does not have.
    std::string_view cell(int row, int column) const {
        if (row < 0 || row >= rowCount() || column < 0) return {};
        const uint32_t index = rowFirstField_[row] + static_cast<uint32_t>(column);
        if (index >= rowFirstField_[row + 1]) return {};
        const uint32_t start = column == 0 ? rowStart_[row] : fieldEnds_[index - 1] + 1;
        return std::string_view(text_.data() + start, fieldEnds_[index] - start);
    }

    // Number of fields of one row.
    int fieldCount(int row) const {
        if (row < 0 || row >= rowCount()) return 0;
        return static_cast<int>(rowFirstField_[row + 1] - rowFirstField_[row]);
    }

    // Reserves room for about `rows` rows of `columns` fields.
    void reserve(size_t rows, size_t columns, size_t textBytes);

    // Appends one row: the fields of a deciphered line, each ended by "#"; text after the last
    // "#" belongs to no field and is dropped.
    void appendLine(std::string_view plain);

    // Appends one row of the given fields.
    void appendRow(const std::vector<std::string_view>& fields);

    // Loading without a copy: the table takes the bytes of a whole file as its buffer, the
    // loader turns each line into plain text where it lies (through buffer()), and
    // appendLineAt cuts the plain line at [offset, offset + length) into a row there. Bytes
    // outside the fields (line tags, line breaks, text after a line's last "#") are never shown.
    void takeBuffer(std::string bytes) { text_ = std::move(bytes); }
    char* buffer() { return text_.data(); }
    void appendLineAt(size_t offset, size_t length);
    // The same a piece at a time: the loader appends the file's bytes to this buffer (room for
    // them reserved by reserve(), so views never move) and cuts each line as it is complete.
    std::string& loadingBuffer() { return text_; }

  private:
    // Adds a row whose text begins at text_ offset `base`: the fields of the plain text
    // [begin, begin + lastHash], whose last byte is "#", lying in text_ from `base` on.
    void addRow(const char* begin, size_t lastHash, uint32_t base);

    std::string text_;
    std::vector<uint32_t> fieldEnds_;  // text_ offset of the byte after each field
    std::vector<uint32_t> rowStart_;   // text_ offset of each row's first field
    std::vector<uint32_t> rowFirstField_{0};
};

}  // namespace cenoskop
