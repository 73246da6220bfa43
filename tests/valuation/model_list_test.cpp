/*
 * Tests FillModelList, which rebuilds a Grid of one make's models under body, engine, name and
 * displacement filters, and FindListedModel, which looks a model up by id through its make's list.
 * Row 0 of the grid is the header, models start at row 1, and hidden columns carry id, group,
 * class and sale class. A displacement that fails to convert throws EConvertError and leaves the
 * rows already written in place.
 */
#include "valuation/model_list.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"
#include "data/errors.h"
#include "data/filter_controls.h"
#include "valuation_fixtures.h"

namespace cenoskop {
namespace {

using valuation_testing::modelLine;
using valuation_testing::tableOf;

// Models of make 1 (and one of make 2) covering the body, engine and displacement codes.
Table catalogue() {
    // Displacement is column 5, body code 7, engine code 8. Model 15 has no displacement and model
    // 14 no engine code. Model 21 belongs to make 2, so it never lists under make 1.
    return tableOf({
        modelLine(u8"1", u8"11", u8"Sedan Latin", {{5, u8"1600"}, {7, u8"C"}, {8, u8"Б"}}),
        modelLine(u8"1", u8"12", u8"Седан кириллица", {{5, u8"2000"}, {7, u8"С"}, {8, u8"Д"}}),
        modelLine(u8"1", u8"13", u8"sedan lower", {{5, u8"1599"}, {7, u8"c"}, {8, u8"Б"}}),
        modelLine(u8"1", u8"14", u8"Хетч кириллица", {{5, u8"2001"}, {7, u8"Х"}, {8, u8""}}),
        modelLine(u8"1", u8"15", u8"Hatch Latin", {{5, u8""}, {7, u8"X"}, {8, u8"б"}}),
        modelLine(u8"2", u8"21", u8"Other make", {{5, u8"1600"}, {7, u8"C"}, {8, u8"Б"}}),
        modelLine(u8"1", u8"16", u8"Bus",
                  {{5, u8"7000"}, {7, u8"B"}, {8, u8"Д"}, {10, u8"15"}, {18, u8"G7"}, {25, u8"3"}}),
    });
}

// Reads the id column from row 1 to the last row, skipping the header in row 0.
std::vector<std::string> listedIds(const Grid& g) {
    std::vector<std::string> ids;
    for (int r = 1; r < g.rowCount(); ++r) ids.push_back(g.cell(kModelId, r));
    return ids;
}

TEST(FillModelList, FiltersByBodyEngineNameAndDisplacement) {
    // Unnamed fields filter nothing.
    struct Case {
        const char* name;
        const char8_t* model = u8"";
        const char8_t* body = nullptr;
        const char8_t* engine = nullptr;
        int from = 0;
        int to = 0;
        std::vector<std::string> ids;
    };
    // Name filtering ignores case within one script, so sed finds Sedan Latin and sedan lower, and
    // хЕТ finds Хетч. A Latin C never matches Cyrillic С. Both bounds are inclusive. A missing
    // displacement counts as 9999, so model 15 fails an upper bound of 9998 and is the only one
    // passing a lower bound of 9999.
    const Case cases[] = {
        {.name = "no filter", .ids = {"11", "12", "13", "14", "15", "16"}},
        {.name = "Седан: Latin C and Cyrillic С, not c", .body = u8"Седан", .ids = {"11", "12"}},
        {.name = "Хетчбек: Cyrillic Х and Latin X", .body = u8"Хетчбек", .ids = {"14", "15"}},
        {.name = "Автобус: Latin B", .body = u8"Автобус", .ids = {"16"}},
        {.name = "a typed body text lists nothing", .body = u8"Седа", .ids = {}},
        {.name = "Бензин: exactly Б", .engine = u8"Бензин", .ids = {"11", "13"}},
        {.name = "Дизель", .engine = u8"Дизель", .ids = {"12", "16"}},
        {.name = "a typed engine text lists nothing", .engine = u8"Газ", .ids = {}},
        {.name = "lower-case name filter", .model = u8"sed", .ids = {"11", "13"}},
        {.name = "Cyrillic name filter", .model = u8"хЕТ", .ids = {"14"}},
        {.name = "Latin letters do not match Cyrillic", .model = u8"CЕДАН", .ids = {}},
        {.name = "lower bound inclusive", .from = 1600, .ids = {"11", "12", "14", "15", "16"}},
        {.name = "upper bound inclusive", .to = 2000, .ids = {"11", "12", "13"}},
        {.name = "both bounds", .from = 1600, .to = 2000, .ids = {"11", "12"}},
        {.name = "no displacement counts as 9999 (upper)",
         .to = 9998,
         .ids = {"11", "12", "13", "14", "16"}},
        {.name = "no displacement counts as 9999 (lower)", .from = 9999, .ids = {"15"}},
        {.name = "lower above upper lists nothing", .from = 2000, .to = 1600, .ids = {}},
        {.name = "filters combine",
         .model = u8"s",
         .body = u8"Седан",
         .engine = u8"Бензин",
         .from = 1600,
         .ids = {"11"}},
    };
    const Table models = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from NoModelFilters and overrides only the fields a case names; a null body or
        // engine keeps that default.
        ModelFilterValues f = NoModelFilters();
        f.model = cp(c.model);
        if (c.body) f.body = cp(c.body);
        if (c.engine) f.engine = cp(c.engine);
        f.volumeFrom = c.from;
        f.volumeTo = c.to;
        // A fresh grid for each case, so rows from an earlier case can't be mistaken for listed
        // ones; reuse has its own test.
        Grid g(kModelColumns);
        FillModelList("1", models, f, g);
        EXPECT_EQ(listedIds(g), c.ids);
        EXPECT_EQ(toUtf8(g.cell(kModelName, 0)), "Модель ТС");
        // The header row is fixed only when at least one model is listed.
        EXPECT_EQ(g.fixedRows(), c.ids.empty() ? 0 : 1);
    }
}

TEST(FillModelList, CarriesTheKeysInTheHiddenColumns) {
    Grid g(kModelColumns);
    ModelFilterValues f = NoModelFilters();
    f.model = cp(u8"bus");
    FillModelList("1", catalogue(), f, g);
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(kModelName, 1), "Bus") << "the name as stored, not upper-cased";
    EXPECT_EQ(g.cell(kModelId, 1), "16");
    EXPECT_EQ(g.cell(kModelGroup, 1), "G7");
    EXPECT_EQ(g.cell(kModelClass, 1), "15");
    EXPECT_EQ(g.cell(kModelSaleClass, 1), "3");
}

