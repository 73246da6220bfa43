/*
 * Tests for UsedCarsForm, run against a small data issue written to a temporary folder. The
 * fixture writes the makes, models and cost lines, points the DataStore at that folder, fixes the
 * clock and collects information dialogs as strings. Each test calls FormCreate (usually through
 * create()), then drives grid clicks, filter edits, combo choices and key presses. It checks the
 * grid cells, labels and extract fields that result. Many tests also compare the lines a call
 * writes to the trace log, captured by traced(), with expected sequences, so the order in which
 * handlers cascade is pinned as well as their results.
 */
#include "valuation/used_cars_form.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/cp1251.h"
#include "data/errors.h"
#include "data/trace_log.h"
#include "valuation/price_table.h"
#include "valuation_fixtures.h"

namespace cenoskop {
namespace {

using valuation_testing::costLine;
using valuation_testing::modelLine;
using valuation_testing::TempIssue;
using valuation_testing::traced;

using Lines = std::vector<std::string>;

// The trace of one make click and of one model click.
const Lines kMakeClick = {"procedure LabelClear", "procedure GetModelFromMarka;",
                          "procedure GetCharFromModel;", "procedure GetPriceFromCost;"};
const Lines kModelClick = {"procedure LabelClear", "procedure GetCharFromModel;",
                           "procedure GetPriceFromCost;"};
const std::string kGetMarka = "procedure GetMarka";
// The category of a class-15 bus with priced years on both sides of 12 years.
const Lines kBusCategory = {"function FillProbeg 12", "function FillProbeg 7"};

// Joins expected trace sequences in the order given, so a cascade can be written as the sum of the
// clicks it runs.
Lines concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Index of the combo item with this text.
int itemOf(const ComboBox& box, const char8_t* text) {
    for (size_t i = 0; i < box.items.size(); ++i) {
        if (box.items[i] == cp(text)) return static_cast<int>(i);
    }
    return -1;
}

// A small issue: four ordinary makes, a bus make and two makes whose data fail.
void writeIssue(const TempIssue& issue) {
    issue.write(0, {cp(u8"1#Audi#"), cp(u8"2#BMW#"), cp(u8"40#ЛАЗ#"), cp(u8"7#Москвич#"),
                    cp(u8"9#Bad volume#"), cp(u8"8#Broken prices#")});
    // Model 103 (Q7) gets no cost line, which the no-prices test relies on. Model 902's "1,6" in
    // field 5 is the value the displacement error test expects to fail integer conversion, after
    // 901 has already been listed.
    issue.write(1,
                {
                    modelLine(u8"1", u8"101", u8"A4 1.8",
                              {{5, u8"1781"},
                               {7, u8"C"},
                               {8, u8"Б"},
                               {9, u8"П"},
                               {17, u8"Хороший автомобиль"},
                               {18, u8"AU1"},
                               {19, u8"Audi 80"},
                               {20, u8"1.1"},
                               {25, u8"2"}}),
                    modelLine(u8"1", u8"102", u8"A6 2.5 TDI",
                              {{5, u8"2496"}, {7, u8"U"}, {8, u8"Д"}, {18, u8"AU1"}, {25, u8"1"}}),
                    modelLine(u8"1", u8"103", u8"Q7 3.0 TDI",
                              {{5, u8"2967"}, {7, u8"Of"}, {8, u8"Д"}, {25, u8"2"}}),
                    modelLine(u8"1", u8"104", u8"TT 1.8",
                              {{5, u8"1781"}, {7, u8"Cb"}, {8, u8"Б"}, {25, u8"2"}}),
                    modelLine(u8"2", u8"201", u8"320i",
                              {{5, u8"1995"}, {7, u8"C"}, {8, u8"Б"}, {25, u8"2"}}),
                    modelLine(u8"2", u8"202", u8"X5 4.4",
                              {{5, u8"4398"}, {7, u8"Of"}, {8, u8"Б"}, {25, u8"3"}}),
                    modelLine(u8"40", u8"401", u8"A183 Ситі",
                              {{7, u8"B"}, {8, u8"Д"}, {10, u8"15"}, {25, u8"3"}}),
                    modelLine(u8"7", u8"701", u8"2140",
                              {{5, u8"1478"}, {7, u8"С"}, {8, u8"Б"}, {25, u8"2"}}),
                    modelLine(u8"9", u8"901", u8"ok", {{5, u8"1600"}, {25, u8"2"}}),
                    modelLine(u8"9", u8"902", u8"bad", {{5, u8"1,6"}, {25, u8"2"}}),
                    modelLine(u8"8", u8"801", u8"P1", {{5, u8"1600"}, {25, u8"2"}}),
                });
    // Some values are there to reach edge cases: 102 has a reduced new price of "0", 201 has an
    // empty one, and 801 has a 2008 price of "x" that fails conversion after its 2010 row is
    // written.
    issue.write(2,
                {
                    costLine(u8"101", u8"15", u8"20000", {{2010, u8"15000"}, {2008, u8"12000"}}),
                    costLine(u8"102", u8"18.5", u8"0",
                             {{2010, u8"25000"}, {2009, u8"22000"}, {2005, u8"15000"}}),
                    costLine(u8"104", u8"15", u8"5000", {{2010, u8"6000"}, {2009, u8"5500"}}),
                    costLine(u8"201", u8"20", u8"", {{2007, u8"9000"}}),
                    costLine(u8"202", u8"20", u8"30000", {{2010, u8"30000"}}),
                    costLine(u8"401", u8"60", u8"100000", {{2008, u8"80000"}, {1997, u8"30000"}}),
                    costLine(u8"701", u8"12", u8"0", {{1995, u8"800"}}),
                    costLine(u8"901", u8"15", u8"0", {{2010, u8"1000"}}),
                    costLine(u8"801", u8"15", u8"0", {{2010, u8"1000"}, {2008, u8"x"}}),
                });
}

// Members are built in declaration order, so store and filters exist before form binds to them.
// The constructor body then writes the issue, sets the folder and fills in the hooks before any
// test calls create().
class UsedCarsFormTest : public ::testing::Test {
  protected:
    UsedCarsFormTest() {
        writeIssue(issue);
        store.folder = issue.dir();
        // A fixed date keeps model ages, and so the mileage cells, the same on every run.
        form.clock = [] { return Date{2011, 8, 2}; };
        // The grids at the main window's design widths, which the window reports.
        form.gModelWidth = 300;
        form.gCharWidth = 293;
        form.gCostWidth = 293;
        // Each message is stored as "text|caption", so an empty caption leaves a trailing bar.
        form.dialogs.information = [this](const std::string& text, const std::string& caption) {
            messages.push_back(toUtf8(text) + "|" + caption);
        };
    }

