// The error box: the error's message with a full stop added when it has none, the application
// title as caption, an error icon and an OK button. The program goes on afterwards.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace cenoskop {

void showErrorBox(QWidget* parent, const QString& message);

// Runs `action`; an error it raises goes to `onError` (its message as the user reads it) instead
// of leaving the event handler. Returns false when it raised.
bool runGuarded(const std::function<void()>& action,
                const std::function<void(const QString& message)>& onError);

// The same, the error shown in the error box over `parent`.
bool runGuarded(QWidget* parent, const std::function<void()>& action);

}  // namespace cenoskop
