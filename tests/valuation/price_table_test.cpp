/*
 * Tests the cost computations. GetPriceFromCost turns one model's cost line into rows of year,
 * asking price, sale price, expected mileage and an optional decline, with labels for the
 * normative mileage, the reduced new price and a mileage category. SalePrice, FillProbeg and
 * GetProbegCategory are also tested on their own. Call bundles the inputs with defaults, so each
 * case overrides only what it probes. Conversion failures throw EConvertError where they arise,
 * and the overload that fills a caller's PriceResult lets tests see what was written before the
 * throw.
 */
#include "valuation/price_table.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"
#include "data/errors.h"
#include "process_locale.h"
#include "valuation_fixtures.h"

namespace cenoskop {
namespace {

using valuation_testing::costLine;
using valuation_testing::shown;
using valuation_testing::tableOf;

// Mileage depends on the month as well as the year, so for 2010 August 2011 gives 15 months and
// May 2011 gives 12.
constexpr Date kAugust2011{2011, 8, 2};
constexpr Date kMay2011{2011, 5, 20};

// The inputs of one computation over `cost`, model "1", with overridable keys.
struct Call {
    // Holds the cost table by reference, so the Table must outlive the Call; each test declares
    // its table first.
    const Table& cost;
    std::string modelId = "1";
    std::string saleClass = "2";
    std::string vehicleClass = "0";
    std::string makeCode = "1";
    Date today = kAugust2011;
    bool developerView = false;

