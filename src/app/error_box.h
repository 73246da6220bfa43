// The error box: the error's message with a full stop added when it has none, the application
// title as caption, an error icon and an OK button. The program goes on afterwards.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace cenoskop {

void showErrorBox(QWidget* parent, const QString& message);

// Runs `action`; an error it raises is shown in the error box instead of leaving the event
// handler. Returns false when it raised.
bool runGuarded(QWidget* parent, const std::function<void()>& action);

}  // namespace cenoskop
