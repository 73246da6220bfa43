// The copy of a grid's selected row, as the user takes it with the keyboard.
#pragma once

#include <string>

#include "grid.h"

namespace cenoskop {

// The selected row's cells in the columns that have a width, tab-separated, without the empty
// cells at its end: what a copy of the row puts on the clipboard.
std::string SelectedRowText(const Grid& grid);

}  // namespace cenoskop
