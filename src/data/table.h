// A read-only table of text cells indexed [row][column] from 0, as loaded from one data file.
// The deciphered text of the whole file sits in one buffer; each cell is a view into it.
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
        const uint32_t first = rowFirstField_[row];
        const uint32_t index = first + static_cast<uint32_t>(column);
        if (index >= rowFirstField_[row + 1]) return {};
        return std::string_view(text_.data() + fields_[index].offset, fields_[index].length);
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

private:
    struct Field {
        uint32_t offset;
        uint32_t length;
    };
    std::string text_;
    std::vector<Field> fields_;
    std::vector<uint32_t> rowFirstField_{0};
};

}  // namespace cenoskop