    void create() { form.FormCreate(); }

    // Column 0 of the selected make row holds the make name in cp form, so it is converted back
    // for comparison.
    std::string makeName() const { return toUtf8(form.gMarka.cell(0, form.gMarka.selectedRow())); }
    std::string modelId() const { return form.gModel.cell(kModelId, form.gModel.selectedRow()); }
    Lines modelIds() const {
        Lines ids;
        // Row 0 is the header, so ids start at row 1. An empty list means only the header is left.
        for (int r = 1; r < form.gModel.rowCount(); ++r)
            ids.push_back(form.gModel.cell(kModelId, r));
        return ids;
    }
    Lines years() const {
        Lines out;
        for (int r = 1; r < form.gCost.rowCount(); ++r)
            out.push_back(form.gCost.cell(kCostYear, r));
        return out;
    }
    // The characteristics grid has no header row, so row 0 already holds the first characteristic,
    // with its value in column 1.
    std::string firstCharValue() const { return toUtf8(form.gChar.cell(1, 0)); }
    // Returns -1 when the filters leave the make unlisted. clickRow is then given -1, so callers
    // only pass makes that are listed.
    int makeRow(const char8_t* name) const {
        for (int r = 1; r < form.gMarka.rowCount(); ++r) {
            if (form.gMarka.cell(0, r) == cp(name)) return r;
        }
        return -1;
    }

