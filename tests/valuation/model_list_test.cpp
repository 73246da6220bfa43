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

std::vector<std::string> listedIds(const Grid& g) {
    std::vector<std::string> ids;
    for (int r = 1; r < g.rowCount(); ++r) ids.push_back(g.cell(kModelId, r));
    return ids;
}

TEST(FillModelList, FiltersByBodyEngineNameAndDisplacement) {
    struct Case {
        const char* name;
        const char8_t* model;
        const char8_t* body;
        const char8_t* engine;
        int from;
        int to;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"no filter", u8"", nullptr, nullptr, 0, 0, {"11", "12", "13", "14", "15", "16"}},
        {"Седан: Latin C and Cyrillic С, not c", u8"", u8"Седан", nullptr, 0, 0, {"11", "12"}},
        {"Хетчбек: Cyrillic Х and Latin X", u8"", u8"Хетчбек", nullptr, 0, 0, {"14", "15"}},
        {"Автобус: Latin B", u8"", u8"Автобус", nullptr, 0, 0, {"16"}},
        {"a typed body text lists nothing", u8"", u8"Седа", nullptr, 0, 0, {}},
        {"Бензин: exactly Б", u8"", nullptr, u8"Бензин", 0, 0, {"11", "13"}},
        {"Дизель", u8"", nullptr, u8"Дизель", 0, 0, {"12", "16"}},
        {"a typed engine text lists nothing", u8"", nullptr, u8"Газ", 0, 0, {}},
        {"lower-case name filter", u8"sed", nullptr, nullptr, 0, 0, {"11", "13"}},
        {"Cyrillic name filter", u8"хЕТ", nullptr, nullptr, 0, 0, {"14"}},
        {"Latin letters do not match Cyrillic", u8"CЕДАН", nullptr, nullptr, 0, 0, {}},
        {"lower bound inclusive", u8"", nullptr, nullptr, 1600, 0, {"11", "12", "14", "15", "16"}},
        {"upper bound inclusive", u8"", nullptr, nullptr, 0, 2000, {"11", "12", "13"}},
        {"both bounds", u8"", nullptr, nullptr, 1600, 2000, {"11", "12"}},
        {"no displacement counts as 9999 (upper)",
         u8"",
         nullptr,
         nullptr,
         0,
         9998,
         {"11", "12", "13", "14", "16"}},
        {"no displacement counts as 9999 (lower)", u8"", nullptr, nullptr, 9999, 0, {"15"}},
        {"lower above upper lists nothing", u8"", nullptr, nullptr, 2000, 1600, {}},
        {"filters combine", u8"s", u8"Седан", u8"Бензин", 1600, 0, {"11"}},
    };
    const Table models = catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFilterValues f = NoModelFilters();
        f.model = cp(c.model);
        if (c.body) f.body = cp(c.body);
        if (c.engine) f.engine = cp(c.engine);
        f.volumeFrom = c.from;
        f.volumeTo = c.to;
        Grid g(kModelColumns);
        FillModelList("1", models, f, g);
        EXPECT_EQ(listedIds(g), c.ids);
        EXPECT_EQ(toUtf8(g.cell(kModelName, 0)), "Модель ТС");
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

TEST(FillModelList, RebuildingEmptiesTheRowsOfTheLongerList) {
    Grid g(kModelColumns);
    FillModelList("1", catalogue(), NoModelFilters(), g);
    FillModelList("2", catalogue(), NoModelFilters(), g);
    EXPECT_EQ(listedIds(g), std::vector<std::string>{"21"});
    EXPECT_EQ(g.cell(kModelId, 2), "") << "cells of the earlier list are emptied";
}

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
    EXPECT_THROW(FindListedModel(models, "11"), EConvertError);
    EXPECT_EQ(FindListedModel(models, "21")->model.name, "Other make");
}

}  // namespace
}  // namespace cenoskop
