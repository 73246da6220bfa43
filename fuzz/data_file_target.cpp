// Decipherment and loading of one data file from arbitrary bytes. The loaded table is compared
// with a table worked out here the plain way: the file cut at 0x1A, split at LF, a CR before the
// LF dropped, each line deciphered by the XOR rule and cut at every "#".
#include <string>
#include <vector>

#include "data/crypt.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "fuzz_targets.h"

namespace cenoskop::fuzz {
namespace {

// The first input byte picks one of these six shapes by its value modulo 6; only the one at index
// 0, kMarkaShape, also gets the make-list check.
constexpr TableShape kShapes[] = {kMarkaShape, kModelShape, kCostShape,
                                  kCompShape,  kObShape,    kNCShape};

// Everything from the first 0x1A on is ignored; empty lines between two LFs are kept, but bytes
// after the last LF form a line only when there are some, so "ab\n" gives one line and "ab\ncd"
// two.
std::vector<std::string> storedLines(std::string_view bytes) {
    const size_t eof = bytes.find('\x1A');
    if (eof != std::string_view::npos) bytes = bytes.substr(0, eof);
    std::vector<std::string> lines;
    std::string current;
    for (char c : bytes) {
        if (c == '\n') {
            // Only a CR right before the LF is dropped; a CR at the end of an unterminated last
            // line stays in it.
            if (!current.empty() && current.back() == '\r') current.pop_back();
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// The fields of one stored line, or false when it does not carry the tag.
bool plainFields(const std::string& stored, std::vector<std::string>& fields) {
    const std::string& tag = DataLineTag();
    if (stored.size() < tag.size() || stored.compare(0, tag.size(), tag) != 0) return false;
    fields.clear();
    std::string field;
    // Body position p counts from 1 at stored index 4: odd positions take kOddKey and even ones
    // kEvenKey, so stored[4] uses the odd key and stored[5] the even one.
    for (size_t p = 1; p + 4 <= stored.size(); ++p) {
        const auto key = p % 2 == 1 ? kOddKey : kEvenKey;
        const char c = static_cast<char>(static_cast<unsigned char>(stored[p + 3]) ^ key);
        if (c == '#') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // Text after the last "#" is not a field, so a body with no "#" gives a row with zero fields.
    return true;
}

void compareWithPlainReading(std::string_view bytes, const TableShape& shape) {
    const std::vector<std::string> lines = storedLines(bytes);
    std::vector<std::vector<std::string>> rows;
    bool deciphers = true;
    // The first line without the tag stops the plain reading, and the loader is then expected to
    // throw.
    for (const auto& line : lines) {
        std::vector<std::string> fields;
        if (!plainFields(line, fields)) {
            deciphers = false;
            break;
        }
        rows.push_back(std::move(fields));
    }
    // parseDataFile must either give exactly the plain rows or throw ECryptError, and throw only
    // when some line lacks the tag; any other exception reaches the fuzzer.
    try {
        const Table table = parseDataFile(bytes, shape);
        require(deciphers, "a line without the tag was loaded");
        require(table.rowCount() == static_cast<int>(rows.size()), "one row per line");
        for (int r = 0; r < table.rowCount(); ++r) {
            const auto& fields = rows[static_cast<size_t>(r)];
            require(table.fieldCount(r) == static_cast<int>(fields.size()), "fields per row");
            for (size_t c = 0; c < fields.size(); ++c) {
                require(table.cell(r, static_cast<int>(c)) == fields[c], "cell text");
            }
            // Reads one step outside a row or the table must give empty text.
            require(table.cell(r, static_cast<int>(fields.size())).empty(), "cell past the row");
            require(table.cell(r, -1).empty(), "cell before the row");
        }
        require(table.cell(table.rowCount(), 0).empty(), "row past the table");
    } catch (const ECryptError& e) {
        require(!deciphers, "a line with the tag failed");
        require(std::string_view(e.what()) == "UnCryptString failed", "decipherment message");
    }
}

// The make list keeps the code and the name (the last two fields) of every line that passes
// the filters; with no filters, of every line.
void checkMakeList(std::string_view bytes) {
    // Model X5 belongs only to make code 2, so the model filter "X" may list only makes whose code
    // is 2.
    Table models;
    models.appendLine("1#1#A4#");
    models.appendLine("2#2#X5#");
    Table all;
    try {
        all = parseDataFile(bytes, kMarkaShape);
    } catch (const ECryptError&) {
        return;
    }
    // A make line with fewer than two fields has no code and name, so filterMakes must throw for
    // it.
    bool everyLineHasTwo = true;
    for (int r = 0; r < all.rowCount(); ++r) everyLineHasTwo &= all.fieldCount(r) >= 2;
    if (!everyLineHasTwo) {
        try {
            filterMakes(bytes, models, "", "");
            broken("a make line without a code and a name was listed");
        } catch (const Exception&) {
            return;
        }
    }
    // Without filters, listed row r comes from file line r: the code is its second-last field and
    // the name its last, so a line "x#7#Audi#" lists 7 and Audi.
    const Table listed = filterMakes(bytes, models, "", "");
    require(listed.rowCount() == all.rowCount(), "every make listed without filters");
    for (int r = 0; r < all.rowCount(); ++r) {
        const int n = all.fieldCount(r);
        require(listed.cell(r, 0) == all.cell(r, n - 2), "make code");
        require(listed.cell(r, 1) == all.cell(r, n - 1), "make name");
    }
    // The make filter "A" matches names beginning with A or a.
    const Table byName = filterMakes(bytes, models, "A", "");
    const Table byModel = filterMakes(bytes, models, "", "X");
    require(byName.rowCount() <= all.rowCount(), "the make filter only removes");
    for (int r = 0; r < byName.rowCount(); ++r) {
        require(!byName.cell(r, 1).empty() &&
                    (byName.cell(r, 1)[0] == 'A' || byName.cell(r, 1)[0] == 'a'),
                "only makes whose name begins with the filter");
    }
    for (int r = 0; r < byModel.rowCount(); ++r) {
        require(byModel.cell(r, 0) == "2", "only makes with a model that matches");
    }
}

}  // namespace

int DataFile(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // Byte 0 chooses the shape and the remaining bytes are the file; empty input is skipped.
    const TableShape& shape = kShapes[data[0] % 6];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    compareWithPlainReading(bytes, shape);
    if (&shape == &kShapes[0]) checkMakeList(bytes);
    return 0;
}

}  // namespace cenoskop::fuzz
