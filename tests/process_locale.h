// The C library's locale of the whole process switched for a test, as QApplication switches it
// from the environment on a Ukrainian or Russian desktop (where printf and strtod use ",").
#pragma once

#include <clocale>
#include <string>

namespace cenoskop::testing {

// The locales of the users' desktops, both with a decimal comma.
inline constexpr const char* kCommaLocales[] = {"uk_UA.UTF-8", "ru_RU.UTF-8"};

class ScopedProcessLocale {
  public:
    // `category` LC_ALL for a whole desktop locale, LC_NUMERIC for the number format alone.
    explicit ScopedProcessLocale(const char* name, int category = LC_ALL)
        : category_(category), previous_(std::setlocale(category, nullptr)) {
        active_ = std::setlocale(category, name) != nullptr;
    }
    ~ScopedProcessLocale() { std::setlocale(category_, previous_.c_str()); }
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;

    // False when the locale is not installed (scripts/install-deps makes it).
    bool active() const { return active_; }
    // The C library's decimal separator now in force: "," when the locale took effect.
    static std::string decimalPoint() { return std::localeconv()->decimal_point; }

  private:
    int category_;
    std::string previous_;
    bool active_ = false;
};

}  // namespace cenoskop::testing
