// The Qt application of the long-text tests (a word-wrapped text box, the message boxes).
#include <QApplication>

#include "qt_environment.h"

namespace {
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<QApplication>);
}  // namespace
