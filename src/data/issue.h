// The identity of the issue of the guide this program carries: its number, the day its prices
// hold on (whose month and year are the issue's), the tag every stored line begins with and the
// National Bank's dollar rate printed on the extracts. A new issue of the guide changes these
// constants and its data files; every text that names the issue is built from them, and CMake
// reads the project's version from IssueNumber.
#pragma once

#include <string>
#include <string_view>

#include "date.h"

namespace cenoskop {

inline constexpr int IssueNumber = 60;
inline constexpr Date IssuePriceDate{2011, 8, 2};
inline constexpr int IssueYear = IssuePriceDate.year;
inline constexpr std::u8string_view IssueCipherTagUtf8 = u8"ЦС60";
inline constexpr std::string_view IssueExchangeRate = "7.9712";

// The texts built from them, in cp1251.

// "ЦС60": the plain tag that begins every stored line.
const std::string& IssueCipherTag();

// "август": the issue's month.
const std::string& IssueMonth();

// "02.08.2011": the price date in figures.
const std::string& IssuePriceDateText();

// "2 августа 2011 года": the price date in words.
const std::string& IssuePriceDateWords();

// The application title: "ЦС - 60". It captions the information and error boxes.
const std::string& ApplicationTitle();

}  // namespace cenoskop
