// The path helpers of the messages and the saved extracts: the file name a title gives.
#include "data/path_text.h"

#include <gtest/gtest.h>

namespace cenoskop {
namespace {

TEST(FileNameFor, ReplacesWhatWindowsRefusesInAFileName) {
    EXPECT_EQ(fileNameFor("Ценоскоп: выписка"), "Ценоскоп - выписка");
    EXPECT_EQ(fileNameFor(R"(a\b/c:d*e?f"g<h>i|j)"), "a-b-c-d-e-f-g-h-i-j");
    EXPECT_EQ(fileNameFor("ends:"), "ends-");
    EXPECT_EQ(fileNameFor("plain name.pdf"), "plain name.pdf");
}

}  // namespace
}  // namespace cenoskop
