// The text form of data-file records, as cenoskop-cli unpacks and packs them: one UTF-8 line per
// record. A record goes both ways only when neither form breaks it: the data file's line
// structure (plain bytes the cipher would turn into CR, LF or the end mark 0x1A) and the text's
// (a line feed inside the record, a byte cp1251 leaves without a character). A carriage return
// and 0x1A are refused too: a text tool takes them for a line break and the end of the file; and
// a NUL byte, at which the program's windows would cut the text.
#pragma once

#include <string>
#include <string_view>

namespace cenoskop {

// Why the plain record (cp1251) cannot be written as one data-file line and one text line and
// read back the same, naming the first offending byte and its position from 1 (UTF-8, e.g. "a
// line feed at position 4"); empty when it can.
std::string recordTextFault(std::string_view plain);

// Splits a text file into its lines: LF or CR LF ends a line and a final line break starts no
// further line. Unlike a data file, no byte ends the text early.
template <typename Visit>
void forEachTextLine(std::string_view text, Visit&& visit) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (end < text.size() && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        visit(line);
        start = next;
    }
}

}  // namespace cenoskop
