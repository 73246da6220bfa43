/*
 * When tracing is not built in, opening, writing and closing the trace leave no cs_log.txt in a
 * temporary HOME. HOME is restored at the end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "data/data_store.h"
#include "data/trace_log.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

TEST(TraceLog, WhenNotBuiltInNoFileIsCreatedOrTouched) {
    ASSERT_FALSE(TraceEnabled());
    testing::TempIssue home;
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.dir().c_str(), 1);
    TraceOpen();
    TraceLog("procedure GetModel;");
    TraceClose();
    EXPECT_FALSE(std::filesystem::exists(home.dir() / "cs_log.txt"));
    setenv("HOME", oldHome.c_str(), 1);
}

}  // namespace
}  // namespace cenoskop
