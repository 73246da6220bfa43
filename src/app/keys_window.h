// The help menu's windows: the keys of every window, listed from the command table that binds
// them, and the program's description.
#pragma once

class QWidget;

namespace cenoskop {

// The modal keys window "fKeys": one row per command with its keys and per key the controls
// handle, window by window.
void showKeysWindow(QWidget* parent);

// The "about" box: the program, the issue, the price date, the edition, the publisher.
void showAboutBox(QWidget* parent);

}  // namespace cenoskop
