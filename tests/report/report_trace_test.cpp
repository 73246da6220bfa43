#include <gtest/gtest.h>
#include <stdlib.h>

#include "data/files.h"
#include "data/trace_log.h"
#include "report/report_form.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

class BPrintClickTrace : public ::testing::Test {
  protected:
    void SetUp() override {
        oldHome = getenv("HOME") ? getenv("HOME") : "";
        setenv("HOME", home.dir().c_str(), 1);
        TraceOpen();
    }
    void TearDown() override {
        TraceClose();
        setenv("HOME", oldHome.c_str(), 1);
    }
    testing::TempIssue home;
    std::string oldHome;
};

TEST_F(BPrintClickTrace, TheHandlerTracesItselfOnEveryBranch) {
    DataStore store;
    FilterControls filters;
    UsedCarsForm used(store, filters);
    NewCarsForm newCars(store, filters);
    ReportForm rep;
    Dialogs dialogs;  // no boxes: the question is answered No
    // A used vehicle without a priced year (refused), a new vehicle without a price (nothing
    // shown), then a used vehicle with one priced year (printed).
    EXPECT_FALSE(bPrintClick(rep, used, newCars, 0, store, dialogs));
    EXPECT_FALSE(bPrintClick(rep, used, newCars, 1, store, dialogs));
    used.gCost.setCell(0, 1, "2008");
    used.gCost.setRowCount(2);
    used.gCost.setFixedRows(1);
    used.gCost.setSelectionSilently(1);
    EXPECT_TRUE(bPrintClick(rep, used, newCars, 0, store, dialogs));
    EXPECT_EQ(readWholeFile(home.dir() / "cs_log.txt"),
              "TfMain.FormCreate\r\nprocedure bPrintClick\r\nprocedure bPrintClick\r\n"
              "procedure bPrintClick\r\n");
}

}  // namespace
}  // namespace cenoskop
