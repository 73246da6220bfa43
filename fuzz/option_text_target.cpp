// Option texts as the publisher types them, and any bytes at all: the routines of the option
// vocabulary must take every text and keep their shape.
#include <string>

#include "equipment/option_codes.h"
#include "fuzz_targets.h"

namespace cenoskop::fuzz {
namespace {

// Scans every dictionary entry and compares the text with its description (the entry's second
// member); true on the first match, and false when nothing matches or the dictionary is empty.
bool isDescription(std::string_view text) {
    for (const auto& entry : OptionDictionary()) {
        if (entry.second == text) return true;
    }
    return false;
}

}  // namespace

int OptionText(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string stripped = StripParentheses(text);
    // Stripping must leave no parenthesis at all, and running it again on its own output must
    // change nothing.
    require(stripped.find_first_of("()") == std::string::npos, "no parenthesis is left");
    require(StripParentheses(stripped) == stripped, "stripping twice changes nothing");

    for (const int mode : {0, 1}) {
        const ExpandedOptions e = ExpandOptionCodes(stripped, mode);
        const std::string_view separator =
            mode == 0 ? kOptionSeparatorMode0 : kOptionSeparatorMode1;
        if (mode == 1) {
            // Only dictionary codes are listed, each description after its separator.
            std::string_view rest = e.descriptions;
            // Walks the mode-1 list: each round requires the separator at the front, drops it, and
            // takes everything up to the next separator (or the end) as one description, which
            // must be in the dictionary.
            while (!rest.empty()) {
                require(rest.substr(0, separator.size()) == separator, "separator first");
                rest.remove_prefix(separator.size());
                const size_t next = rest.find(separator);
                const std::string_view one = rest.substr(0, next);
                require(isDescription(one), "a listed description comes from the dictionary");
                // With no further separator the rest is emptied and the loop ends; otherwise the
                // rest starts at the next separator, which the next round checks.
                rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
            }
        }
        require(e.codes.empty() == e.descriptions.empty(), "both lists empty or neither");
        require(e.descriptions.empty() || e.descriptions.substr(0, separator.size()) == separator,
                "each description follows a separator");
    }

    // Looks up the raw text, not the stripped one, so parentheses and control bytes reach the
    // lookup too.
    const OptionLookup found = LookupOptionCode(text);
    if (!found.unrecognised && !found.description.empty()) {
        require(isDescription(found.description),
                "a recognised code gives a dictionary description");
    }
    require(MapLookalikeLetters(text).size() == text.size(), "mapping keeps the length");
    const std::string_view trimmed = trimControls(text);
    // The cast makes bytes of 128 and above count as printable, so only bytes 0 to 32 may not
    // stand at either end.
    require(trimmed.empty() || (static_cast<unsigned char>(trimmed.front()) > 32 &&
                                static_cast<unsigned char>(trimmed.back()) > 32),
            "no control character at either end");
    return 0;
}

}  // namespace cenoskop::fuzz
