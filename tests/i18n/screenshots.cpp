// Screenshots of the program's windows in each interface language, for a person to look at: the
// contents window, both tabs of the main window, the correction window, the print preview and
// the norm-hour viewer. Run under an X server with a window manager (scripts/screenshots), so
// that the pictures show the windows' title bars too; the whole screen is taken with `import`.
//   language_screenshots OUTDIR
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/application.h"
#include "app/course_window.h"
#include "app/main_window.h"
#include "i18n/catalogues.h"
#include "modal_windows.h"

namespace {

using namespace cenoskop;

QString outDir;

void shoot(const QString& name) {
    const QString path = outDir + QLatin1Char('/') + name + QStringLiteral(".png");
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), path});
    std::printf("%s\n", path.toLocal8Bit().constData());
}

void settle() {
    QTest::qWait(500);
}

// Runs `open`, which shows a modal window: a question on the way is answered Yes, the first
// other modal window is taken and closed.
void shootModal(const std::function<void()>& open, const QString& name) {
    testing::whileModalsOpen(
        open,
        [&name](QWidget* modal) {
            if (qobject_cast<QMessageBox*>(modal) != nullptr) return;
            QTest::qWait(800);
            shoot(name);
        },
        QMessageBox::Yes);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: language_screenshots OUTDIR\n");
        return 2;
    }
    Application app(argc, argv);
    outDir = QString::fromLocal8Bit(argv[1]);
    const std::filesystem::path bin = QCoreApplication::applicationDirPath().toStdString();
    for (const UiLanguage language :
         {UiLanguage::Ukrainian, UiLanguage::Russian, UiLanguage::English}) {
        applyLanguage(language);
        QCoreApplication::processEvents();
        const QString code = QString::fromLatin1(languageCode(language).data(), 2);

        CourseWindow contents(
            bin, [] {}, [] {});
        contents.show();
        contents.centreOnScreen();
        settle();
        shoot(code + QStringLiteral("-1-contents"));
        shootModal([&] { contents.form().documentButtonClick("bDoc8"); },
                   code + QStringLiteral("-6-viewer"));
        contents.hide();

        DataStore store;
        store.folder = bin;
        MainWindow main(store);
        main.prepareFirstShow();
        main.show();
        settle();
        shoot(code + QStringLiteral("-2-used"));
        auto* tabs = main.findChild<QTabWidget*>(QStringLiteral("pcMain"));
        tabs->setCurrentIndex(1);
        settle();
        shoot(code + QStringLiteral("-3-new"));
        tabs->setCurrentIndex(0);
        settle();
        shootModal([&] { main.findChild<QAction*>(QStringLiteral("bModif"))->trigger(); },
                   code + QStringLiteral("-4-correction"));
        shootModal([&] { main.findChild<QAction*>(QStringLiteral("bPrint"))->trigger(); },
                   code + QStringLiteral("-5-preview"));
        main.hide();
    }
    return 0;
}
