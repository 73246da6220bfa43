#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "data/data_store.h"
#include "data/errors.h"
#include "data/files.h"
#include "data/trace_log.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

class TraceOn : public ::testing::Test {
  protected:
    void SetUp() override {
        oldHome = getenv("HOME") ? getenv("HOME") : "";
        setenv("HOME", home.dir().c_str(), 1);
    }
    void TearDown() override {
        TraceClose();
        setenv("HOME", oldHome.c_str(), 1);
    }
    std::string log() const { return readWholeFile(home.dir() / "cs_log.txt"); }
    testing::TempIssue home;
    std::string oldHome;
};

TEST_F(TraceOn, OpeningEmptiesTheFileAndLoadersTraceWithCrLf) {
    home.writeRaw("cs_log.txt", "old contents\r\n");
    home.write(1, {u8"1#101#A4#"});
    ASSERT_TRUE(TraceEnabled());
    TraceOpen();
    DataStore store;
    store.folder = home.dir();
    Grid gModel(5);
    GetModel(store, gModel);
    TraceLog("GetModel");
    EXPECT_EQ(log(), "TfMain.FormCreate\r\nprocedure GetModel;\r\nGetModel\r\n");
}

TEST_F(TraceOn, ALinkInTheLogsPlaceIsNotFollowed) {
    home.writeRaw("target.txt", "keep");
    std::filesystem::create_symlink(home.dir() / "target.txt", home.dir() / "cs_log.txt");
    EXPECT_THROW(TraceOpen(), EInOutError);
    EXPECT_EQ(readWholeFile(home.dir() / "target.txt"), "keep");
}

// The launch writes a trace line after the main window's creation; when the file could not be
// created that line fails too, so the launch stops with its error instead of going on untraced.
TEST_F(TraceOn, AfterAFailedOpenEveryTraceLineFailsUntilTheNextOpen) {
    setenv("HOME", (home.dir() / "no such folder").c_str(), 1);
    EXPECT_THROW(TraceOpen(), EInOutError);
    for (const char* line : {"bCenoskopClick", "fMain.Show"}) {
        SCOPED_TRACE(line);
        try {
            TraceLog(line);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_STREQ(e.what(), "I/O error 103");
            EXPECT_EQ(e.errorCode, 103);
        }
    }
    setenv("HOME", home.dir().c_str(), 1);
    TraceOpen();
    TraceLog("GetModel");
    EXPECT_EQ(log(), "TfMain.FormCreate\r\nGetModel\r\n");
    // Before any open nothing is written and nothing fails.
    TraceClose();
    EXPECT_NO_THROW(TraceLog("unopened"));
}

}  // namespace
}  // namespace cenoskop
