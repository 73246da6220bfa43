// A Qt application for the tests that paint: fonts need one. The platform is offscreen unless
// the environment chose one.
#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>
#include <memory>

namespace cenoskop::report_testing {

template <typename App>
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<App>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[12] = "report_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<App> app_;
};

}  // namespace cenoskop::report_testing
