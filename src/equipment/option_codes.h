// The option-code vocabulary and the routines over it.
//
// Option texts are typed by hand: codes separated by ", ", the same option written several
// ways, Cyrillic capitals in place of Latin look-alikes, remarks in parentheses, model years
// and words that are not equipment. The four constant tables below are the program's fixed
// vocabulary; the routines are pure functions of their arguments and these tables.
//
//   StripParentheses   drops parenthesised remarks (callers apply it first);
//   ExpandOptionCodes  repairs the text with OptionReplacements, splits it at ", " and looks
//                      every token up, giving two parallel lists (codes, descriptions);
//   LookupOptionCode   one code: ignored, known (with its description) or unrecognised;
//   MapLookalikeLetters  Cyrillic capitals to the Latin letters (and digit) they resemble.
//
// All texts are cp1251 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

struct OptionPair {
    std::string first;   // Cyrillic capital / code / pattern
    std::string second;  // its replacement / description / replacement
};

// 14 Cyrillic capitals and the character that replaces each.
const std::vector<OptionPair>& LookalikeLetters();
// 44 texts that are not equipment.
const std::vector<std::string>& IgnoredOptionCodes();
// 176 codes with their descriptions, in the order they are tried (and listed on screen).
const std::vector<OptionPair>& OptionDictionary();
// 209 repairs of a whole option text: pattern and replacement, applied in this order.
const std::vector<OptionPair>& OptionReplacements();

// Every Cyrillic capital of LookalikeLetters replaced by its partner; the length stays.
std::string MapLookalikeLetters(std::string_view text);

struct OptionLookup {
    std::string description;
    bool unrecognised = false;
};

// Ignored code: empty description, recognised. Known code: its description. Otherwise the
// code itself, trimmed and with its look-alike capitals mapped, flagged unrecognised (an empty
// or blank code gives an empty description, unrecognised).
OptionLookup LookupOptionCode(std::string_view code);

// A description of OptionDictionary in the interface language (the table holds the Russian one).
std::string optionDescription(const std::string& description);
// A looked-up description as shown: the dictionary's in the interface language, an unrecognised
// code (a text of the data) as it is.
std::string shownDescription(const OptionLookup& found);

// The text without its parenthesised parts; every ")" with at least two characters after it,
// the next not being ",", leaves ", " in their place.
std::string StripParentheses(std::string_view text);

// The repair step of ExpandOptionCodes: every pattern of OptionReplacements, in order, replaced
// (ignoring case, full upper-casing, left to right, without overlaps) by its replacement
// followed by one space.
std::string RepairOptionText(std::string_view text);

struct ExpandedOptions {
    std::string codes;
    std::string descriptions;
};

// The separators that precede each listed entry.
inline constexpr std::string_view kOptionSeparatorMode0 = "\n\r";
inline constexpr std::string_view kOptionSeparatorMode1 = "\n";

// Mode 0 lists every token with a non-empty description (unrecognised ones as themselves);
// mode 1 only dictionary codes. The descriptions are shown ones (shownDescription). Both outputs
// are empty when nothing is listed.
ExpandedOptions ExpandOptionCodes(std::string_view text, int mode);

// Removes every character from 0 to 32 at both ends.
std::string_view trimControls(std::string_view text);

}  // namespace cenoskop