    TempIssue issue;
    DataStore store;
    FilterControls filters;
    UsedCarsForm form{store, filters};
    Lines messages;
};

TEST_F(UsedCarsFormTest, CreationFillsTheTabInOrderWithoutAMakeClick) {
    Lines steps;
    // The step callback pushes its name after the step's own trace line, as the expected lines
    // show. A step's name therefore means it has finished.
    const Lines lines = traced([&] {
        form.FormCreate([&](const char* step) {
            steps.push_back(step);
            TraceLog(step);
        });
    });
    // GetModelFromMarka and the two steps after it run once at the end, with no separate make
    // click.
    EXPECT_EQ(steps, (Lines{"LabelClear", "GetModel", "GetMarka", "GetCost", "GetComp", "GetOb",
                            "GetModelFromMarka", "GetCharFromModel", "GetPriceFromCost"}));
    EXPECT_EQ(lines,
              (Lines{"procedure LabelClear", "LabelClear", "procedure GetModel;", "GetModel",
                     kGetMarka, "GetMarka", "procedure GetCost;", "GetCost", "procedure GetComp;",
                     "GetComp", "procedure GetOb;", "GetOb", "procedure GetModelFromMarka;",
                     "GetModelFromMarka", "procedure GetCharFromModel;", "GetCharFromModel",
                     "procedure GetPriceFromCost;", "GetPriceFromCost"}));
    // Seven rows are the header plus the six makes written by writeIssue.
    EXPECT_EQ(form.gMarka.rowCount(), 7);
    EXPECT_EQ(makeName(), "Audi");
    EXPECT_EQ(modelIds(), (Lines{"101", "102", "103", "104"}));
    EXPECT_EQ(modelId(), "101");
    EXPECT_EQ(toUtf8(form.gChar.cell(0, 0)), "Тип кузова:");
    EXPECT_EQ(firstCharValue(), "Седан");
    EXPECT_EQ(toUtf8(form.memo_Comment.text), "Хороший автомобиль");
    // The caption keeps its tab characters, while the extract field lrKZ holds the bare value.
    EXPECT_EQ(toUtf8(form.lKZValue.caption), "Значение Кз: \t\t1.1");
    EXPECT_EQ(toUtf8(form.lKZAnalog.caption), "Аналог: Audi 80");
    EXPECT_EQ(form.lKZAnalog.hint, "Audi 80");
    EXPECT_EQ(years(), (Lines{"2010", "2008"}));
    EXPECT_EQ(form.gCost.fixedRows(), 1);
    // The first year row is selected, not the header.
    EXPECT_EQ(form.gCost.selectedRow(), 1);
    EXPECT_EQ(toUtf8(form.lAVGProbeg.caption), "Среднегодовой норм.пробег, тыс.км: \t15");
    EXPECT_EQ(toUtf8(form.lPriceNew.caption), "Приведенная Цн: \t20000");
    EXPECT_EQ(form.extract.lrCN, "20000");
    EXPECT_EQ(form.extract.lrKZ, "1.1");
    EXPECT_EQ(form.extract.lrAVG, "15");
}

TEST_F(UsedCarsFormTest, ALoaderErrorEndsTheCreationAfterTheStepsDone) {
    // The cost data written at index 2 is then removed from the Data folder. GetCost has no file
    // to load, so its step name never reaches the callback.
    issue.write(2, {cp(u8"not enciphered")});
    std::filesystem::remove(issue.dir() / "Data" / "2.dat");
    Lines steps;
    EXPECT_THROW(form.FormCreate([&](const char* s) { steps.push_back(s); }), EInOutError);
    EXPECT_EQ(steps, (Lines{"LabelClear", "GetModel", "GetMarka"}));
    // A failing step does not undo the steps already done, so the make grid stays filled.
    EXPECT_EQ(form.gMarka.rowCount(), 7) << "the makes listed so far stay";
}

TEST_F(UsedCarsFormTest, ModelClickShowsThatModelAndSelectsTheFirstRows) {
    create();
    // Silent selection moves the rows without raising clicks, so the test can see the model click
    // put them back to 0 and 1.
    form.gChar.setSelectionSilently(3);
    form.gCost.setSelectionSilently(2);
    const Lines lines = traced([&] { form.gModel.clickRow(2); });
    EXPECT_EQ(lines, kModelClick);
    EXPECT_EQ(modelId(), "102");
    EXPECT_EQ(firstCharValue(), "Универсал");
    EXPECT_EQ(form.memo_Comment.text, "") << "cleared, and 102 has no comment";
    EXPECT_EQ(form.lKZValue.caption, "");
    EXPECT_EQ(form.extract.lrKZ, "");
    EXPECT_EQ(years(), (Lines{"2010", "2009", "2005"}));
    // The expected 23250 sits below the 25000 asking price of 2010 for this model.
    EXPECT_EQ(form.gCost.cell(kCostSale, 1), "23250");
    EXPECT_EQ(form.gChar.selectedRow(), 0);
    EXPECT_EQ(form.gCost.selectedRow(), 1);
    // A reduced new price of "0" clears the caption, unlike the empty value at BMW, which still
    // shows the label text.
    EXPECT_EQ(form.lPriceNew.caption, "") << "a reduced new price of \"0\" leaves it cleared";
    EXPECT_EQ(form.extract.lrCN, "");
    EXPECT_EQ(form.extract.QRLabel15, "");

    // The year the user picks stays selected for the correction and the extract.
    form.gCost.clickRow(3);
    EXPECT_EQ(form.gCost.selectedRow(), 3);
    EXPECT_EQ(form.gCost.cell(kCostAsking, form.gCost.selectedRow()), "15000");
}

TEST_F(UsedCarsFormTest, MakeClickEndsOnTheFirstModelWhicheverWasSelected) {
    create();
    form.gModel.clickRow(3);
    // Row 3 was selected: selecting row 1 changes the row, so the model click runs inside.
    const Lines lines = traced([&] { form.gMarkaClick(); });
    EXPECT_EQ(lines, concat({kMakeClick, kModelClick}));
    EXPECT_EQ(modelId(), "101");
    EXPECT_EQ(firstCharValue(), "Седан");
    EXPECT_EQ(years(), (Lines{"2010", "2008"}));
    EXPECT_EQ(form.gCost.selectedRow(), 1);

    // Row 1 already selected: nothing more runs, and the price row stays where it was.
    form.gCost.setSelectionSilently(2);
    const Lines again = traced([&] { form.gMarkaClick(); });
    EXPECT_EQ(again, kMakeClick);
    EXPECT_EQ(modelId(), "101");
    EXPECT_EQ(form.gCost.selectedRow(), 2);
}

TEST_F(UsedCarsFormTest, ClickingAnotherMakeListsItsModels) {
    create();
    form.gMarka.clickRow(makeRow(u8"BMW"));
    EXPECT_EQ(makeName(), "BMW");
    EXPECT_EQ(modelIds(), (Lines{"201", "202"}));
    EXPECT_EQ(modelId(), "201");
    EXPECT_EQ(years(), (Lines{"2007"}));
    // With an empty reduced new price the label keeps its prefix and tab, and the extract keeps
    // the prefix without the tab.
    EXPECT_EQ(toUtf8(form.lPriceNew.caption), "Приведенная Цн: \t") << "an empty reduced new price";
    EXPECT_EQ(toUtf8(form.extract.QRLabel15), "Приведенная Цн: ");
    EXPECT_TRUE(form.gChar.visible);
}

TEST_F(UsedCarsFormTest, BusMakeShowsItsMileageCategory) {
    create();
    form.gMarka.clickRow(makeRow(u8"ЛАЗ"));
    EXPECT_EQ(modelId(), "401");
    // Priced years aged 3 and 14: every band of class 15.
    EXPECT_EQ(toUtf8(form.lBusGruz.caption), "Категория по пробегу: \tA5,A6,A7");
    EXPECT_EQ(years(), (Lines{"2008", "1997"}));
    EXPECT_EQ(form.gCost.cell(kCostMileage, 1), "195") << "2008 in August 2011: 39 months × 60/12";
}

TEST_F(UsedCarsFormTest, OneLetterInTheMakeFilterResetsTheOtherFilters) {
    create();
    // Sedan, petrol and at least 1000 together leave only 101 (1781, C, Б). Model 104 fails on its
    // body code Cb.
    form.chooseKuzovItem(itemOf(filters.e_FilterKuzov, u8"Седан"));
    form.chooseEngineItem(itemOf(filters.e_FilterEngine, u8"Бензин"));
    filters.e_Volume1.setValue(1000);
    ASSERT_EQ(modelIds(), (Lines{"101"}));
    ASSERT_TRUE(filters.L_FilterKuzov.bold);

    // The lower bound was not 0: its own reaction runs inside the reset; the upper bound was 0
    // and stays quiet. Then the make list is re-read and the make click runs.
    const Lines lines = traced([&] { filters.e_FilterMarkaOld.setText("a"); });
    EXPECT_EQ(lines, concat({kMakeClick, {kGetMarka}, kMakeClick}));
    EXPECT_EQ(filters.e_FilterKuzov.text, AnyItemText());
    EXPECT_EQ(filters.e_FilterKuzov.itemIndex, 0);
    EXPECT_EQ(filters.e_FilterEngine.text, AnyItemText());
    EXPECT_EQ(filters.e_Volume1.value, 0);
    EXPECT_EQ(filters.e_Volume2.value, 0);
    EXPECT_TRUE(filters.L_FilterMarka.bold);
    EXPECT_FALSE(filters.L_FilterKuzov.bold);
    EXPECT_FALSE(filters.L_FilterEngine.bold);
    EXPECT_FALSE(filters.L_FilterVolume1.bold);
    // Two rows mean one make: "a" matches Audi but not "Bad volume", which contains an a, so the
    // make filter matches the start of the name and ignores case.
    EXPECT_EQ(form.gMarka.rowCount(), 2);
    EXPECT_EQ(makeName(), "Audi");
    EXPECT_EQ(modelIds(), (Lines{"101", "102", "103", "104"}));
}

TEST_F(UsedCarsFormTest, TheModelFilterReadsTheMakesBeforeResettingTheOthers) {
    create();
    // A non-zero upper bound is what gives the reset below its own make click.
    filters.e_Volume2.setValue(2000);
    const Lines lines = traced([&] { filters.e_FilterModelOld.setText("a"); });
    // GetMarka first; then the upper bound's own reaction; then the make click.
    EXPECT_EQ(lines, concat({{kGetMarka}, kMakeClick, kMakeClick}));
    // The reset also clears the highlight of the bound it zeroed.
    EXPECT_EQ(filters.e_Volume2.value, 0);
    EXPECT_TRUE(filters.L_FilterModel.bold);
    EXPECT_FALSE(filters.L_FilterVolume2.bold);
    EXPECT_EQ(form.gMarka.rowCount(), 3) << "Audi and ЛАЗ have a model beginning with A";
    EXPECT_EQ(modelIds(), (Lines{"101", "102"}));
}

TEST_F(UsedCarsFormTest, ThePreviousMakeStaysSelectedAfterAFilterChange) {
    create();
    form.gMarka.clickRow(makeRow(u8"ЛАЗ"));
    filters.e_FilterModelOld.setText("A");
    EXPECT_EQ(makeName(), "ЛАЗ");
    EXPECT_EQ(modelIds(), (Lines{"401"}));

    // Emptying the filter lists every make again; ЛАЗ moves down to row 3 and is re-selected,
    // which runs the make click inside GetMarka, before the handler's own make click.
    const Lines lines = traced([&] { filters.e_FilterModelOld.setText(""); });
    EXPECT_EQ(lines, concat({{kGetMarka}, kMakeClick, kBusCategory, kMakeClick, kBusCategory}));
    EXPECT_EQ(form.gMarka.selectedRow(), 3);
    EXPECT_EQ(makeName(), "ЛАЗ");
    EXPECT_EQ(modelIds(), (Lines{"401"}));
    // The flag set while the previous make is re-selected is cleared once GetMarka is done.
    EXPECT_FALSE(store.RestoringSelection);

    // A make that the filter drops gives way to the first listed make.
    filters.e_FilterMarkaOld.setText("B");
    EXPECT_EQ(makeName(), "BMW");
    EXPECT_EQ(modelId(), "201");
}

TEST_F(UsedCarsFormTest, AMakeWithoutAPassingModelHidesTheCharacteristicsAndShowsNoPrices) {
    create();
    form.gMarka.clickRow(makeRow(u8"BMW"));
    form.chooseKuzovItem(itemOf(filters.e_FilterKuzov, u8"Кабриолет"));
    // With no passing model the grid keeps only its caption row, and that row is no longer fixed.
    EXPECT_EQ(form.gModel.rowCount(), 1);
    EXPECT_EQ(form.gModel.fixedRows(), 0);
    EXPECT_EQ(toUtf8(form.gModel.cell(0, 0)), "Модель ТС");
    EXPECT_FALSE(form.gChar.visible);
    EXPECT_EQ(form.gChar.cell(0, 0), "");
    // Every year row is blanked, so no figures from the previous model remain.
    for (int r = 1; r < form.gCost.rowCount(); ++r) {
        for (int c = 0; c < kCostColumns; ++c) ASSERT_EQ(form.gCost.cell(c, r), "") << r;
    }
    EXPECT_EQ(toUtf8(form.gCost.cell(0, 0)), "Год:");
    EXPECT_EQ(form.lPriceNew.caption, "");
    EXPECT_EQ(form.lAVGProbeg.caption, "");

    // Another make with such a model shows it again.
    form.gMarka.clickRow(makeRow(u8"Audi"));
    EXPECT_TRUE(form.gChar.visible);
    EXPECT_EQ(modelIds(), (Lines{"104"}));
    EXPECT_EQ(modelId(), "104");
    EXPECT_EQ(firstCharValue(), "Кабриолет");
    EXPECT_EQ(years(), (Lines{"2010", "2009"}));
}

TEST_F(UsedCarsFormTest, TypingIntoTheBodyTypeBoxTakesEffectAtTheNextRecomputation) {
    create();
    // Typing alone runs no handler and leaves the model list as it was.
    const Lines quiet = traced([&] { form.typeKuzovText(cp(u8"Кабриолет")); });
    EXPECT_TRUE(quiet.empty());
    EXPECT_EQ(modelIds(), (Lines{"101", "102", "103", "104"}));
    // Any recomputation, here a lower bound of 1, applies the typed body type. Only 104 (Cb)
    // passes.
    filters.e_Volume1.setValue(1);
    EXPECT_EQ(modelIds(), (Lines{"104"}));
    // A partial text matches no list item, so no model passes.
    form.typeKuzovText(cp(u8"Кабр"));
    form.gMarkaClick();
    EXPECT_TRUE(modelIds().empty()) << "a text outside the list accepts no model";
}

TEST_F(UsedCarsFormTest, EngineTextChangesRecomputeAtOnce) {
    create();
    form.typeEngineText(cp(u8"Дизель"));
    // 102 and 103 are the Audi models marked Д.
    EXPECT_EQ(modelIds(), (Lines{"102", "103"}));
    EXPECT_TRUE(filters.L_FilterEngine.bold);
    // The trace stays empty because the text did not change.
    const Lines same = traced([&] { form.typeEngineText(cp(u8"Дизель")); });
    EXPECT_TRUE(same.empty()) << "no change of the text, no reaction";
}

TEST_F(UsedCarsFormTest, SettingABoundToItsOwnValueRaisesNothing) {
    create();
    // A bound of 0 set to 0 is no change. 2500 drops only 103 (2967), while 101 and 104 (1781) and
    // 102 (2496) pass.
    EXPECT_TRUE(traced([&] { filters.e_Volume1.setValue(0); }).empty());
    EXPECT_EQ(traced([&] { filters.e_Volume2.setValue(2500); }), kMakeClick);
    EXPECT_EQ(modelIds(), (Lines{"101", "102", "104"}));
    // Setting one bound highlights the group label and both bound labels.
    EXPECT_TRUE(filters.L_FilterVolume.bold);
    EXPECT_TRUE(filters.L_FilterVolume1.bold);
    EXPECT_TRUE(filters.L_FilterVolume2.bold);
}

TEST_F(UsedCarsFormTest, EscClearsEveryFilter) {
    create();
    filters.e_FilterMarkaOld.setText("a");
    filters.e_FilterModelOld.setText("a");
    form.chooseKuzovItem(itemOf(filters.e_FilterKuzov, u8"Седан"));
    form.chooseEngineItem(itemOf(filters.e_FilterEngine, u8"Бензин"));
    filters.e_Volume1.setValue(1000);
    filters.e_Volume2.setValue(3000);
    ASSERT_EQ(modelIds(), (Lines{"101"}));

    // Clearing restores every filter to its empty state and relists all makes.
    form.b_Clear1Click();
    EXPECT_EQ(filters.e_FilterMarkaOld.text, "");
    EXPECT_EQ(filters.e_FilterModelOld.text, "");
    EXPECT_EQ(filters.e_FilterKuzov.itemIndex, 0);
    EXPECT_EQ(filters.e_FilterEngine.itemIndex, 0);
    EXPECT_EQ(filters.e_Volume1.value, 0);
    EXPECT_EQ(filters.e_Volume2.value, 0);
    for (const Label* l : {&filters.L_FilterMarka, &filters.L_FilterModel, &filters.L_FilterKuzov,
                           &filters.L_FilterEngine, &filters.L_FilterVolume,
                           &filters.L_FilterVolume1, &filters.L_FilterVolume2}) {
        EXPECT_FALSE(l->bold);
        // Clearing also puts the navy colour back on every label, not just the normal weight.
        EXPECT_EQ(l->color, kNavy);
    }
    EXPECT_EQ(form.gMarka.rowCount(), 7) << "every make is listed";
    EXPECT_EQ(makeName(), "Audi");
    EXPECT_EQ(modelIds(), (Lines{"101", "102", "103", "104"}));
    EXPECT_EQ(modelId(), "101");
}

// Only a combo box is set, so the edits and bounds have nothing to reset and raise no trace of
// their own.
TEST_F(UsedCarsFormTest, EscWithOnlyTheComboBoxesSetRunsOneMakeClick) {
    create();
    form.chooseKuzovItem(itemOf(filters.e_FilterKuzov, u8"Седан"));
    const Lines lines = traced([&] { form.b_Clear1Click(); });
    EXPECT_EQ(lines, kMakeClick) << "selecting item 0 raises nothing; only the final make click";
    EXPECT_FALSE(filters.L_FilterKuzov.bold);
    EXPECT_EQ(modelIds(), (Lines{"101", "102", "103", "104"}));
}

TEST_F(UsedCarsFormTest, AModelWithoutPricesShowsNoOtherModelsFigures) {
    create();
    ASSERT_EQ(form.extract.lrCN, "20000");
    form.gModel.clickRow(3);  // Q7: no CostData row
    EXPECT_EQ(modelId(), "103");
    // With no cost line only the caption row is left, and the selection falls to row 0.
    EXPECT_EQ(form.gCost.rowCount(), 1);
    EXPECT_EQ(form.gCost.selectedRow(), 0);
    EXPECT_EQ(form.lAVGProbeg.caption, "");
    EXPECT_EQ(form.lPriceNew.caption, "");
    // The extract fields are emptied too, so they cannot keep Audi A4's 20000 and 15.
    EXPECT_EQ(form.extract.lrCN, "");
    EXPECT_EQ(form.extract.QRLabel15, "");
    EXPECT_EQ(form.extract.lrAVG, "");

    form.gModel.clickRow(1);
    EXPECT_EQ(form.gCost.fixedRows(), 1) << "the captions are a header row again";
    EXPECT_EQ(form.gCost.selectedRow(), 1);
    EXPECT_EQ(years(), (Lines{"2010", "2008"}));
}

TEST_F(UsedCarsFormTest, TheDeclineMessageAppearsOnceInTheDeveloperView) {
    create();
    // Outside the developer view the decline column stays empty and no message is shown.
    form.gModel.clickRow(4);  // TT: both sale prices reach the reduced new price
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form.gCost.cell(kCostDecline, 1), "");

