/*
 * Runs the program as a Qt application that loads Qt's Russian catalogue when it is built, and
 * sends every event through guard. guard runs an action under runGuarded and passes any error
 * message to report, which raises the file-wide counter and shows the error box over the active
 * window; errorsShown reads that counter.
 */
#include "application.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <exception>

#include "data/errors.h"
#include "error_box.h"
#include "qt/qt_text.h"

namespace cenoskop {

namespace {
int shownErrors = 0;
}

bool installQtRussianTranslation(QCoreApplication& app) {
    // Parented to the application, which then owns it; deleted at once when loading fails.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    installQtRussianTranslation(*this);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // handled stays false when the handler raised.
    guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool Application::guard(const std::function<void()>& action) {
    return runGuarded(action, [](const QString& message) { report(message); });
}

int Application::errorsShown() {
    return shownErrors;
}

void Application::report(const QString& message) {
    ++shownErrors;
    showErrorBox(QApplication::activeWindow(), message);
}

}  // namespace cenoskop
