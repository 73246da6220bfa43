/*
 * Collects the selected row's cells from columns with a width, drops the empty ones at the end and
 * joins the rest with tabs.
 */
#include "grid_input.h"

#include <vector>

namespace cenoskop {

std::string SelectedRowText(const Grid& grid) {
    std::vector<const std::string*> cells;
    for (int c = 0; c < grid.colCount(); ++c) {
        if (grid.colWidth(c) > 0) cells.push_back(&grid.cell(c, grid.selectedRow()));
    }
    while (!cells.empty() && cells.back()->empty()) cells.pop_back();
    std::string text;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += '\t';
        text += *cells[i];
    }
    return text;
}

}  // namespace cenoskop