    form.developerView = true;
    form.gModel.clickRow(1);
    EXPECT_TRUE(messages.empty());
    // (20000 − 14180) / 20000 is 29.1 percent, shown as 29.
    EXPECT_EQ(form.gCost.cell(kCostDecline, 1), "29") << "14180 of 20000";
    form.gModel.clickRow(4);
    // The message is shown once per model click, not once per negative row, and its caption is
    // empty.
    EXPECT_EQ(messages, (Lines{"Ошибка с процентом падения|"}));
    EXPECT_EQ(form.gCost.cell(kCostDecline, 1), "-13");
    EXPECT_EQ(form.gCost.cell(kCostDecline, 2), "-4");
}

TEST_F(UsedCarsFormTest, ADisplacementErrorStopsTheMakeClickWithTheRowsListedSoFar) {
    create();
    const std::string charBefore = form.gChar.cell(1, 0);
    try {
        // The error escapes the click handler, so the test catches it to check its text.
        form.gMarka.clickRow(makeRow(u8"Bad volume"));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'1,6' is not a valid integer value");
    }
    EXPECT_EQ(form.gModel.cell(kModelId, 1), "901");
    EXPECT_EQ(form.gModel.cell(kModelId, 2), "");
    // Five rows are the header plus Audi's four models: the failed list writes 901 but does not
    // resize the grid.
    EXPECT_EQ(form.gModel.rowCount(), 5) << "the row count of the previous list stays";
    EXPECT_EQ(form.gChar.cell(1, 0), charBefore) << "the characteristics were not recomputed";
}

TEST_F(UsedCarsFormTest, APriceErrorLeavesTheRowsWrittenSoFar) {
    create();
    EXPECT_THROW(form.gMarka.clickRow(makeRow(u8"Broken prices")), EConvertError);
    // The grid keeps its row count. The 2010 row was filled before the 2008 price "x" failed,
    // leaving only that row's year written.
    EXPECT_EQ(form.gCost.rowCount(), 50);
    EXPECT_EQ(form.gCost.cell(kCostSale, 1), "940");
    EXPECT_EQ(form.gCost.cell(kCostYear, 2), "2008");
    EXPECT_EQ(form.gCost.cell(kCostAsking, 2), "");
    // The captions are set after the rows, so the failure leaves them empty.
    EXPECT_EQ(form.lAVGProbeg.caption, "") << "the labels come after the rows";
    EXPECT_EQ(form.gModel.selectedRow(), 1);
    EXPECT_TRUE(form.gChar.visible) << "the rest of the make click was skipped";
}

TEST_F(UsedCarsFormTest, ModelHintShowsOnlyForNamesWiderThanTheList) {
    create();
    // Each byte measures 10 pixels. "A6 2.5 TDI" measures 100 and exceeds the 78-pixel limit,
    // while "A4 1.8" measures 60 and does not.
    form.measureText = [](const std::string& s) { return 10 * static_cast<int>(s.size()); };
    form.gModelWidth = 100;  // names wider than 78 pixels show as the hint
    form.gModel.clickRow(2);
    EXPECT_EQ(form.gModel.hint, "A6 2.5 TDI");
    EXPECT_TRUE(form.gModel.showHint);
    // The two hint pauses are set along with the hint itself.
    EXPECT_EQ(form.hintPause, 400);
    EXPECT_EQ(form.hintHidePause, 3500);
    form.gModel.clickRow(1);
    EXPECT_EQ(form.gModel.hint, "A4 1.8");
    EXPECT_FALSE(form.gModel.showHint);

    // Only the third argument differs between these two calls, and moving it by one turns the hint
    // off.
    EXPECT_TRUE(form.gModelSelectCell(0, 2, 279, 300));
    EXPECT_TRUE(form.gModel.showHint);
    EXPECT_TRUE(form.gModelSelectCell(0, 2, 278, 300));
    EXPECT_FALSE(form.gModel.showHint);
}

TEST_F(UsedCarsFormTest, KeysMoveThroughTheListsAndTheFocus) {
    create();
    EXPECT_EQ(traced([&] { form.gMarkaKeyUp(); }), concat({kMakeClick}));
    EXPECT_EQ(traced([&] { form.gModelKeyUp(); }), kModelClick);
    // Enter moves the focus from each filter edit to its grid and back again.
    EXPECT_EQ(form.e_FilterMarkaOldKeyPress('\r'), UsedFocus::gMarka);
    EXPECT_EQ(form.gMarkaKeyPress('\r'), UsedFocus::e_FilterMarkaOld);
    EXPECT_EQ(form.e_FilterModelOldKeyPress('\r'), UsedFocus::gModel);
    EXPECT_EQ(form.gModelKeyPress('\r'), UsedFocus::e_FilterModelOld);
    // Other keys, line feed included, leave the focus where it is.
    EXPECT_EQ(form.gModelKeyPress('a'), std::nullopt);
    EXPECT_EQ(form.e_FilterMarkaOldKeyPress('\n'), std::nullopt);
}

TEST_F(UsedCarsFormTest, ResizeHandlersFollowTheGridWidthsAndTheDeveloperView) {
    // Runs without create(), so the column widths depend only on the width and the view.
    form.gCharWidth = 293;
    form.gCharResize();
    // 196 + 92 = 288, which is 293 less 5.
    EXPECT_EQ(form.gChar.colWidth(0), 196);
    EXPECT_EQ(form.gChar.colWidth(1), 92);
    form.gCostResize();
    // (293 − 5) / 4 = 72 while the decline column is hidden. With the developer view on, (293 − 5)
    // / 5 gives 57 for each of the five columns.
    EXPECT_EQ(form.gCost.colWidth(0), 72);
    EXPECT_EQ(form.gCost.colWidth(4), 0) << "the decline column hidden";
    form.developerView = true;
    form.gCostResize();
    EXPECT_EQ(form.gCost.colWidth(0), 57);
    EXPECT_EQ(form.gCost.colWidth(4), 57);
}

// The year rows shrink where the price grid is too low for all of them, for each model shown and
// at each height the grid takes, and never below a line of its font and its margin.
TEST_F(UsedCarsFormTest, TheYearRowsShrinkUntilEveryYearFits) {
    create();
    form.gModel.clickRow(2);  // three years under the 26-pixel heading
    ASSERT_EQ(years().size(), 3u);
    const auto rowHeights = [&] {
        std::vector<int> heights;
        for (int r = 0; r < form.gCost.rowCount(); ++r) heights.push_back(form.gCost.rowHeight(r));
        return heights;
    };
    form.gCost.setRowHeight(1, 7);  // set aside by the next fit
    // 26 + 3 × 24 = 98 fits every row at 24, so the 7-pixel row is reset as well.
    form.gCostResize(260, 26 + 3 * 24, 14);
    EXPECT_EQ(rowHeights(), (std::vector<int>{24, 24, 24, 24}));
    EXPECT_EQ(form.gCost.colWidth(0), (260 - 5) / 4) << "the width is taken as before";
    // The heading (2 pixels taller than a row) and the years share what there is.
    form.gCostResize(260, 2 + 4 * 20, 14);
    EXPECT_EQ(rowHeights(), (std::vector<int>{20, 20, 20, 20}));
    // 2 + 4 × 10 = 42 would give 10-pixel rows, below the 14 passed as the least, so the rows stay
    // at 14.
    form.gCostResize(260, 2 + 4 * 10, 14);
    EXPECT_EQ(rowHeights(), (std::vector<int>{14, 14, 14, 14})) << "the least row the view reports";
    // Another model's years are fitted as they are listed: two of them fit whole.
    form.gCostResize(260, 2 + 4 * 20, 14);
    // At 82 pixels the heading and two years fit at full height, so no row shrinks.
    form.gModel.clickRow(1);
    ASSERT_EQ(years().size(), 2u);
    EXPECT_EQ(rowHeights(), (std::vector<int>{24, 24, 24}));
}

}  // namespace
}  // namespace cenoskop
