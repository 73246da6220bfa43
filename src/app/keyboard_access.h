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

// Chains the named children of `window` in the given order for Tab and Shift+Tab; a name that
// `window` lacks is skipped.
void applyFocusOrder(QWidget& window, const std::vector<std::string_view>& names);

// Gives every child of `window` that has an entry in the accessible texts its name and
// description.
void applyAccessibleTexts(QWidget& window);

// A text of the accessible-text table as the interface shows it.
QString accessibleText(std::u8string_view text);

// Enter and Return press the button while it has the focus, as Space does.
void pressOnEnter(QAbstractButton* button);

}  // namespace cenoskop
