// Text records packed as the packer packs them (UTF-8 to cp1251, enciphered, CR LF), then loaded
// by the loaders and unpacked again: what is packed loads back equal, and unpacks to the text.
// A text the packer refuses (not UTF-8, a character cp1251 lacks, a record its text or data
// line cannot carry) is left alone, as the packer writes nothing for it.
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "data/data_store.h"
#include "data/record_text.h"
#include "fuzz_targets.h"

namespace cenoskop::fuzz {
namespace {

bool packable(std::string_view plain) {
    return recordTextFault(plain).empty();
}

}  // namespace

int PackRoundTrip(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> utf8Lines, plainLines;
    bool refused = false;
    forEachTextLine(text, [&](std::string_view line) {
        const auto plain = fromUtf8(line);
        if (!plain || !packable(*plain)) {
            refused = true;
            return;
        }
        utf8Lines.emplace_back(line);
        plainLines.push_back(*plain);
    });
    if (refused) return 0;

    std::string packed;
    for (const auto& plain : plainLines) packed += CryptString(plain) + "\r\n";

    // Loaded: one row per record, the fields of the record.
    // Any table takes the records; the make table reserves the least room per run.
    const Table loaded = parseDataFile(packed, kMarkaShape);
    Table expected;
    for (const auto& plain : plainLines) expected.appendLine(plain);
    require(loaded.rowCount() == expected.rowCount(), "one row per packed record");
    for (int r = 0; r < loaded.rowCount(); ++r) {
        require(loaded.fieldCount(r) == expected.fieldCount(r), "fields of a packed record");
        for (int c = 0; c < loaded.fieldCount(r); ++c) {
            require(loaded.cell(r, c) == expected.cell(r, c), "cell of a packed record");
        }
    }

    // Unpacked: the very text that was packed.
    size_t n = 0;
    std::string plain;
    forEachStoredLine(packed, [&](std::string_view stored) {
        require(n < utf8Lines.size(), "no extra line");
        UnCryptString(std::string(stored), plain);
        require(plain == plainLines[n], "deciphers to the packed record");
        require(toUtf8(plain) == utf8Lines[n], "unpacks to the packed text");
        ++n;
    });
    require(n == utf8Lines.size(), "every line comes back");
    return 0;
}

}  // namespace cenoskop::fuzz
