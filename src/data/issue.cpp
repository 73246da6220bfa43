#include "issue.h"

#include <array>

#include "cp1251.h"
#include "ui_text.h"

namespace cenoskop {

namespace {

// The months' names as a date is written in words, in the nominative ("август") and in the
// genitive ("2 августа").
// Shown in the interface language.
constexpr std::array<const char*, 12> kMonths = {
    CS_TR("Issue", "январь"),  CS_TR("Issue", "февраль"), CS_TR("Issue", "март"),
    CS_TR("Issue", "апрель"),  CS_TR("Issue", "май"),     CS_TR("Issue", "июнь"),
    CS_TR("Issue", "июль"),    CS_TR("Issue", "август"),  CS_TR("Issue", "сентябрь"),
    CS_TR("Issue", "октябрь"), CS_TR("Issue", "ноябрь"),  CS_TR("Issue", "декабрь")};
constexpr std::array<const char*, 12> kMonthsOf = {
    CS_TR("Issue", "января"),  CS_TR("Issue", "февраля"), CS_TR("Issue", "марта"),
    CS_TR("Issue", "апреля"),  CS_TR("Issue", "мая"),     CS_TR("Issue", "июня"),
    CS_TR("Issue", "июля"),    CS_TR("Issue", "августа"), CS_TR("Issue", "сентября"),
    CS_TR("Issue", "октября"), CS_TR("Issue", "ноября"),  CS_TR("Issue", "декабря")};

static_assert(IssuePriceDate.month >= 1 && IssuePriceDate.month <= 12);

}  // namespace

const std::string& IssueCipherTag() {
    static const std::string text = cp(IssueCipherTagUtf8);
    return text;
}

const std::string& IssueMonth() {
    return uiText("Issue", kMonths[IssuePriceDate.month - 1]);
}

const std::string& IssuePriceDateText() {
    const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    static const std::string text = twoDigits(IssuePriceDate.day) + "." +
                                    twoDigits(IssuePriceDate.month) + "." +
                                    std::to_string(IssuePriceDate.year);
    return text;
}

std::string IssuePriceDateWords() {
    return std::to_string(IssuePriceDate.day) + " " +
           uiText("Issue", kMonthsOf[IssuePriceDate.month - 1]) + " " +
           std::to_string(IssuePriceDate.year) + uiText("Issue", " года");
}

std::string ApplicationTitle() {
    return uiText("Issue", "ЦС - ") + std::to_string(IssueNumber);
}

}  // namespace cenoskop
