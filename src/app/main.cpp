// Start-up: the command line, the start-up table, the application, the contents window, the message
// loop.
#include <time.h>
#include <unistd.h>

#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "application.h"
#include "cenoskop_version.h"
#include "command_line.h"
#include "course_window.h"
#include "data/cp1251.h"
#include "data/data_store.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "data/vin_table.h"
#include "error_box.h"
#include "i18n/catalogues.h"
#include "language_chooser.h"
#include "main_window.h"
#include "message_boxes.h"
#include "qt/qt_text.h"

namespace {

const auto mainEntered = std::chrono::steady_clock::now();

// Milliseconds since the process started: from the kernel's start time where it is known,
// else since main() was entered.
long long millisecondsSinceStart() {
#ifdef __linux__
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    timespec now{};
    if (close != std::string::npos && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        // Field 22 (starttime) is the 20th after the command name.
        for (int i = 3; i <= 22 && fields >> field; ++i) {
        }
        const long ticks = sysconf(_SC_CLK_TCK);
        long long startTicks = 0;
        const auto parsed = std::from_chars(field.data(), field.data() + field.size(), startTicks);
        if (parsed.ec == std::errc() && ticks > 0) {
            const double started = static_cast<double>(startTicks) / static_cast<double>(ticks);
            const double nowSeconds = static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
            return static_cast<long long>((nowSeconds - started) * 1000.0);
        }
    }
#endif
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 mainEntered)
        .count();
}

// Smoke run: every message box, at start-up or while the main window loads its data, is
// reported on standard output ("box: TEXT") and closed, so the run always ends.
void closeBoxesOnceShown() {
    auto* watch = new QTimer(QCoreApplication::instance());
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                std::printf("box: %s\n", box->text().toUtf8().constData());
                std::fflush(stdout);
                box->accept();
            }
        }
    });
    watch->start();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace cenoskop;
    // 0. The command line, before anything else: help, the version and a usage error need
    // neither the issue nor a display.
    const CommandLine commandLine = readCommandLine(argumentList(argc, argv));
    if (commandLine.outcome != CommandLine::Outcome::Start) {
        const bool error = commandLine.outcome == CommandLine::Outcome::UsageError;
        std::fputs(commandLine.text.toLocal8Bit().constData(), error ? stderr : stdout);
        return commandLine.exitCode();
    }
    const StartOptions& options = commandLine.options;
    // The interface language: this run's choice, else the remembered one, else the desktop's.
    std::vector<std::string> desktopLanguages;
    for (const QString& l : QLocale::system().uiLanguages()) {
        desktopLanguages.push_back(l.toStdString());
    }
    const UiLanguage language =
        startLanguage(options.language, rememberedLanguage(), desktopLanguages);
    useCatalogueWithoutApplication(language);

    // 1. The start-up table, before any window. A missing or malformed file ends the program.
    std::optional<VinCodeTable> startupTable;
    std::string startupError;
    try {
        std::error_code ec;
        const auto current = std::filesystem::current_path(ec);
        startupTable = loadVinCodeTable(vinCodeCandidates(programFolder(), current));
    } catch (const std::exception& e) {
        startupError = e.what();
    }

    // 2. The application and its title.
    Application app(argc, argv);
    applyLanguage(language);
    // Desktops match the windows to the menu entry (its icon, its name) by this.
    QGuiApplication::setDesktopFileName(QStringLiteral(CENOSKOP_APP_ID));
    setApplicationTitle(uiText("Contents", "Ценоскоп"));
    if (!startupTable) {
        // Started from the desktop's menu, nobody reads standard error: the reason is shown.
        std::fprintf(stderr, "cenoskop: %s\n", toUtf8(startupError).c_str());
        if (options.exitAfterShow) closeBoxesOnceShown();
        showErrorBox(nullptr, qs(startupError));
        return 1;
    }
    const std::filesystem::path folder = pathFromQs(QCoreApplication::applicationDirPath());

    // The launch creates the main window here; it lives until the program ends.
    DataStore store;
    store.folder = folder;
    std::unique_ptr<MainWindow> mainWindow;
    const auto createMainWindow = [&] {
        mainWindow.reset();
        mainWindow = std::make_unique<MainWindow>(store);
    };
    const auto showMainWindow = [&] {
        mainWindow->prepareFirstShow();
        mainWindow->show();
    };

    // 3. The contents window (the report form and the correction window belong to the main
    // window and are created with it, hidden).
    std::unique_ptr<CourseWindow> fCourse;
    if (!Application::guard([&] {
            fCourse = std::make_unique<CourseWindow>(folder, createMainWindow, showMainWindow);
        })) {
        return 1;
    }
    fCourse->show();
    fCourse->centreOnScreen();

    if (options.exitAfterShow) {
        closeBoxesOnceShown();
        // Smoke run: launch at once, report how long the way to the main window took, end.
        QTimer::singleShot(0, &app, [&] {
            Application::guard([&] { fCourse->form().bCenoskopClick(); });
            QTimer::singleShot(0, &app, [&] {
                const bool shown = mainWindow && mainWindow->isVisible();
                std::printf("main window %s after %lld ms\n", shown ? "shown" : "NOT shown",
                            millisecondsSinceStart());
                std::fflush(stdout);
                QCoreApplication::exit(shown ? 0 : 2);
            });
        });
    }

    // 4. The message loop until the program ends.
    const int code = app.exec();
    TraceClose();
    return code;
}
