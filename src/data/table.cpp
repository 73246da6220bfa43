#include "table.h"

#include <bit>
#include <cstring>

namespace cenoskop {

// appendLine reads eight bytes at a time and takes the lowest byte of a word as the first.
static_assert(std::endian::native == std::endian::little, "the field scan expects little-endian");

void Table::reserve(size_t rows, size_t columns, size_t textBytes) {
    text_.reserve(textBytes);
    fields_.reserve(rows * columns);
    rowFirstField_.reserve(rows + 1);
}

void Table::appendLine(std::string_view plain) {
    const size_t lastHash = plain.rfind('#');
    if (lastHash != std::string_view::npos) {
        const auto base = static_cast<uint32_t>(text_.size());
        text_.append(plain.data(), lastHash);
        const char* const begin = plain.data();
        const char* const end = begin + lastHash + 1;
        const char* start = begin;
        const auto fieldEndsAt = [&](const char* hash) {
            fields_.push_back(
                {base + static_cast<uint32_t>(start - begin), static_cast<uint32_t>(hash - start)});
            start = hash + 1;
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