    // Field order follows PriceInputs. run() uses the overload that returns a result, and inputs()
    // feeds the one that fills a caller's PriceResult.
    PriceInputs inputs() const {
        return {modelId, saleClass, vehicleClass, makeCode, cost, today, developerView};
    }
    PriceResult run() const { return GetPriceFromCost(inputs()); }
};

// Collects one column across all result rows, in row order.
std::vector<std::string> column(const PriceResult& r, CostColumn c) {
    std::vector<std::string> out;
    for (const auto& row : r.rows) out.push_back(row.cells[c]);
    return out;
}

TEST(SalePrice, RoundsTwiceHalfToEvenToAMultipleOfTen) {
    struct Case {
        int32_t asking;
        int32_t saleClass;
        std::optional<int64_t> sale;
    };
    // The price is rounded twice, half to even: first the product to a whole number, then a tenth
    // of that to a whole number, which is multiplied by ten. The traces show class 2 taking 945 of
    // 1000 and class 1 taking 5115 of 5500. Any class outside 1 to 3 gives no price at all.
    const Case cases[] = {
        {1000, 2, 940},                            // 945 → 94.5 → 94
        {1500, 2, 1420},                           // 1417.5 → 1418 → 141.8 → 142
        {5500, 1, 5120},                           // 5115 → 511.5 → 512
        {7350, 1, 6840},                           // 6835.5 → 6836 → 683.6 → 684
        {1000, 3, 960},          {1344, 1, 1250},  // 1249.92 → 1250 → 125
        {1000, 0, std::nullopt}, {1000, 4, std::nullopt}, {1000, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asking) + " class " + std::to_string(c.saleClass));
        EXPECT_EQ(SalePrice(c.asking, c.saleClass), c.sale);
    }
}

TEST(GetPriceFromCost, ListsPricedYearsNewestFirstWithoutGapRows) {
    // 2009 is priced 0 and drops out without a gap row. 1970 at 100 gives 94.5, which rounds to
    // 94, then 9.4 rounds to 9, so the sale is 90. rowCount is rows plus one, here 4.
    const Table cost =
        tableOf({costLine(u8"1", u8"15", u8"0",
                          {{2010, u8"1500"}, {2009, u8"0"}, {2007, u8"1000"}, {1970, u8"100"}})});
    const PriceResult r = Call{cost}.run();
    EXPECT_EQ(column(r, kCostYear), (std::vector<std::string>{"2010", "2007", "1970"}));
    EXPECT_EQ(column(r, kCostAsking), (std::vector<std::string>{"1500", "1000", "100"}));
    EXPECT_EQ(column(r, kCostSale), (std::vector<std::string>{"1420", "940", "90"}));
    EXPECT_EQ(r.rowCount, 4);
    EXPECT_EQ(column(r, kCostDecline), (std::vector<std::string>{"", "", ""}))
        << "the decline column is filled only in the developer view";
}

TEST(GetPriceFromCost, SaleCellStaysEmptyOutsideTheThreeClasses) {
    const Table cost = tableOf({costLine(u8"1", u8"15", u8"0", {{2010, u8"1000"}})});
    Call call{cost};
    // Class 5 gives SalePrice no value, so the cell stays empty and is not written as 0.
    call.saleClass = "5";
    EXPECT_EQ(column(call.run(), kCostSale), (std::vector<std::string>{""}));
}

// The mileage cells and labels of a table of cases, for the process locale in force.
void expectMileageFigures() {
    struct Case {
        const char* name;
        const char8_t* normative;
        Date today;
        const char* mileage2010;  // the mileage of the 2010 row
        const char* lAVGProbeg;
        const char* lrAVG;
    };
    // The month counts in the case names fit 12 × (years apart) + month − 5. Mileage is normative
    // × months / 12, so 15 × 15 / 12 = 18.75, shown as 18.7, and −2 months gives −2.5. A normative
    // of 15.55 is first rounded to 15.5 and then used. A zero normative leaves both labels empty
    // but still writes 0 into the mileage cell.
    const Case cases[] = {
        {.name = "August 2011: 15 months",
         .normative = u8"15",
         .today = kAugust2011,
         .mileage2010 = "18.7",
         .lAVGProbeg = "Среднегодовой норм.пробег, тыс.км: \t15",
         .lrAVG = "15"},
        {.name = "May 2011: 12 months",
         .normative = u8"15",
         .today = kMay2011,
         .mileage2010 = "15",
         .lAVGProbeg = "Среднегодовой норм.пробег, тыс.км: \t15",
         .lrAVG = "15"},
        {.name = "current year before May: -2 months",
         .normative = u8"15",
         .today = Date{2010, 3, 1},
         .mileage2010 = "-2.5",
         .lAVGProbeg = "Среднегодовой норм.пробег, тыс.км: \t15",
         .lrAVG = "15"},
        {.name = "15.50 is written 15.5",
         .normative = u8"15.50",
         .today = kMay2011,
         .mileage2010 = "15.5",
         .lAVGProbeg = "Среднегодовой норм.пробег, тыс.км: \t15.5",
         .lrAVG = "15.5"},
        {.name = "normative rounded to one decimal first",
         .normative = u8"15.55",
         .today = kMay2011,
         .mileage2010 = "15.5",
         .lAVGProbeg = "Среднегодовой норм.пробег, тыс.км: \t15.5",
         .lrAVG = "15.5"},
        {.name = "zero: labels empty, mileage 0",
         .normative = u8"0",
         .today = kAugust2011,
         .mileage2010 = "0",
         .lAVGProbeg = "",
         .lrAVG = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model 1 with new price 0 and only 2010 priced at 1000; only the normative and the date
        // vary.
        const Table cost = tableOf({costLine(u8"1", c.normative, u8"0", {{2010, u8"1000"}})});
        Call call{cost};
        call.today = c.today;
        const PriceResult r = call.run();
        EXPECT_EQ(column(r, kCostMileage), (std::vector<std::string>{c.mileage2010}));
        EXPECT_EQ(shown(r.lAVGProbeg), c.lAVGProbeg);
        EXPECT_EQ(shown(r.lrAVG), c.lrAVG);
    }
}

TEST(GetPriceFromCost, ExpectedMileageAndNormativeMileage) {
    expectMileageFigures();
}

// A Ukrainian or Russian desktop (decimal comma) changes no figure.
TEST(GetPriceFromCost, FiguresKeepTheirPointUnderACommaLocale) {
    // Repeats the mileage cases under each comma-decimal locale, once switching every category and
    // once only LC_NUMERIC. This shows that reading a stored "7.5" and writing "16.9" do not
    // follow the process locale.
    for (const char* name : testing::kCommaLocales) {
        for (const int category : {LC_ALL, LC_NUMERIC}) {
            SCOPED_TRACE(std::string(name) + (category == LC_ALL ? " (all)" : " (numeric)"));
            testing::ScopedProcessLocale locale(name, category);
            ASSERT_TRUE(locale.active()) << "locale missing: run scripts/install-deps";
            // Makes sure the locale really changed the decimal point; otherwise the figures below
            // would pass without testing anything.
            ASSERT_EQ(testing::ScopedProcessLocale::decimalPoint(), ",");
            expectMileageFigures();
            const Table cost =
                tableOf({costLine(u8"1", u8"7.5", u8"0", {{2009, u8"1"}, {2008, u8"1"}})});
            EXPECT_EQ(column(Call{cost}.run(), kCostMileage),
                      (std::vector<std::string>{"16.9", "24.4"}));
        }
    }
}

TEST(GetPriceFromCost, MileageOfOlderYearsRoundsHalfwayTenthsDown) {
    // In August 2011 with g = 7.5: 2009 has 27 months, 16.875 → 16.9; 2008 has 39 months,
    // 24.375 → 24.4.
    const Table cost = tableOf({costLine(u8"1", u8"7.5", u8"0", {{2009, u8"1"}, {2008, u8"1"}})});
    // A tenth that is exactly halfway goes down: 12.25 becomes 12.2, as 18.75 became 18.7 in the
    // mileage cases, while 16.875 is past halfway and goes up.
    EXPECT_EQ(column(Call{cost}.run(), kCostMileage), (std::vector<std::string>{"16.9", "24.4"}));
    // 2010 in July 2011 (14 months) with g = 10.5: exactly halfway, 12.25 → 12.2.
    const Table halfway = tableOf({costLine(u8"1", u8"10.5", u8"0", {{2010, u8"1"}})});
    Call call{halfway};
    call.today = Date{2011, 7, 1};
    EXPECT_EQ(column(call.run(), kCostMileage), (std::vector<std::string>{"12.2"}));
}

TEST(GetPriceFromCost, DeclineColumnInTheDeveloperView) {
    struct Case {
        const char* name;
        const char8_t* newPrice;
        const char8_t* asking;
        const char* saleClass;
        const char* decline;
        bool error;
    };
    // The decline is 100 minus the sale as a percentage of the new price, rounded half to even.
    // 940 of 1000 is 94, decline 6. 1250 of 2000 is 62.5, rounded to 62, decline 38. 940 of 900 is
    // 104.4, rounded to 104, decline -4. A decline of 0 or below sets declineError. A zero new
    // price shows "-" and a missing sale price leaves the cell empty, and neither is an error.
    const Case cases[] = {
        {.name = "940 of 1000",
         .newPrice = u8"1000",
         .asking = u8"1000",
         .saleClass = "2",
         .decline = "6",
         .error = false},
        {.name = "1250 of 2000: 62.5 rounds to 62",
         .newPrice = u8"2000",
         .asking = u8"1344",
         .saleClass = "1",
         .decline = "38",
         .error = false},
        {.name = "no reduced new price",
         .newPrice = u8"0",
         .asking = u8"1000",
         .saleClass = "2",
         .decline = "-",
         .error = false},
        {.name = "sale equal to the new price",
         .newPrice = u8"940",
         .asking = u8"1000",
         .saleClass = "2",
         .decline = "0",
         .error = true},
        {.name = "sale above the new price",
         .newPrice = u8"900",
         .asking = u8"1000",
         .saleClass = "2",
         .decline = "-4",
         .error = true},
        {.name = "no sale price: empty cell, no error",
         .newPrice = u8"900",
         .asking = u8"1000",
         .saleClass = "7",
         .decline = "",
         .error = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table cost = tableOf({costLine(u8"1", u8"15", c.newPrice, {{2010, c.asking}})});
        Call call{cost};
        call.saleClass = c.saleClass;
        call.developerView = true;
        const PriceResult r = call.run();
        EXPECT_EQ(column(r, kCostDecline), (std::vector<std::string>{c.decline}));
        EXPECT_EQ(r.declineError, c.error);
        // Outside the developer view the same inputs must leave the column empty and the flag
        // clear, even in the error cases.
        call.developerView = false;
        const PriceResult plain = call.run();
        EXPECT_EQ(column(plain, kCostDecline), (std::vector<std::string>{""}));
        EXPECT_FALSE(plain.declineError);
    }
}

TEST(GetPriceFromCost, ReducedNewPriceOnScreenAndExtract) {
    struct Case {
        const char8_t* stored;
        const char* lPriceNew;
        const char* lrCN;
        const char* QRLabel15;
    };
    // The screen label rounds the stored new price to a whole number, half to even: 12345.5
    // becomes 12346 and 12344.5 becomes 12344. lrCN keeps the text as stored. An empty cell still
    // writes the prefixes with nothing after them. Only "0" leaves lPriceNew unwritten and the
    // extract fields empty.
    const Case cases[] = {
        {u8"12345.5", "Приведенная Цн: \t12346", "12345.5", "Приведенная Цн: "},
        {u8"12344.5", "Приведенная Цн: \t12344", "12344.5", "Приведенная Цн: "},
        {u8"20000", "Приведенная Цн: \t20000", "20000", "Приведенная Цн: "},
        {u8"", "Приведенная Цн: \t", "", "Приведенная Цн: "},
        {u8"0", "<unset>", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(reinterpret_cast<const char*>(c.stored));
        const Table cost = tableOf({costLine(u8"1", u8"15", c.stored, {{2010, u8"1000"}})});
        const PriceResult r = Call{cost}.run();
        EXPECT_EQ(shown(r.lPriceNew), c.lPriceNew);
        EXPECT_EQ(shown(r.lrCN), c.lrCN);
        EXPECT_EQ(shown(r.QRLabel15), c.QRLabel15);
    }
}

TEST(GetPriceFromCost, MileageCategoryOnlyForMakes35To45) {
    struct Case {
        const char* make;
        const char* vehicleClass;
        const char* lBusGruz;
    };
    // A category needs a make code from 35 to 45 inclusive and a vehicle class that has one. Makes
    // 34 and 46 and an empty make get none, and class 12 has none. The class text is converted
    // only for qualifying makes, so "not a number" passes under make 34.
    const Case cases[] = {
        {"34", "13", "<unset>"},
        {"35", "13", "Категория по пробегу: \tA3"},
        {"45", "13", "Категория по пробегу: \tA3"},
        {"46", "13", "<unset>"},
        {"35", "12", "<unset>"},
        {"", "13", "<unset>"},
        {"40", "11", "Категория по пробегу: \tA1,A2"},  // 1997 is 14 years old, 2010 is 1
        {"34", "not a number", "<unset>"},              // not read for other makes
    };
    // With normative 60, the priced years 2010 and 1997 give one younger and one older year in
    // August 2011.
    const Table cost =
        tableOf({costLine(u8"1", u8"60", u8"0", {{2010, u8"80000"}, {1997, u8"20000"}})});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.make) + " / " + c.vehicleClass);
        Call call{cost};
        call.makeCode = c.make;
        call.vehicleClass = c.vehicleClass;
        EXPECT_EQ(shown(call.run().lBusGruz), c.lBusGruz);
    }
}

// Builds rows holding only a year and an asking price, which is enough for the FillProbeg and
// GetProbegCategory cases here.
std::vector<PriceRow> yearsRows(std::initializer_list<std::pair<int, int>> yearAndPrice) {
    std::vector<PriceRow> rows;
    for (const auto& [year, price] : yearAndPrice) {
        PriceRow r;
        r.cells[kCostYear] = std::to_string(year);
        r.cells[kCostAsking] = std::to_string(price);
        rows.push_back(r);
    }
    return rows;
}

TEST(FillProbeg, FlagsOlderAndYoungerPricedYears) {
    // Today is 2011: 1999 is 12 years old, 2000 is 11.
    EXPECT_EQ(FillProbeg(12, yearsRows({{1999, 100}}), kAugust2011), 1);
    EXPECT_EQ(FillProbeg(12, yearsRows({{2000, 100}}), kAugust2011), 2);
    EXPECT_EQ(FillProbeg(12, yearsRows({{2000, 100}, {1999, 100}}), kAugust2011), 3);
    EXPECT_EQ(FillProbeg(12, {}, kAugust2011), 0);
    EXPECT_EQ(FillProbeg(12, yearsRows({{1990, -5}}), kAugust2011), 0)
        << "a price that is not above 0 counts for nothing";
}

TEST(GetProbegCategory, EveryClassAndBand) {
    struct Case {
        int classCode;
        std::vector<PriceRow> rows;
        const char* category;
    };
    // The trailing comments give each set's ages in August 2011. Classes 13, 18, 21, 24, 25, 26
    // and 31 get their category even with no rows. Banded classes get nothing without a priced
    // year, and classes 12 and 0 get nothing at all. For class 15, a set with only ages 14 and 3
    // still lists A6.
    const auto older = yearsRows({{1997, 1}});              // 14
    const auto middle = yearsRows({{2002, 1}, {2003, 1}});  // 9 and 8
    const auto young = yearsRows({{2008, 1}});              // 3
    const auto oldAndYoung = yearsRows({{2008, 1}, {1997, 1}});
    const auto oldAndMiddle = yearsRows({{2002, 1}, {1997, 1}});
    const auto middleAndYoung = yearsRows({{2008, 1}, {2002, 1}});
    const Case cases[] = {
        {11, older, "A1"},
        {11, young, "A2"},
        {11, oldAndYoung, "A1,A2"},
        {11, {}, ""},
        {13, {}, "A3"},
        {14, young, "A4"},
        {15, older, "A5"},
        {15, middle, "A6"},
        {15, young, "A7"},
        {15, middleAndYoung, "A6,A7"},
        {15, oldAndMiddle, "A5,A6"},
        {15, oldAndYoung, "A5,A6,A7"},
        {15, {}, ""},
        {18, {}, "A8"},
        {21, {}, "B1"},
        {22, older, "B2"},
        {22, young, "B3"},
        {22, oldAndYoung, "B2,B3"},
        {24, {}, "B4"},
        {25, {}, "B5"},
        {26, {}, "B6"},
        {27, older, "B7"},
        {27, young, "B8"},
        {27, oldAndYoung, "B7,B8"},
        {29, older, "B9"},
        {29, young, "B10"},
        {29, oldAndYoung, "B9,B10"},
        {31, {}, "B11"},
        {12, oldAndYoung, ""},
        {0, oldAndYoung, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("class " + std::to_string(c.classCode) + " expecting " + c.category);
        EXPECT_EQ(GetProbegCategory(c.classCode, c.rows, kAugust2011), c.category);
    }
}

TEST(GetPriceFromCost, AModelWithoutPricedYears) {
    // The only year is priced 0, so there are no rows and rowCount is 1. With no priced year the
    // category stays unwritten, yet the normative mileage label is still written.
    const Table cost = tableOf({costLine(u8"1", u8"15", u8"5000", {{2010, u8"0"}})});
    Call call{cost};
    call.makeCode = "40";
    call.vehicleClass = "15";
    const PriceResult r = call.run();
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.rowCount, 1);
    EXPECT_EQ(shown(r.lBusGruz), "<unset>") << "no priced year, no category";
    EXPECT_EQ(shown(r.lAVGProbeg), "Среднегодовой норм.пробег, тыс.км: \t15");
}

TEST(GetPriceFromCost, TheLastRowOfADuplicatedIdIsUsed) {
    // As with characteristics, the later of two lines with id 1 wins: the price is 2000, not 1000,
    // and model 2's 3000 is ignored.
    const Table cost = tableOf({costLine(u8"1", u8"15", u8"0", {{2010, u8"1000"}}),
                                costLine(u8"2", u8"15", u8"0", {{2010, u8"3000"}}),
                                costLine(u8"1", u8"15", u8"0", {{2010, u8"2000"}})});
    EXPECT_EQ(column(Call{cost}.run(), kCostAsking), (std::vector<std::string>{"2000"}));
}

TEST(GetPriceFromCost, AnEmptyIdLeavesFiftyEmptyRowsAndNoLabel) {
    // The cost line's id is also empty, yet nothing matches it. The grid gets 50 empty rows and no
    // label is written.
    const Table cost = tableOf({costLine(u8"", u8"15", u8"100", {{2010, u8"1000"}})});
    Call call{cost};
    call.modelId = "";
    const PriceResult r = call.run();
    EXPECT_EQ(r.rowCount, 50);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_FALSE(r.lAVGProbeg || r.lBusGruz || r.lPriceNew || r.lrAVG || r.lrCN || r.QRLabel15);
}

TEST(GetPriceFromCost, AModelWithoutACostRowShowsNoOtherModelsPrices) {
    const Table cost = tableOf({costLine(u8"2", u8"15", u8"9000", {{2010, u8"1000"}})});
    // Runs once with a table lacking id 1 and once with a default Table. Make 40 with class 13
    // would give A3 even without rows, so an unwritten lBusGruz shows that the category needs a
    // cost line. The normative and extract labels are written empty, and lPriceNew stays
    // unwritten.
    for (const Table* table : {&cost, static_cast<const Table*>(nullptr)}) {
        SCOPED_TRACE(table ? "id not in the table" : "empty table");
        const Table empty;
        Call call{table ? *table : empty};
        call.makeCode = "40";
        call.vehicleClass = "13";
        const PriceResult r = call.run();
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.rowCount, 1);
        EXPECT_EQ(shown(r.lAVGProbeg), "");
        EXPECT_EQ(shown(r.lPriceNew), "<unset>");
        EXPECT_EQ(shown(r.lBusGruz), "<unset>");
        EXPECT_EQ(shown(r.lrAVG), "");
        EXPECT_EQ(shown(r.lrCN), "");
        EXPECT_EQ(shown(r.QRLabel15), "");
    }
}

