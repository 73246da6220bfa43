/*
 * Stores long new-vehicle descriptions as two parts joined by ";" and nine spaces, turns such a
 * cell text back into one line for the label, and decides how a model-list cell is painted.
 * SplitNCDescription and RejoinNCDescription share the separator, and paintNCModelCell breaks the
 * text at its first ";", so a split description is painted on two lines.
 */
#include "nc_model_cell.h"

namespace cenoskop {

const std::string& NCSplitSeparator() {
    static const std::string separator = std::string(";") + std::string(9, ' ');
    return separator;
}

std::string SplitNCDescription(std::string_view description) {
    const size_t n = kNCDescriptionLineLength;
    if (description.size() <= n) return std::string(description);
    // k: the length of the first part, ending with the space at or before character 115.
    size_t k = n;
    // Example: with index 114 not a space and the last earlier space at index 100, k is 101, so
    // the space stays in part one and part two starts at index 101.
    if (description[n - 1] != ' ') {
        const size_t space = description.substr(0, n - 1).rfind(' ');
        // Without any space the cut falls after character 115; both parts keep their text.
        if (space != std::string_view::npos) k = space + 1;
    }
    std::string cell(description.substr(0, k));
    cell += NCSplitSeparator();
    cell += description.substr(k);
    return cell;
}

std::string RejoinNCDescription(std::string_view cellText) {
    static const std::string marker = std::string(";") + std::string(8, ' ');
    const size_t at = cellText.find(marker);
    if (at == std::string_view::npos) return std::string(cellText);
    std::string text(cellText.substr(0, at));
    // The ten separator characters are skipped; a text ending inside them keeps only what precedes
    // the ";".
    const size_t rest = at + NCSplitSeparator().size();
    if (rest < cellText.size()) text += cellText.substr(rest);
    return text;
}

NCModelCellPaint paintNCModelCell(std::string_view text, int fontCharHeight, bool selected) {
    NCModelCellPaint paint;
    if (selected) {
        paint.background = SchemeColour::Selection;
        paint.textColor = SchemeColour::SelectedText;
    }
    const size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos) {
        paint.line1 = std::string(text);
    } else {
        paint.line1 = std::string(text.substr(0, semicolon));
        paint.line2 = std::string(text.substr(semicolon + 1));
        paint.hasLine2 = true;
    }
    // Checked after the selection colours, so a heading keeps its own colours even when selected.
    if (paint.line1.find("::") != std::string::npos) {
        paint.heading = true;
        paint.background = kNCHeadingBackground;
        paint.textColor = kNCHeadingText;
        paint.addBold = true;
    }
    paint.line2Top = 3 + fontCharHeight;
    return paint;
}

}  // namespace cenoskop
