// The screen a window is on, as the core places windows on it.
#pragma once

#include "data/screen_area.h"

class QWidget;

namespace cenoskop {

// The screen `window` is on (all of it, or with `freeArea` the part panels leave free), or the
// assumed screen when the window is on none.
ScreenArea screenAreaOf(const QWidget& window, bool freeArea = false);

}  // namespace cenoskop
