// The keyboard layouts a user of the program types with: Latin QWERTY, Russian ЙЦУКЕН and
// Ukrainian ЙЦУКЕН. A filter text typed with the wrong layout active ("ьфяв" for "mazd") is
// read again as the same keys give on another layout. Texts are cp1251.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

enum class KeyboardLayout { Latin, Russian, Ukrainian };

// The text the same keys give on layout `to`, read as typed on layout `from`; a character
// `from` does not type stays as it is.
std::string retyped(std::string_view text, KeyboardLayout from, KeyboardLayout to);

struct Retyping {
    KeyboardLayout from;
    KeyboardLayout to;
};

// The readings of a text on the other layouts, in the order they are tried: from each layout
// whose letters the text holds, to Latin, Russian and Ukrainian. Only readings that change the
// text, each once.
std::vector<Retyping> otherLayoutReadings(std::string_view text);

}  // namespace cenoskop
