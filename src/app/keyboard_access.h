// The Qt side of the windows' keyboard and screen-reader rules (app/core/window_access.h):
// the focus order set on the widgets, the names and descriptions given to them, and push
// buttons that Enter presses.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

class QAbstractButton;
class QWidget;

namespace cenoskop {

// Moves the focus of `window` to the next (or previous) control of the order, from the
// control that holds the focus now (or holds the widget that does), skipping what is hidden,
// disabled or not taken by Tab, and going round at the ends. False when the focus is on none
// of them; the window's own chain applies then. A window calls it from focusNextPrevChild, so
// that Tab and Shift+Tab follow the order whatever the widgets' own chains are.
bool moveFocusInOrder(QWidget& window, const std::vector<std::string_view>& names, bool next);

// Gives every child of `window` that has an entry in the accessible texts its name and
// description.
void applyAccessibleTexts(QWidget& window);

// From now on a screen reader reads an editable combo box by its accessible name, its text
// being its value (Qt on Linux reads the text as the name). A window calls it before it makes
// its combo boxes, whose readers are made once.
void readComboBoxesByName();

// Names each editable combo box that a caption labels, and the editor inside it, after that
// caption: a screen reader reads a combo box by its value otherwise. Run again when the
// captions change language.
void nameComboBoxesAfterCaptions(QWidget& window);

// A text of the accessible-text table as the interface shows it.
QString accessibleText(std::string_view text);

// Enter and Return press the button while it has the focus, as Space does.
void pressOnEnter(QAbstractButton* button);

}  // namespace cenoskop
