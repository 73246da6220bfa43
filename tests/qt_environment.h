// The one way a test program starts Qt: a global environment that creates the application
// before the first test and ends it after the last, while the program keeps gtest_main's main():
//     const auto* const kQt = ::testing::AddGlobalTestEnvironment(
//         new testing::QtEnvironment<QApplication>);
// The platform is offscreen unless the environment chose one. `started` runs once the
// application exists (the program's title, for instance).
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <utility>

namespace cenoskop::testing {

template <typename App>
class QtEnvironment : public ::testing::Environment {
  public:
    explicit QtEnvironment(std::function<void()> started = {}) : started_(std::move(started)) {}
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<App>(argc_, argv_);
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
