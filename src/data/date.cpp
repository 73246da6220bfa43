/*
 * Reads this machine's local date, tells whether a date exists using month lengths and the
 * Gregorian leap rule, and writes a date in full English with the month's name.
 */
#include "date.h"

#include <chrono>
#include <ctime>

namespace cenoskop {

Date systemToday() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // std::tm counts years from 1900 and months from 0, so both are shifted here.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string englishDate(const Date& d) {
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    // Guards the kMonths index; the day and year are written unchecked.
    if (d.month < 1 || d.month > 12) return {};
    return std::to_string(d.day) + " " + kMonths[d.month - 1] + " " + std::to_string(d.year);
}

bool isCalendarDate(const Date& d) {
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return d.day <= kDays[d.month - 1] + (d.month == 2 && leap ? 1 : 0);
}

}  // namespace cenoskop
