/*
 * Checks the trace log written while the main form is built. The store's folder and HOME both
 * point at a scratch issue folder, the form is created and both tabs are shown, and the form is
 * destroyed. The resulting cs_log.txt must begin with a fixed run of lines, then hold each
 * routine's bare name in creation order, with nothing left of the file written beforehand.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "app/core/main_form.h"
#include "data/files.h"
#include "data/trace_log.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

TEST(MainFormTrace, CreationTracesEveryStepInOrder) {
    testing::TempIssue issue;
    testing::writeSmallIssue(issue);
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", issue.dir().c_str(), 1);
    issue.writeRaw("cs_log.txt", "left from an earlier run\r\n");
    {
        DataStore store;
        store.folder = issue.dir();
        MainForm form(store);
        form.FormCreate();
        form.tsOldCarsShow();
        form.tsNewCarsShow();
    }
    // Called after the form's scope has ended, so the log is complete before it is read.
    TraceClose();
    const std::string log = readWholeFile(issue.dir() / "cs_log.txt");
    setenv("HOME", oldHome.c_str(), 1);
    const std::string begin =
        "TfMain.FormCreate\r\nprocedure LabelClear\r\nLabelClear\r\nprocedure "
        "GetModel;\r\nGetModel\r\n"
        "procedure GetMarka\r\n";
    EXPECT_EQ(log.substr(0, begin.size()), begin);
    // Each routine's bare name follows it, in the creation order.
    size_t at = 0;
    for (const char* step :
         {"GetMarka\r\n", "GetCost\r\n", "GetComp\r\n", "GetOb\r\n", "GetModelFromMarka\r\n",
          "GetCharFromModel\r\n", "GetPriceFromCost\r\n", "GetNC\r\n", "GetNCModelFromMarka\r\n",
          "GetPriceFromNC\r\n",
          "tsOldCarsShow\r\ntsOldCarsShow-2\r\ntsOldCarsShow-3\r\n"
          "tsOldCarsShow-4\r\ntsOldCarsShow-5\r\n",
          "procedure tsNewCarsShow;\r\n"}) {
        // The leading newline makes each step match only at the start of a line. "procedure
        // GetMarka\r\n" holds "GetMarka\r\n" after a space, so only the bare line counts.
        // Searching from `at` makes each step come after the one before it.
        const size_t found = log.find(std::string("\n") + step, at);
        ASSERT_NE(found, std::string::npos) << step;
        at = found + 1;
    }
    // The stale line written before the run must be gone, so the log starts afresh.
    EXPECT_EQ(log.find("left from"), std::string::npos);
}

}  // namespace
}  // namespace cenoskop
