// The focus made visible in every window: a frame in the desktop's highlight colour drawn over
// the edge of the control that has the keyboard focus (a list, a grid, a combo box, a button, a
// text box), whatever its own style shows. One frame serves the whole program; it follows the
// focus from window to window and the control as it moves or changes size.
#pragma once

class QWidget;

namespace cenoskop {

// The frame's width in pixels.
inline constexpr int kFocusFrameWidth = 2;

// Makes the frame follow the focus from now on (once per program; later calls do nothing).
// Every window of the program calls it when it is created.
void showFocusEverywhere();

// The control the frame surrounds for a focused widget: the combo box or spin box around an
// inner text box, else the widget itself; nullptr for a window or a menu.
QWidget* focusFrameTarget(QWidget* focused);

}  // namespace cenoskop
