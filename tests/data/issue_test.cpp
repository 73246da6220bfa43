// The texts that name the issue, built from its constants, read as the printed guide prints them.
#include "data/issue.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

TEST(Issue, TextsNamingTheIssueReadAsPrinted) {
    EXPECT_EQ(IssueCipherTag(), "\xD6\xD1\x36\x30");  // ЦС60 in cp1251
    EXPECT_EQ(toUtf8(IssueMonth()), reinterpret_cast<const char*>(u8"август"));
    EXPECT_EQ(IssuePriceDateText(), "02.08.2011");
    EXPECT_EQ(toUtf8(IssuePriceDateWords()),
              reinterpret_cast<const char*>(u8"2 августа 2011 года"));
    EXPECT_EQ(toUtf8(ApplicationTitle()), reinterpret_cast<const char*>(u8"ЦС - 60"));
    EXPECT_EQ(IssueExchangeRate, "7.9712");
}

}  // namespace
}  // namespace cenoskop
