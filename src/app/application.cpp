#include "application.h"

#include <exception>

#include "data/errors.h"
#include "error_box.h"
#include "qt_text.h"

namespace cenoskop {

namespace {
int shownErrors = 0;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool Application::guard(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Exception& e) {
        // The core's messages are cp1251.
        report(qs(e.what()));
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

int Application::errorsShown() {
    return shownErrors;
}

void Application::report(const QString& message) {
    ++shownErrors;
    showErrorBox(QApplication::activeWindow(), message);
}

}  // namespace cenoskop
