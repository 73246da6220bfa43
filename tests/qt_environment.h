// The one way a test program starts Qt: a global environment that creates the application
// before the first test and ends it after the last, while the program keeps gtest_main's main():
//     const auto* const kQt = ::testing::AddGlobalTestEnvironment(
//         new testing::QtEnvironment<QApplication>);
// The platform is offscreen unless the environment chose one. `started` runs once the
// application exists (the program's title, for instance). Before any test, the environment
// fails at once where a font the windows and the extract are measured in is missing, rather
// than let the pixel tests fail as if the layout were wrong.
#pragma once

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>

namespace cenoskop::testing {

// The metric-compatible faces standing in for "MS Sans Serif", "Arial" and "Times New Roman"
// (Debian fonts-liberation): the designs' widths and wrapped lines hold in them.
inline void requireDesignFonts() {
    for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
        ASSERT_TRUE(QFontDatabase::hasFamily(QString::fromLatin1(family)))
            << "font " << family << " missing (Debian package fonts-liberation)";
    }
}

template <typename App>
class QtEnvironment : public ::testing::Environment {
  public:
    explicit QtEnvironment(std::function<void()> started = {}) : started_(std::move(started)) {}
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<App>(argc_, argv_);
        requireDesignFonts();
        if (::testing::Test::HasFatalFailure()) return;
        if (started_) started_();
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[12] = "qt_test";
    char* argv_[2] = {name_, nullptr};
    std::function<void()> started_;
    std::unique_ptr<App> app_;
};

// The program's settings (the remembered language) in a folder of the test program's own, never
// the user's; called before the application starts.
inline void keepSettingsApart() {
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

}  // namespace cenoskop::testing
