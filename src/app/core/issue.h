// The constants of this issue.
#pragma once

#include <string>

namespace cenoskop {

inline constexpr int IssueNumber = 60;
inline constexpr int IssueYear = 2011;

// "август", the issue's month, in cp1251.
const std::string& IssueMonth();

// The application title: "ЦС - 60". It captions the information and error boxes.
std::string ApplicationTitle();

}  // namespace cenoskop