TEST(GetPriceFromCost, ConversionErrorsStopWhereTheyArise) {
    struct Case {
        const char* name;
        const char8_t* normative;
        const char8_t* newPrice;
        const char8_t* price2008;
        const char* saleClass;
        const char* make;
        const char* vehicleClass;
        const char* message;
        int rowsWritten;  // rows present in the result, the last one possibly partial
        int rowCount;
    };
    // The cases show the order of work. rowCount is already 50 when the normative mileage and the
    // new price are converted, before any row. Rows are then written cell by cell, so a bad 2008
    // price leaves two rows and an empty sale class fails in the first row. Make 40's vehicle
    // class is converted after the rows, with rowCount already 3. An empty normative fails, while
    // an empty new price is accepted in ReducedNewPriceOnScreenAndExtract.
    const Case cases[] = {
        {"normative mileage", u8"15,5", u8"0", u8"900", "2", "1", "0",
         "'15,5' is not a valid floating point value", 0, 50},
        {"reduced new price", u8"15", u8"abc", u8"900", "2", "1", "0",
         "'abc' is not a valid floating point value", 0, 50},
        {"empty normative mileage", u8"", u8"0", u8"900", "2", "1", "0",
         "'' is not a valid floating point value", 0, 50},
        {"year price", u8"15", u8"0", u8"9OO", "2", "1", "0", "'9OO' is not a valid integer value",
         2, 50},
        {"empty sale class", u8"15", u8"0", u8"900", "", "1", "0",
         "'' is not a valid integer value", 1, 50},
        {"vehicle class of a bus make", u8"15", u8"0", u8"900", "2", "40", "A",
         "'A' is not a valid integer value", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table cost = tableOf(
            {costLine(u8"1", c.normative, c.newPrice, {{2010, u8"1000"}, {2008, c.price2008}})});
        Call call{cost};
        call.saleClass = c.saleClass;
        call.makeCode = c.make;
        call.vehicleClass = c.vehicleClass;
        PriceResult r;
        try {
            // Fills a PriceResult declared outside the try, so the partial state can still be
            // checked after the throw.
            GetPriceFromCost(call.inputs(), r);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), std::string(c.message));
        }
        EXPECT_EQ(static_cast<int>(r.rows.size()), c.rowsWritten);
        EXPECT_EQ(r.rowCount, c.rowCount);
        EXPECT_FALSE(r.lAVGProbeg || r.lBusGruz || r.lPriceNew || r.lrAVG || r.lrCN || r.QRLabel15)
            << "the labels are written after the rows";
    }
}

