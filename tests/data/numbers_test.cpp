/*
 * Checks the numeric helpers: rounding half to even into 64-bit integers and to one decimal,
 * writing in the shortest general form, and strict reading of 32-bit integers and
 * extended-precision decimals. Failed conversions must raise EInvalidOp or EConvertError, each
 * with a fixed message text. The last two tests run under a process locale whose decimal separator
 * is a comma, and they show that figures are still read and written with a point.
 * ScopedProcessLocale must put back the earlier locale when it goes out of scope, and the test
 * checks this after its loop.
 */
#include "data/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "data/errors.h"
#include "process_locale.h"

namespace cenoskop {
namespace {

// Only exact halves go to the even neighbour: 62.5 gives 62, 67.5 gives 68 and -2.5 gives -2,
// while 2.4999 is below the half and gives 2.
TEST(Numbers, RoundsHalfToEven) {
    const struct {
        long double in;
        int64_t out;
    } cases[] = {{62.5L, 62}, {67.5L, 68}, {1417.5L, 1418}, {42.5L, 42}, {43.5L, 44},
                 {0.5L, 0},   {1.5L, 2},   {-2.5L, -2},     {94.5L, 94}, {2.4999L, 2}};
    for (const auto& c : cases) {
        // The input is narrowed to double only for the trace message; RoundHalfEven still receives
        // the long double.
        SCOPED_TRACE(static_cast<double>(c.in));
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
}

TEST(Numbers, RoundingBeyondTheIntegerRangeFailsAsTheRunTimeDoes) {
    // The edges of the 64-bit range still round.
    EXPECT_EQ(RoundHalfEven(-0x1p63L), INT64_MIN);
    // 2^63 - 1 is INT64_MAX, so this is the largest value that must still round; 2^63 in the list
    // below is one past it.
    EXPECT_EQ(RoundHalfEven(0x1p63L - 1), INT64_MAX);
    // Each of these must throw EInvalidOp; reaching ADD_FAILURE means a value was returned
    // instead.
    const long double beyond[] = {0x1p63L,
                                  -0x1p63L - 1,
                                  1e95L,
                                  -1e300L,
                                  std::numeric_limits<long double>::infinity(),
                                  std::numeric_limits<long double>::quiet_NaN()};
    for (const long double v : beyond) {
        SCOPED_TRACE(static_cast<double>(v));
        try {
            RoundHalfEven(v);
            ADD_FAILURE() << "rounded";
        } catch (const EInvalidOp& e) {
            // Only this exact text is accepted, not just the exception type.
            EXPECT_STREQ(e.what(), "Invalid floating point operation");
        }
    }
    // One decimal goes through the same rounding of the tenths: a normative mileage of 1E95.
    EXPECT_THROW(RoundTo1(static_cast<double>(StrToFloat("1E95"))), EInvalidOp);
    // An infinite double fails in RoundTo1 just as it does in RoundHalfEven.
    EXPECT_THROW(RoundTo1(std::numeric_limits<double>::infinity()), EInvalidOp);
}

// Exact binary inputs trace simply: 18.75 is 187.5 tenths, which goes to the even 187 and is
// written "18.7"; 12.25 gives 122 and "12.2"; 0.25 gives 2 and "0.2"; 18.76 is 187.6 tenths,
// giving 188 and "18.8".
TEST(Numbers, RoundsToOneDecimalThroughTheStoredTenth) {
    // Compared as written: the product with the stored tenth may sit one unit in the last place
    // off the double literal, which the 15-digit form does not show.
    const struct {
        double in;
        const char* out;
    } cases[] = {{18.75, "18.7"}, {12.25, "12.2"}, {0.25, "0.2"},  {19.125, "19.1"},
                 {15.55, "15.5"}, {3.35, "3.3"},   {-2.5, "-2.5"}, {15.0, "15"},
                 {18.76, "18.8"}, {0.0, "0"},      {1.05, "1"},    {1.15, "1.1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FloatToStr(RoundTo1(c.in)), c.out);
    }
    // A double-precision quotient would give 18.8 here.
    EXPECT_NE(FloatToStr(RoundTo1(18.75)), "18.8");
}

// At most 15 significant digits are written, trailing zeros are dropped, and an exponent is
// written as "E" with no plus sign and no padding, so 1e15 gives "1E15" and 1/3 gives fifteen
// threes.
TEST(Numbers, WritesTheShortestGeneralForm) {
    const struct {
        long double in;
        const char* out;
    } cases[] = {
        {15.0L, "15"},         {18.7, "18.7"},  {-2.5L, "-2.5"}, {0.0L, "0"},
        {12345.5L, "12345.5"}, {1e15L, "1E15"}, {0.1, "0.1"},    {1.0L / 3, "0.333333333333333"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        EXPECT_EQ(FloatToStr(c.in), c.out);
    }
    // The rounded tenth written back out shows no error in the last place.
    EXPECT_EQ(FloatToStr(RoundTo1(18.75)), "18.7");
}

// Leading spaces are skipped, but a trailing space fails. A "$" prefix reads hexadecimal, so "$1F"
// is 31. 2147483648, one past INT32_MAX, is refused, and so is a lone sign.
TEST(Numbers, ReadsWholeNumbersAsThirtyTwoBitIntegers) {
    EXPECT_EQ(StrToInt("1000"), 1000);
    EXPECT_EQ(StrToInt("-35"), -35);
    EXPECT_EQ(StrToInt("  7"), 7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(StrToInt("$1F"), 31);
    // StrToIntDef returns the given default for bad text instead of throwing.
    EXPECT_EQ(StrToIntDef("x", 9), 9);
    for (const char* bad : {"", " ", "12a", "1.5", "2147483648", "1 ", "+", "-"}) {
        SCOPED_TRACE(bad);
        try {
            StrToInt(bad);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

// Spaces around the number are accepted, but a comma, "inf", "nan" and hexadecimal are refused
// with the quoted text in the message.
TEST(Numbers, ReadsDecimalsInExtendedPrecision) {
    EXPECT_EQ(StrToFloat("15.50"), 15.5L);
    EXPECT_EQ(StrToFloat(" 12345.5 "), 12345.5L);
    EXPECT_EQ(StrToFloat("-3"), -3.0L);
    EXPECT_EQ(StrToFloat("0.1"), 0.1L);  // the extended value, not the double
    // The text is read straight into long double, so it is not equal to the double 0.1 widened
    // afterwards.
    EXPECT_NE(StrToFloat("0.1"), static_cast<long double>(0.1));
    for (const char* bad : {"", "15,5", "abc", "1.2.3", "inf", "nan", "0x10"}) {
        SCOPED_TRACE(bad);
        try {
            StrToFloat(bad);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid floating point value");
        }
    }
}

// A Ukrainian or Russian desktop (Qt sets the C library's locale from it) gives the process a
// decimal comma; figures keep ".".
TEST(Numbers, ReadAndWriteWithAPointUnderACommaLocale) {
    // The locale is set both for every category and for LC_NUMERIC alone.
    const struct {
        const char* name;
        int category;
    } settings[] = {{"uk_UA.UTF-8", LC_ALL},
                    {"ru_RU.UTF-8", LC_ALL},
                    {"uk_UA.UTF-8", LC_NUMERIC},
                    {"ru_RU.UTF-8", LC_NUMERIC}};
    for (const auto& setting : settings) {
        SCOPED_TRACE(std::string(setting.name) +
                     (setting.category == LC_ALL ? " (all)" : " (numeric)"));
        testing::ScopedProcessLocale locale(setting.name, setting.category);
        // A failed ASSERT ends the whole test and not just this setting, so a missing locale stops
        // every later check.
        ASSERT_TRUE(locale.active()) << "locale missing: run scripts/install-deps";
        // Without a real comma the checks below would prove nothing.
        ASSERT_EQ(testing::ScopedProcessLocale::decimalPoint(), ",");
        const struct {
            long double in;
            const char* out;
        } written[] = {{278.7L, "278.7"},   {15.5L, "15.5"},
                       {48.7L, "48.7"},     {-2.5L, "-2.5"},
                       {1.5e-7L, "1.5E-7"}, {1.0L / 3, "0.333333333333333"},
                       {1e15L, "1E15"},     {123456789012345678.0L, "1.23456789012346E17"}};
        for (const auto& w : written) EXPECT_EQ(FloatToStr(w.in), w.out);
        EXPECT_EQ(FloatToStr(RoundTo1(18.75)), "18.7");
        EXPECT_EQ(StrToFloat("15.50"), 15.5L);
        for (const char* text : {"18.7", "-1234.5"}) EXPECT_EQ(FloatToStr(StrToFloat(text)), text);
        EXPECT_EQ(StrToFloat("0.1"), 0.1L);
        // The comma is still refused, even though the locale uses it.
        EXPECT_THROW(StrToFloat("15,5"), EConvertError);
        EXPECT_EQ(StrToInt("1000"), 1000);
        EXPECT_EQ(IntToStr(-1234567), "-1234567");
    }
    // Every ScopedProcessLocale has been destroyed by this point, so the original separator must
    // be back.
    EXPECT_NE(testing::ScopedProcessLocale::decimalPoint(), ",");  // restored
}

// errorBoxText adds a full stop only when the text does not already end with one.
TEST(Numbers, ErrorBoxAddsAFullStopOnlyWhenMissing) {
    EXPECT_EQ(errorBoxText("UnCryptString failed"), "UnCryptString failed.");
    EXPECT_EQ(errorBoxText("Done."), "Done.");
}

}  // namespace
}  // namespace cenoskop
