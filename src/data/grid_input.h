// What the user does to a grid with mouse and keyboard, beyond selecting from code: a click,
// which reacts also on the row already selected, and the copy of the selected row.
#pragma once

#include <string>

#include "data/grid.h"

namespace cenoskop {

// A click by the user on a row: the select-cell reaction when the row changes (it may refuse,
// and then nothing more happens), then the click reaction, also when the row was already
// selected. A fixed row or a row outside the grid is no place to click.
void ClickRow(Grid& grid, int row);

// The selected row's cells in the columns that have a width, tab-separated, without the empty
// cells at its end: what a copy of the row puts on the clipboard.
std::string SelectedRowText(const Grid& grid);

}  // namespace cenoskop
