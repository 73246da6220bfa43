// A calendar date, injected wherever a figure depends on today.
#pragma once

#include <functional>
#include <string>

namespace cenoskop {

struct Date {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// A day that exists: years 1 to 9999, February 29 only in leap years.
bool isCalendarDate(const Date& d);

// The date as English writes it in full: the day, the month's name and the year
// ("2 August 2011"), read alike by British and American readers; empty for a month outside
// 1 to 12.
std::string englishDate(const Date& d);

// The local date of this machine.
Date systemToday();

// A clock that the form models read once per computation; tests pin it.
using Clock = std::function<Date()>;

}  // namespace cenoskop
