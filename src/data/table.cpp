#include "table.h"

namespace cenoskop {

void Table::reserve(size_t rows, size_t columns, size_t textBytes) {
    text_.reserve(textBytes);
    fields_.reserve(rows * columns);
    rowFirstField_.reserve(rows + 1);
}

void Table::appendLine(std::string_view plain) {
    const size_t lastHash = plain.rfind('#');
    if (lastHash != std::string_view::npos) {
        const auto base = static_cast<uint32_t>(text_.size());
        text_.append(plain.substr(0, lastHash));
        uint32_t start = 0;
        for (uint32_t i = 0; i <= lastHash; ++i) {
            if (plain[i] == '#') {
                fields_.push_back({base + start, i - start});
                start = i + 1;
            }
        }
    }
    rowFirstField_.push_back(static_cast<uint32_t>(fields_.size()));
}

void Table::appendRow(const std::vector<std::string_view>& fields) {
    for (std::string_view f : fields) {
        fields_.push_back({static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(f.size())});
        text_.append(f);
    }
    rowFirstField_.push_back(static_cast<uint32_t>(fields_.size()));
}

}  // namespace cenoskop
