// The application object: every exception an event handler raises ends at notify(), which
// shows it in the error box, and the program goes on.
#pragma once

#include <QApplication>
#include <functional>

namespace cenoskop {

// Makes Qt's own texts (Yes/No, OK, Cancel, file choosers, the print preview's tool bar) speak
// Russian, as the rest of the program does: Qt's Russian catalogue from its translations
// folder. False when the catalogue is not installed (the texts stay English then).
bool installQtRussianTranslation(QCoreApplication& app);

class Application : public QApplication {
    Q_OBJECT
  public:
    // Speaks Russian, the printed guide's language, Qt's dialogs included, until the program
    // applies the language it starts in (applyLanguage).
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs a direct call (one not made from the event loop) under the same guard; false when
    // it raised.
    static bool guard(const std::function<void()>& action);

    // How many errors the error box has shown; window tests read it.
    static int errorsShown();

  private:
    static void report(const QString& message);
};

}  // namespace cenoskop
