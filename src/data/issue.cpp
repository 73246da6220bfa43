/*
 * Builds the cp1251 texts that name the guide's issue from its constants. Each text is a
 * function-local static, computed on the first call, so the returned references stay valid for the
 * whole run.
 */
#include "issue.h"

#include <array>

#include "cp1251.h"

namespace cenoskop {

namespace {

// The months' names as a date is written in words, in the nominative ("август") and in the
// genitive ("2 августа").
constexpr std::array<const char8_t*, 12> kMonths = {
    u8"январь", u8"февраль", u8"март",     u8"апрель",  u8"май",    u8"июнь",
    u8"июль",   u8"август",  u8"сентябрь", u8"октябрь", u8"ноябрь", u8"декабрь"};
constexpr std::array<const char8_t*, 12> kMonthsOf = {
    u8"января", u8"февраля", u8"марта",    u8"апреля",  u8"мая",    u8"июня",
    u8"июля",   u8"августа", u8"сентября", u8"октября", u8"ноября", u8"декабря"};

// Checked at compile time because month - 1 indexes both month arrays.
static_assert(IssuePriceDate.month >= 1 && IssuePriceDate.month <= 12);

}  // namespace

const std::string& IssueCipherTag() {
    static const std::string text = cp(IssueCipherTagUtf8);
    return text;
}

const std::string& IssueMonth() {
    static const std::string text = cp(kMonths[IssuePriceDate.month - 1]);
    return text;
}

const std::string& IssuePriceDateText() {
    // Pads to two digits: 2 gives "02", 12 stays "12".
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    static const std::string text = twoDigits(IssuePriceDate.day) + "." +
                                    twoDigits(IssuePriceDate.month) + "." +
                                    std::to_string(IssuePriceDate.year);
    return text;
}

const std::string& IssuePriceDateWords() {
    // Unlike the figures form, the day here is not padded with a zero.
    static const std::string text = std::to_string(IssuePriceDate.day) + " " +
                                    cp(kMonthsOf[IssuePriceDate.month - 1]) + " " +
                                    std::to_string(IssuePriceDate.year) + cp(u8" года");
    return text;
}

const std::string& ApplicationTitle() {
    // The issue number is written in decimal after the converted prefix.
    static const std::string text = cp(u8"ЦС - ") + std::to_string(IssueNumber);
    return text;
}

}  // namespace cenoskop
