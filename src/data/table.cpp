#include "table.h"

#include <bit>
#include <cstring>

namespace cenoskop {

// addRow reads eight bytes at a time and takes the lowest byte of a word as the first.
static_assert(std::endian::native == std::endian::little, "the field scan expects little-endian");

void Table::reserve(size_t rows, size_t columns, size_t textBytes) {
    text_.reserve(textBytes);
    fieldEnds_.reserve(rows * columns);
    rowStart_.reserve(rows);
    rowFirstField_.reserve(rows + 1);
}

void Table::appendLine(std::string_view plain) {
    const auto base = static_cast<uint32_t>(text_.size());
    const size_t lastHash = plain.rfind('#');
    if (lastHash != std::string_view::npos) text_.append(plain.data(), lastHash);
    addRow(plain.data(), lastHash, base);
}

void Table::appendLineAt(size_t offset, size_t length) {
    const size_t lastHash = std::string_view(text_).substr(offset, length).rfind('#');
    addRow(text_.data() + offset, lastHash, static_cast<uint32_t>(offset));
}

void Table::addRow(const char* begin, size_t lastHash, uint32_t base) {
    rowStart_.push_back(base);
    if (lastHash != std::string_view::npos) {
        const char* const end = begin + lastHash + 1;
        const auto fieldEndsAt = [&](const char* hash) {
            fieldEnds_.push_back(base + static_cast<uint32_t>(hash - begin));
        };
        // Fields are a few bytes long, so the "#" are found eight bytes at a time: XOR with
        // "########" turns each "#" into a zero byte, and the mask below has the top bit of
        // exactly those bytes set (the low seven bits are added apart, so no carry crosses a
        // byte). The bits are taken lowest first, which is file order on this little-endian
        // machine. The last few bytes are tested one by one.
        constexpr uint64_t kHashes = 0x2323232323232323ULL;
        constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
        const char* p = begin;
        for (; end - p >= 8; p += 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            const uint64_t x = word ^ kHashes;
            uint64_t zeros = ~(((x & kLow7) + kLow7) | x | kLow7);
            for (; zeros != 0; zeros &= zeros - 1) fieldEndsAt(p + std::countr_zero(zeros) / 8);
        }
        for (; p != end; ++p) {
            if (*p == '#') fieldEndsAt(p);
        }
    }
    rowFirstField_.push_back(static_cast<uint32_t>(fieldEnds_.size()));
}

void Table::appendRow(const std::vector<std::string_view>& fields) {
    rowStart_.push_back(static_cast<uint32_t>(text_.size()));
    for (size_t k = 0; k < fields.size(); ++k) {
        // The byte between two fields, as "#" ends a field of a line.
        if (k > 0) text_ += '#';
        text_.append(fields[k]);
        fieldEnds_.push_back(static_cast<uint32_t>(text_.size()));
    }
    rowFirstField_.push_back(static_cast<uint32_t>(fieldEnds_.size()));
}

}  // namespace cenoskop
