// Text for a word-wrapped text box that stays quick to lay out. Qt looks for a word boundary
// from the start of every wrapped line to the end of the word, so a word of n characters takes
// time n² to wrap (800,000 characters: 20 s). An invisible break opportunity (U+200B, zero
// width space) every few characters inside a long word makes that linear; the word still wraps
// where the box ends, to within a few characters, and looks as before.
#pragma once

#include <QString>

namespace cenoskop {

// `text` with U+200B after every kBreakEvery characters of each run of more than kLongWord
// characters without a space or line break; shorter words are left as they are.
inline constexpr int kLongWord = 64;
inline constexpr int kBreakEvery = 16;
QString breakableText(const QString& text);

}  // namespace cenoskop