// Make 1 lists six models and make 2 one, so the second fill must empty the old cells from row 2
// on, not just overwrite row 1.
TEST(FillModelList, RebuildingEmptiesTheRowsOfTheLongerList) {
    Grid g(kModelColumns);
    FillModelList("1", catalogue(), NoModelFilters(), g);
    FillModelList("2", catalogue(), NoModelFilters(), g);
    EXPECT_EQ(listedIds(g), std::vector<std::string>{"21"});
    EXPECT_EQ(g.cell(kModelId, 2), "") << "cells of the earlier list are emptied";
}

// Displacement is converted for every make-1 line whatever the filters, so "1.6" throws even
// though body U fails Седан, while make 2's "bad" is never read. Row 1 keeps model 1, row 2 stays
// empty, and the row count of 7 set at construction is not trimmed.
TEST(FillModelList, ABadDisplacementFailsWhateverTheFiltersAndKeepsTheRowsListed) {
    const Table models = tableOf({
        modelLine(u8"1", u8"1", u8"first", {{5, u8"1600"}, {7, u8"C"}}),
        modelLine(u8"2", u8"9", u8"other make", {{5, u8"bad"}}),
        modelLine(u8"1", u8"2", u8"second", {{5, u8"1.6"}, {7, u8"U"}}),
        modelLine(u8"1", u8"3", u8"third", {{5, u8"2000"}, {7, u8"C"}}),
    });
    Grid g(kModelColumns, 7);
    ModelFilterValues f = NoModelFilters();
    f.body = cp(u8"Седан");  // would reject the bad row anyway
    try {
        FillModelList("1", models, f, g);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1.6' is not a valid integer value");
    }
    EXPECT_EQ(g.cell(kModelId, 1), "1");
    EXPECT_EQ(g.cell(kModelId, 2), "");
    EXPECT_EQ(g.rowCount(), 7) << "the row count is left as it was";
}

TEST(FindListedModel, TheFirstRowOfTheIdUnderItsOwnMakeOrNothing) {
    Table models = catalogue();
    models.appendLine(modelLine(u8"2", u8"16", u8"Bus of another make"));
    // Returns the first line with the id under that line's own make, so make 1's bus shadows the
    // make-2 model 16 appended later. Unknown and empty ids give nothing.
    const auto bus = FindListedModel(models, "16");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->makeCode, "1");
    EXPECT_EQ(bus->model.name, "Bus");
    EXPECT_EQ(bus->model.group, "G7");
    EXPECT_EQ(bus->model.vehicleClass, "15");
    EXPECT_EQ(bus->model.saleClass, "3");
    EXPECT_FALSE(FindListedModel(models, "99"));
    EXPECT_FALSE(FindListedModel(models, ""));

    // Found through its make's list: a bad displacement of that make fails as the list does.
    models.appendLine(modelLine(u8"1", u8"17", u8"Broken", {{5, u8"x"}}));
    // The broken line joins make 1's list, so looking up any make-1 id such as 11 now throws,
    // while make 2's 21 is unaffected.
    EXPECT_THROW(FindListedModel(models, "11"), EConvertError);
    EXPECT_EQ(FindListedModel(models, "21")->model.name, "Other make");
}

}  // namespace
}  // namespace cenoskop
