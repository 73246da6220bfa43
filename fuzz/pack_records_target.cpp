// The rule for records that pack and unpack refuse: a plain record (cp1251) passes exactly when
// both of its forms carry it whole, the data-file line (enciphered, CR LF) and the text line
// (UTF-8, LF). Stricter than that are the refusals of a carriage return and of byte 0x1A, plain
// or enciphered, which both forms could carry inside a record but which a text tool takes for
// a line break and the end of a file.
#include <string>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "data/record_text.h"
#include "fuzz_targets.h"

namespace cenoskop::fuzz {
namespace {

// The record as one data-file line, read back and deciphered.
bool dataLineCarries(const std::string& plain) {
    const std::string stored = CryptString(plain) + "\r\n";
    int lines = 0;
    bool same = false;
    try {
        forEachStoredLine(stored, [&](std::string_view line) {
            ++lines;
            std::string back;
            UnCryptString(std::string(line), back);
            same = back == plain;
        });
    } catch (const ECryptError&) {
        return false;  // split, and a piece lacks the tag
    }
    return lines == 1 && same;
}

// The record as one text line, read back and converted.
bool textLineCarries(const std::string& plain) {
    const std::string text = toUtf8(plain) + "\n";
    int lines = 0;
    bool same = false;
    forEachTextLine(text, [&](std::string_view line) {
        ++lines;
        const auto back = fromUtf8(line);
        same = back && *back == plain;
    });
    return lines == 1 && same;
}

}  // namespace

int PackRecords(const uint8_t* data, size_t size) {
    const std::string plain(reinterpret_cast<const char*>(data), size);
    const std::string fault = recordTextFault(plain);
    const bool carried = dataLineCarries(plain) && textLineCarries(plain);
    if (fault.empty()) {
        require(carried, "a record that passes comes back whole from both forms");
        return 0;
    }
    bool textTrap = false;
    for (size_t p = 0; p < size; ++p) {
        const auto byte = static_cast<unsigned char>(plain[p]);
        const auto stored = static_cast<unsigned char>(byte ^ (p % 2 == 0 ? kOddKey : kEvenKey));
        for (const unsigned char b : {byte, stored}) textTrap = textTrap || b == '\r' || b == 0x1A;
    }
    require(!carried || textTrap,
            "a record is refused only when a form breaks it, or for CR or 0x1A");
    // The message names a position inside the record.
    const size_t at = fault.rfind("at position ");
    require(at != std::string::npos, "the refusal names a position");
    const unsigned long position = std::stoul(fault.substr(at + 12));
    require(position >= 1 && position <= size, "the position lies inside the record");
    // Everything before that position passes on its own.
    require(recordTextFault(plain.substr(0, position - 1)).empty(), "the first offending byte");
    return 0;
}

}  // namespace cenoskop::fuzz