TEST(GetPriceFromCost, APartialRowKeepsWhatWasWrittenBeforeTheError) {
    // The 2010 row is complete with sale 940. The 2008 row has its year but an empty asking cell,
    // because the throw comes from converting "x".
    const Table cost = tableOf({costLine(u8"1", u8"15", u8"0", {{2010, u8"1000"}, {2008, u8"x"}})});
    PriceResult r;
    EXPECT_THROW(GetPriceFromCost(Call{cost}.inputs(), r), EConvertError);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].cells[kCostSale], "940");
    EXPECT_EQ(r.rows[1].cells[kCostYear], "2008");
    EXPECT_EQ(r.rows[1].cells[kCostAsking], "");
}

TEST(GCostColumnWidth, FourColumnsVisibleOrFiveInTheDeveloperView) {
    // The cases fit (width − 5) divided by the visible column count and truncated: 288 / 4 = 72,
    // 288 / 5 = 57.6 gives 57, 295 / 4 = 73.75 gives 73.
    EXPECT_EQ(gCostColumnWidth(293, false), 72);
    EXPECT_EQ(gCostColumnWidth(293, true), 57);
    EXPECT_EQ(gCostColumnWidth(300, false), 73);
}

TEST(TraceLines, PriceTableAndCategories) {
    const Table cost =
        tableOf({costLine(u8"1", u8"60", u8"0", {{2010, u8"80000"}, {1997, u8"20000"}})});
    Call call{cost};
    call.makeCode = "40";
    call.vehicleClass = "15";
    const auto lines = valuation_testing::traced([&] { call.run(); });
    // Class 15 calls FillProbeg twice, with age 12 and then 7, after the entry line. The trace
    // records that order, so an added or reordered call fails the test.
    EXPECT_EQ(lines, (std::vector<std::string>{"procedure GetPriceFromCost;",
                                               "function FillProbeg 12", "function FillProbeg 7"}));
}

}  // namespace
}  // namespace cenoskop
