// The used-vehicle extract of a model named by its identifier, on the sample issue: the year row
// it takes, and the same extract as the tab's selections give.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/cp1251.h"
#include "data/filter_controls.h"
#include "report/report_form.h"

namespace cenoskop {
namespace {

constexpr Date kIssueDay{2011, 8, 2};

// The sample issue as the main window loads it.
DataStore sampleStore() {
    DataStore store;
    store.folder = CENOSKOP_BIN_DIR;
    LoadModels(store);
    GetCost(store);
    GetOb(store);
    return store;
}

// Every text of the report: its name and its lines, band by band.
std::vector<std::pair<std::string, std::vector<std::string>>> textsOf(const Report& report) {
    std::vector<std::pair<std::string, std::vector<std::string>>> texts;
    for (const ReportBand& band : report.bands) {
        for (const ReportText& text : band.texts) texts.emplace_back(text.name, text.lines);
    }
    return texts;
}

// Worked out from sample/issue60/2.txt: the asking prices of model 10001 (Audi A4 (B7) 1.8 T MT,
// sale class 2) run from 2008 to 2004; every price of 10451 is 0; 11662 has no price line.
TEST(UsedExtractOf, TheYearRowOfTheModel) {
    const DataStore store = sampleStore();
    const struct {
        const char* name;
        const char* id;
        std::optional<std::string> year;
        std::vector<std::string> row;  // year, asking, sale, mileage; empty: no year row
    } cases[] = {
        {"the first priced year", "10001", std::nullopt, {"2008", "24900", "23530", "48.7"}},
        {"a year asked for", "10001", "2005", {"2005", "19000", "17960", "93.7"}},
        {"a year without a price", "10001", "2009", {}},
        {"every price 0", "10451", std::nullopt, {}},
        {"no price line", "11662", std::nullopt, {}},
        {"a year asked for without any price", "11662", "2008", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ModelOfMake> model = FindListedModel(store.ModelData, c.id);
        ASSERT_TRUE(model);
        const UsedExtractSource s = UsedExtractOf(store, *model, "Make", kIssueDay, c.year);
        EXPECT_EQ(s.makeName, "Make");
        EXPECT_EQ(s.modelId, c.id);
        if (c.row.empty()) {
            EXPECT_FALSE(s.year);
            continue;
        }
        ASSERT_TRUE(s.year);
        EXPECT_EQ((std::vector<std::string>(s.year->cells, s.year->cells + 4)), c.row);
    }
}

TEST(UsedExtractOf, TheCharacteristicsRowByRowAndTheCaptions) {
    const DataStore store = sampleStore();
    const UsedExtractSource s =
        UsedExtractOf(store, *FindListedModel(store.ModelData, "10001"), "Audi", kIssueDay, {});
    EXPECT_EQ(s.modelName, "A4 (B7) 1.8 T MT");
    // The sixteen characteristics the model's line fills, body type first.
    ASSERT_EQ(s.characteristics.size(), 16u);
    EXPECT_EQ(s.characteristics[0].caption, cp(u8"Тип кузова:"));
    EXPECT_EQ(s.characteristics[0].value, cp(u8"Седан"));
    EXPECT_EQ(s.characteristics[15].caption, cp(u8"Колесная база, мм:"));
    EXPECT_EQ(s.characteristics[15].value, "2648");
    EXPECT_EQ(s.captions.lrAVG, "15");
    EXPECT_EQ(s.captions.lrKZ, "");
}

// Every model of the sample, chosen in a fresh tab (make, then model, the first year), prints
// the extract its identifier gives; so does a later year chosen in the price grid.
TEST(UsedExtractOf, PrintsWhatTheTabsSelectionsPrint) {
    DataStore store = sampleStore();
    Dialogs dialogs;
    dialogs.confirm = [](const std::string&, const std::string&) { return true; };
    const std::vector<ListedMake> makes = ListMakes(store, "", "");
    int compared = 0;
    for (int r = 0; r < store.ModelCount(); r += 7) {
        const std::string id(store.ModelData.cell(r, 1));
        SCOPED_TRACE(id);
        const std::optional<ModelOfMake> model = FindListedModel(store.ModelData, id);
        ASSERT_TRUE(model);
        FilterControls filters;
        UsedCarsForm used(store, filters);
        NewCarsForm fresh(store, filters);
        used.clock = [] { return kIssueDay; };
        used.GetMarka();
        int makeRow = 1;
        while (makeRow < used.gMarka.rowCount() && used.gMarka.cell(1, makeRow) != model->makeCode)
            ++makeRow;
        ASSERT_LT(makeRow, used.gMarka.rowCount()) << "the make list lacks the model's make";
        used.gMarka.setSelectionSilently(makeRow);
        used.GetModelFromMarka();
        int modelRow = 1;
        while (modelRow < used.gModel.rowCount() && used.gModel.cell(1, modelRow) != id) ++modelRow;
        ASSERT_LT(modelRow, used.gModel.rowCount()) << "the make's list lacks the model";
        used.gModel.setSelectionSilently(modelRow);
        used.gModelClick();
        const bool later = used.gCost.rowCount() > 3;
        if (later) used.gCost.setSelectionSilently(3);

        ReportForm fromTab, fromId;
        fromTab.clock = fromId.clock = [] { return kIssueDay; };
        const std::optional<Report> expected = bPrintClick(fromTab, used, fresh, 0, store, dialogs);
        const std::optional<std::string> year =
            later ? std::optional<std::string>(used.gCost.cell(0, 3)) : std::nullopt;
        const std::optional<Report> got = UsedExtract(
            fromId, UsedExtractOf(store, *model, used.gMarka.cell(0, makeRow), kIssueDay, year),
            store, dialogs);
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (!expected) continue;
        EXPECT_EQ(textsOf(*got), textsOf(*expected));
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

}  // namespace
}  // namespace cenoskop
