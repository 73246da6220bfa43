// How the program's windows are used from the keyboard and read by a screen reader, without
// widgets: the order in which Tab visits each window's controls (the order they have on the
// screen), the names and descriptions a screen reader reads for the controls whose caption
// does not name them, and the toolbar's shortcut keys.
//
// A control named by its caption (a filter box under its caption label, a button, a tab)
// needs no entry: the window makes the caption the control's label, so the name follows the
// caption's text and language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

// The controls of a window that Tab visits, by their names, in screen order: top to bottom,
// and left to right within a band. A name missing from a window (a hidden toolbar button)
// is skipped there. The contents window's buttons are visited in the order of their table,
// which is the screen's.
const std::vector<std::string_view>& MainWindowFocusOrder();
const std::vector<std::string_view>& NormHourFocusOrder();
// The control that has the focus when the main window opens: the make filter, so that a
// typed letter filters the makes at once.
std::string_view MainWindowFirstFocus();

// What a screen reader says for a control: its name and, where the name alone does not tell
// it, a description. Russian source texts, UTF-8, marked for the catalogues (context "Access"):
// the window shows them in the interface language.
struct AccessibleText {
    std::string_view control;
    std::string_view name;         // empty: the control keeps its own (its text)
    std::string_view description;  // empty: none
};
const std::vector<AccessibleText>& AccessibleTexts();
// The entry of a control; nullptr when it has none.
const AccessibleText* accessibleTextOf(std::string_view control);

// A toolbar button's hint: its caption and the key that presses it, "Caption (Ctrl+P)". The
// key as the platform writes it; without a key the caption alone.
std::string toolbarHint(std::string_view caption, std::string_view shownKeys);

}  // namespace cenoskop
