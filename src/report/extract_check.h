// Checks a laid-out extract as a customer reads it. A problem is
//
//   dropped      a visible character of a label or memo that no placed line prints (or a placed
//                line that is not the text it comes from);
//   broken word  a line break between two letters of a word that is no wider than a line;
//   outside      a line that runs past its label's width (a label that grows to its text ends at
//                the band's right edge; a caption's allowed overrun counts as its width), or that
//                stands outside its band on the page (the detail band ends where the page footer
//                starts);
//   overlap      two visible lines whose boxes cover each other.
//
// Words end at spaces and after a comma or semicolon, as the layout breaks them. Texts printed
// in white are not visible and are not checked.
#pragma once

#include <string>
#include <vector>

#include "page_layout.h"
#include "page_model.h"

namespace cenoskop {

enum class LayoutProblemKind { Dropped, BrokenWord, Outside, Overlap };

struct LayoutProblem {
    LayoutProblemKind kind = LayoutProblemKind::Dropped;
    std::string text;    // the label or memo
    std::string other;   // the other label or memo of an overlap
    size_t page = 0;     // from 0
    std::string detail;  // what is wrong, with the words concerned (cp1251)
};

// "dropped", "broken word", "outside", "overlap".
const char* layoutProblemName(LayoutProblemKind kind);

std::vector<LayoutProblem> checkLayout(const Report& report, const LaidOutReport& pages,
                                       const TextMeasure& measure);

}  // namespace cenoskop
