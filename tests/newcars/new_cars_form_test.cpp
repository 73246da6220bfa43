/*
 * Drives NewCarsForm, the new-vehicle tab's logic, without widgets. The fixture writes a price
 * list as Data/5.dat in a temporary issue, with the other data files empty, and builds the form
 * over a DataStore and FilterControls. Tests then call the form's reactions directly.
 * CreateNewCarsLists reads the list (GetNC), fills the make grid, then the model grid for the
 * selected make (GetNCModelFromMarka), then the labels for the selected model (GetPriceFromNC).
 * Filter changes made through FilterControls::setText re-read the file and rebuild both lists, and
 * make or model clicks and key-ups refill the labels. A derived fixture checks the order of these
 * steps in the trace log.
 */
#include "newcars/new_cars_form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "data/cp1251.h"
#include "data/errors.h"
#include "data/trace_log.h"
#include "newcars/suppliers.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

using testing::TempIssue;

// An ASCII description of exactly n characters, words separated by spaces.
std::string longText(const std::string& start, size_t n) {
    // Appends " word0", " word1" and so on until the text reaches n characters, then truncates to
    // n. A space left at the end by the cut becomes 'z', so the text never ends in a space.
    std::string text = start;
    for (int i = 0; text.size() < n; ++i) text += " word" + std::to_string(i);
    text.resize(n);
    if (text.back() == ' ') text.back() = 'z';
    return text;
}

// 130, 120 and 125 characters, all over the 115-character split length, so each one is stored
// split.
const std::string kBmwLong = longText("7 Series 750Li xDrive", 130);
const std::string kLongA = longText("long A", 120);
const std::string kLongB = longText("long B", 125);

// A byte-wise copy: valid only for ASCII, where each char is already a UTF-8 code unit.
std::u8string u8of(const std::string& ascii) {
    return std::u8string(ascii.begin(), ascii.end());
}

// Eighteen records in file order, as make#model#price#currency#supplier code#. Among them are a
// zero price (A6 allroad), an unknown code (Q7), an empty code (100 Avant), an empty price (А144),
// "::" headings, a model with its own semicolon, and long descriptions placed between short ones.
std::vector<std::u8string> priceList() {
    return {
        u8"Acura#MDX 3.7#52000#USD#83#",
        u8"Alfa Romeo#159 1.8 TBi#31000#EUR#16#",
        u8"Audi#A4 2.0 TFSI#45000#USD#17#",
        u8"Audi#A6 allroad#0#USD#17#",
        u8"Audi#Q7 3.0 TDI#78000#USD#999#",
        u8"Audi#100 Avant#26000#USD##",
        u8"Автобусы#Богдан::#0##1#",
        u8"Автобусы#А092 городской#350000#грн#50#",
        u8"Автобусы#А144 междугородний##грн#50#",
        u8"Автобусы#Эталон::#0##1#",
        u8"Автобусы#Е-2 школьный; 2 двери#280000#грн#50#",
        u8"BMW#120i#30000#EUR#21#",
        u8"BMW#" + u8of(kBmwLong) + u8"#90000#EUR#29#",
        u8"Длинные#короткая 1#1#грн#1#",
        u8"Длинные#" + u8of(kLongA) + u8"#2#грн#1#",
        u8"Длинные#короткая 2#3#грн#1#",
        u8"Длинные#" + u8of(kLongB) + u8"#4#грн#1#",
        u8"Длинные#короткая 3#5#грн#1#",
    };
}

// Column 0 of every row, caption row 0 included.
std::vector<std::string> column0(const Grid& g) {
    std::vector<std::string> cells;
    for (int r = 0; r < g.rowCount(); ++r) cells.push_back(g.cell(0, r));
    return cells;
}

// Turns UTF-8 literals into the cp1251 bytes the grids hold, so expected cells compare byte for
// byte.
std::vector<std::string> cpList(std::initializer_list<std::u8string_view> texts) {
    std::vector<std::string> out;
    for (auto t : texts) out.push_back(cp(t));
    return out;
}

class NewCarsFormTest : public ::testing::Test {
  public:
    // store.folder is set here, after the form member has already been constructed over store.
    // Tests read the issue only through later calls such as CreateNewCarsLists.
    NewCarsFormTest() {
        // The other files empty: the tab reads the price list alone.
        for (int f = 0; f < 5; ++f) issue.writeRaw("Data/" + std::to_string(f) + ".dat", "");
        issue.write(5, priceList());
        store.folder = issue.dir();
    }

    // Searches from row 1, skipping the caption. An unlisted make records a failure and returns 1,
    // so the test goes on with a valid row.
    int makeRow(std::u8string_view name) const {
        for (int r = 1; r < form.gNCMarka.rowCount(); ++r) {
            if (form.gNCMarka.cell(0, r) == cp(name)) return r;
        }
        ADD_FAILURE() << "make not listed";
        return 1;
    }
    // A click by the user runs the click reaction even on the row already selected.
    void clickMake(std::u8string_view name) {
        // setSelectionSilently moves the selection without any reaction. The explicit
        // gNCMarkaClick then runs the reaction exactly once, as a user's click does even on the
        // row already selected.
        form.gNCMarka.setSelectionSilently(makeRow(name));
        form.gNCMarkaClick();
    }
    void clickModel(int row) {
        form.gNCModel.setSelectionSilently(row);
        form.gNCModelClick();
    }
    // Rebuilds the model list for a make and a model filter without any reaction.
    void listModels(std::u8string_view make, std::u8string_view filter) {
        form.gNCMarka.setSelectionSilently(makeRow(make));
        // The text is assigned directly instead of through setText, so no filter reaction runs,
        // and only GetNCModelFromMarka rebuilds the model list.
        filters.e_FilterModel2.text = cp(filter);
        form.GetNCModelFromMarka();
    }

    // form is declared last, so store and filters already exist when it is built over references
    // to them.
    TempIssue issue;
    DataStore store;
    FilterControls filters;
    NewCarsForm form{store, filters};
};

TEST_F(NewCarsFormTest, CreationShowsTheFirstModelOfTheFirstMake) {
    // Until a price is shown, the supplier's box keeps the size the window laid it out at.
    EXPECT_FALSE(form.e_SupplierInfoSized());
    // e_SupplierInfoSized becomes true once the labels have first been filled.
    form.CreateNewCarsLists();
    EXPECT_TRUE(form.e_SupplierInfoSized());
    EXPECT_EQ(column0(form.gNCMarka), cpList({u8"Марка ТС", u8"Acura", u8"Alfa Romeo", u8"Audi",
                                              u8"Автобусы", u8"BMW", u8"Длинные"}));
    EXPECT_EQ(form.gNCMarka.fixedRows(), 1);
    EXPECT_EQ(form.gNCMarka.selectedRow(), 1);
    EXPECT_EQ(column0(form.gNCModel), cpList({u8"Модель ТС", u8"MDX 3.7"}));
    EXPECT_EQ(form.gNCModel.fixedRows(), 1);
    EXPECT_EQ(form.gNCModel.selectedRow(), 1);
    // Creation shows the price without the model click, so no make before the description.
    EXPECT_EQ(form.lModel.caption, "MDX 3.7");
    EXPECT_EQ(form.lPrice.caption, "52000 USD");
    EXPECT_EQ(form.e_SupplierInfo.caption, cp(u8"Поставщик информации: Next Car"));
    EXPECT_EQ(form.e_SupplierInfo.hint, "Next Car");
    EXPECT_EQ(form.e_SupplierInfoWidth, 597 - 16);
    EXPECT_EQ(form.e_SupplierInfoHeight, 37);
    // NCCount counts every record read, headings and zero prices included: 18 here.
    EXPECT_EQ(store.NCCount(), 18);
}

// The model filter is a case-insensitive prefix match on the model text, with Latin and Cyrillic
// letters kept apart. "tfsi" lies inside "A4 2.0 TFSI", not at its start, so it matches nothing.
// When nothing matches, only the caption row remains.
TEST_F(NewCarsFormTest, ModelListByMakeAndModelFilter) {
    form.CreateNewCarsLists();
    const struct {
        const char* name;
        std::u8string_view make;
        std::u8string_view filter;
        std::vector<std::string> models;
    } cases[] = {
        {"every model of the make, in file order",
         u8"Audi",
         u8"",
         {"A4 2.0 TFSI", "A6 allroad", "Q7 3.0 TDI", "100 Avant"}},
        {"headings are listed like models", u8"Автобусы", u8"",
         cpList({u8"Богдан::", u8"А092 городской", u8"А144 междугородний", u8"Эталон::",
                 u8"Е-2 школьный; 2 двери"})},
        {"Latin filter in lower case", u8"Audi", u8"a6", {"A6 allroad"}},
        {"Latin filter in capitals", u8"Audi", u8"A6 ALLROAD", {"A6 allroad"}},
        {"Cyrillic filter in lower case", u8"Автобусы", u8"а1", cpList({u8"А144 междугородний"})},
        {"Cyrillic filter mixed case", u8"Автобусы", u8"е-2 ШКОЛЬНЫЙ",
         cpList({u8"Е-2 школьный; 2 двери"})},
        {"Latin a does not match Cyrillic А", u8"Автобусы", u8"a1", {}},
        {"a match inside a description is no match", u8"Audi", u8"tfsi", {}},
        {"filter longer than the description", u8"Audi", u8"A4 2.0 TFSI quattro", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listModels(c.make, c.filter);
        std::vector<std::string> expected{cp(u8"Модель ТС")};
        expected.insert(expected.end(), c.models.begin(), c.models.end());
        EXPECT_EQ(column0(form.gNCModel), expected);
        // A list holding only its caption has no fixed row.
        EXPECT_EQ(form.gNCModel.fixedRows(), c.models.empty() ? 0 : 1);
    }
}

// Columns 1 to 3 hold price, currency and supplier code exactly as written in the file, with an
// empty field kept as an empty string. Row r is the r-th Audi record.
TEST_F(NewCarsFormTest, ModelRowsCarryPriceCurrencyAndSupplierCode) {
    form.CreateNewCarsLists();
    listModels(u8"Audi", u8"");
    const Grid& g = form.gNCModel;
    EXPECT_EQ(g.cell(1, 1), "45000");
    EXPECT_EQ(g.cell(2, 1), "USD");
    EXPECT_EQ(g.cell(3, 1), "17");
    EXPECT_EQ(g.cell(1, 2), "0");
    EXPECT_EQ(g.cell(3, 3), "999");
    EXPECT_EQ(g.cell(3, 4), "");
}

// The make is compared byte for byte: once row 3 reads "AUDI", no record matches it and only the
// caption row is left.
TEST_F(NewCarsFormTest, MakeIsComparedExactly) {
    form.CreateNewCarsLists();
    form.gNCMarka.setCell(0, 3, "AUDI");
    listModels(u8"AUDI", u8"");
    EXPECT_EQ(form.gNCModel.rowCount(), 1);
}

// cell() still reads rows past rowCount. After the six-row bus list, the three-row BMW list must
// also have blanked rows 3 to 5.
TEST_F(NewCarsFormTest, ListIsEmptiedBeforeItIsFilled) {
    form.CreateNewCarsLists();
    listModels(u8"Автобусы", u8"");
    ASSERT_EQ(form.gNCModel.rowCount(), 6);
    listModels(u8"BMW", u8"");
    EXPECT_EQ(form.gNCModel.rowCount(), 3);
    for (int r = 3; r < 6; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_EQ(form.gNCModel.cell(c, r), "") << r << "," << c;
    }
}

// Audi and Acura have no split description, so their default height stays 18. BMW's only split row
// is its last, row 2, so rows 1 and 2 take the default of 30.
TEST_F(NewCarsFormTest, RowHeightsFollowTheDefaultHeightRule) {
    form.CreateNewCarsLists();
    const struct {
        std::u8string_view make;
        std::vector<int> heights;
        int defaultHeight;
    } cases[] = {
        // Rows before the last split row took 30 with the default; rows after it stay 18.
        {u8"Длинные", {18, 30, 30, 30, 30, 18}, 30},
        {u8"Audi", {18, 18, 18, 18, 18}, 18},
        {u8"BMW", {18, 30, 30}, 30},
        {u8"Acura", {18, 18}, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toUtf8(cp(c.make)));
        listModels(c.make, u8"");
        std::vector<int> heights;
        for (int r = 0; r < form.gNCModel.rowCount(); ++r) {
            heights.push_back(form.gNCModel.rowHeight(r));
        }
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(form.gNCModel.defaultRowHeight(), c.defaultHeight);
    }
}

TEST_F(NewCarsFormTest, LongDescriptionsAreSplitAndShownWhole) {
    form.CreateNewCarsLists();
    clickMake(u8"BMW");
    // "7 Series 750Li xDrive word0 …": the 115th character is inside a word.
    const size_t k = kBmwLong.substr(0, 114).rfind(' ') + 1;
    ASSERT_NE(kBmwLong[114], ' ');
    EXPECT_EQ(form.gNCModel.cell(0, 2), kBmwLong.substr(0, k) + ";         " + kBmwLong.substr(k));
    form.gNCModel.setSelectionSilently(2);
    // GetPriceFromNC returns the rejoined description and puts it in lModel without the make. The
    // model click that follows adds the make in front.
    EXPECT_EQ(form.GetPriceFromNC(), kBmwLong);
    EXPECT_EQ(form.lModel.caption, kBmwLong);
    clickModel(2);
    EXPECT_EQ(form.lModel.caption, "BMW " + kBmwLong);
}

// lModel is the nearest heading above the row with its "::" removed, or the make when there is
// none, then a space and the description. A zero price empties both price and supplier. Otherwise
// lPrice is the price, a space and the currency, even for an empty price, and the supplier caption
// keeps its prefix with an empty name for an unknown or empty code.
TEST_F(NewCarsFormTest, ModelClickFillsTheLabels) {
    form.CreateNewCarsLists();
    const std::string prefix = cp(u8"Поставщик информации: ");
    // Supplier names are taken from GetSupplierFromCode itself, so the cases do not repeat the
    // supplier table's text.
    const std::string audiDealer = GetSupplierFromCode("17");
    const std::string bus = GetSupplierFromCode("50");
    const struct {
        const char* name;
        std::u8string_view make;
        int row;
        std::string lModel;
        std::string lPrice;
        std::string supplier;
        std::string hint;
    } cases[] = {
        {"no heading above: the make", u8"Audi", 1, "Audi A4 2.0 TFSI", "45000 USD",
         prefix + audiDealer, audiDealer},
        {"price 0 empties price and supplier", u8"Audi", 2, "Audi A6 allroad", "", "", ""},
        {"unknown supplier code", u8"Audi", 3, "Audi Q7 3.0 TDI", "78000 USD", prefix, ""},
        {"empty supplier code", u8"Audi", 4, "Audi 100 Avant", "26000 USD", prefix, ""},
        {"under a heading: the heading without its marks", u8"Автобусы", 2,
         cp(u8"Богдан А092 городской"), cp(u8"350000 грн"), prefix + bus, bus},
        {"empty price still joins price and currency", u8"Автобусы", 3,
         cp(u8"Богдан А144 междугородний"), cp(u8" грн"), prefix + bus, bus},
        {"the nearest heading counts", u8"Автобусы", 5, cp(u8"Эталон Е-2 школьный; 2 двери"),
         cp(u8"280000 грн"), prefix + bus, bus},
        {"a heading row itself, first in the list", u8"Автобусы", 1, cp(u8"Автобусы Богдан::"), "",
         "", ""},
        {"a heading row under another heading", u8"Автобусы", 4, cp(u8"Богдан Эталон::"), "", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from labels that hold something, so that emptying shows.
        form.e_SupplierInfo.caption = "old";
        form.e_SupplierInfo.hint = "old";
        form.lPrice.caption = "old";
        clickMake(c.make);
        clickModel(c.row);
        EXPECT_EQ(form.lModel.caption, c.lModel);
        EXPECT_EQ(form.lPrice.caption, c.lPrice);
        EXPECT_EQ(form.e_SupplierInfo.caption, c.supplier);
        EXPECT_EQ(form.e_SupplierInfo.hint, c.hint);
    }
}

// With filter "zzz", only caption row 0 is left, and the model click reads it. lModel joins the
// make and the caption, lPrice is the empty price and currency joined by one space, and the hint
// is emptied.
TEST_F(NewCarsFormTest, ListWithoutModelsShowsItsHeadingRow) {
    form.CreateNewCarsLists();
    clickMake(u8"Audi");
    ASSERT_FALSE(form.e_SupplierInfo.hint.empty());
    listModels(u8"Audi", u8"zzz");
    ASSERT_EQ(form.gNCModel.rowCount(), 1);
    form.gNCModelClick();
    EXPECT_EQ(form.gNCModel.selectedRow(), 0);
    EXPECT_EQ(form.lModel.caption, cp(u8"Audi Модель ТС"));
    EXPECT_EQ(form.lPrice.caption, " ");
    EXPECT_EQ(form.e_SupplierInfo.caption, cp(u8"Поставщик информации: "));
    EXPECT_EQ(form.e_SupplierInfo.hint, "");
}

// A make click puts the model selection back on row 1, even after row 3 was chosen for the
// previous make.
TEST_F(NewCarsFormTest, MakeClickSelectsTheFirstModel) {
    form.CreateNewCarsLists();
    clickMake(u8"Audi");
    clickModel(3);
    clickMake(u8"Alfa Romeo");
    EXPECT_EQ(form.gNCModel.selectedRow(), 1);
    EXPECT_EQ(form.lModel.caption, "Alfa Romeo 159 1.8 TBi");
    // Through the grid, as a click on another row does.
    form.gNCMarka.clickRow(makeRow(u8"Audi"));
    EXPECT_EQ(column0(form.gNCModel)[1], "A4 2.0 TFSI");
    EXPECT_EQ(form.lModel.caption, "Audi A4 2.0 TFSI");
}

// While store.RestoringSelection is true, both the make click and the key-up leave the list and
// labels unchanged. Once it is false, the same key-up fills them.
TEST_F(NewCarsFormTest, MakeClickDoesNothingWhileRestoringSelection) {
    form.CreateNewCarsLists();
    const auto before = column0(form.gNCModel);
    const std::string label = form.lModel.caption;
    form.gNCMarka.setSelectionSilently(makeRow(u8"Audi"));
    store.RestoringSelection = true;
    form.gNCMarkaClick();
    form.gNCMarkaKeyUp();
    EXPECT_EQ(column0(form.gNCModel), before);
    EXPECT_EQ(form.lModel.caption, label);
    store.RestoringSelection = false;
    form.gNCMarkaKeyUp();
    EXPECT_EQ(form.lModel.caption, "Audi A4 2.0 TFSI");
}

// Key-up reactions read the current selection just as clicks do, so a selection moved by arrow
// keys gets shown.
TEST_F(NewCarsFormTest, KeysReleasedActAsClicks) {
    form.CreateNewCarsLists();
    // An arrow key has moved the selection; the key-up reaction shows it.
    form.gNCMarka.setSelectionSilently(makeRow(u8"Автобусы"));
    form.gNCMarkaKeyUp();
    EXPECT_EQ(form.lModel.caption, cp(u8"Автобусы Богдан::"));
    form.gNCModel.setSelectionSilently(2);
    form.gNCModelKeyUp();
    EXPECT_EQ(form.lModel.caption, cp(u8"Богдан А092 городской"));
}

// Key-press handlers return the control that should take the focus next, or nullopt. Only carriage
// return, 13, counts as Enter; line feed, 10, does not.
TEST_F(NewCarsFormTest, EnterMovesTheFocus) {
    const struct {
        const char* name;
        // A pointer to a const member handler taking the key, so one table covers all four
        // controls.
        std::optional<NCFocus> (NewCarsForm::*handler)(char) const;
        char key;
        std::optional<NCFocus> focus;
    } cases[] = {
        {"make filter to make list", &NewCarsForm::e_FilterMarka2KeyPress, 13, NCFocus::gNCMarka},
        {"model filter to model list", &NewCarsForm::e_FilterModel2KeyPress, 13, NCFocus::gNCModel},
        {"make list to make filter", &NewCarsForm::gNCMarkaKeyPress, 13, NCFocus::e_FilterMarka2},
        {"model list to model filter", &NewCarsForm::gNCModelKeyPress, 13, NCFocus::e_FilterModel2},
        {"other key in a filter", &NewCarsForm::e_FilterMarka2KeyPress, 'a', std::nullopt},
        {"line feed is not Enter", &NewCarsForm::gNCModelKeyPress, 10, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each handler is called on the form without CreateNewCarsLists, since the answer depends
        // on the key alone.
        EXPECT_EQ((form.*c.handler)(c.key), c.focus);
    }
}

// setText runs the filter reaction: both lists are rebuilt, row 1 is selected and the labels are
// refilled. The active filter's caption turns kFilterRed and bold, while the other stays kNavy and
// plain.
TEST_F(NewCarsFormTest, MakeFilterNarrowsBothListsAndEmphasisesItsCaption) {
    form.CreateNewCarsLists();
    // Lower-case Cyrillic "а" keeps Автобусы but none of the makes that start with Latin A.
    filters.e_FilterMarka2.setText(cp(u8"а"));  // Cyrillic, lower case
    EXPECT_EQ(column0(form.gNCMarka), cpList({u8"Марка ТС", u8"Автобусы"}));
    EXPECT_EQ(form.gNCMarka.fixedRows(), 1);
    EXPECT_EQ(form.gNCMarka.selectedRow(), 1);
    EXPECT_EQ(form.lModel.caption, cp(u8"Автобусы Богдан::"));
    EXPECT_EQ(filters.L_FilterMarka2.color, kFilterRed);
    EXPECT_TRUE(filters.L_FilterMarka2.bold);
    EXPECT_EQ(filters.L_FilterModel2.color, kNavy);
    EXPECT_FALSE(filters.L_FilterModel2.bold);
}

TEST_F(NewCarsFormTest, ModelFilterNarrowsMakesAndModels) {
    form.CreateNewCarsLists();
    // The model filter also narrows the makes to those with a matching model. Acura's only model,
    // "MDX 3.7", does not start with "1", so Acura drops out.
    filters.e_FilterModel2.setText("1");
    EXPECT_EQ(column0(form.gNCMarka), cpList({u8"Марка ТС", u8"Alfa Romeo", u8"Audi", u8"BMW"}));
    // Acura is gone: the first make listed is selected and shown.
    EXPECT_EQ(form.gNCMarka.selectedRow(), 1);
    EXPECT_EQ(column0(form.gNCModel), cpList({u8"Модель ТС", u8"159 1.8 TBi"}));
    EXPECT_EQ(form.lModel.caption, "Alfa Romeo 159 1.8 TBi");
    EXPECT_EQ(filters.L_FilterModel2.color, kFilterRed);
    EXPECT_EQ(filters.L_FilterMarka2.color, kNavy);
    // The model filter applies to the models of the selected make too.
    clickMake(u8"Audi");
    EXPECT_EQ(column0(form.gNCModel), cpList({u8"Модель ТС", u8"100 Avant"}));
}

// A selected make that survives the filter keeps its selection, now at another row. After
// b_Clear2Click it is still selected, and its first model is shown again.
TEST_F(NewCarsFormTest, FilterKeepsTheSelectedMakeWhereItIsStillListed) {
    form.CreateNewCarsLists();
    clickMake(u8"Audi");
    filters.e_FilterModel2.setText("1");
    EXPECT_EQ(form.gNCMarka.cell(0, form.gNCMarka.selectedRow()), "Audi");
    EXPECT_EQ(form.lModel.caption, "Audi 100 Avant");
    form.b_Clear2Click();
    EXPECT_EQ(form.gNCMarka.selectedRow(), makeRow(u8"Audi"));
    EXPECT_EQ(form.lModel.caption, "Audi A4 2.0 TFSI");
}

// With no make matching, both grids keep only their caption rows, so the labels are built from the
// captions. b_Clear2Click then empties both filter texts and rebuilds the full make list: the
// caption plus six makes.
TEST_F(NewCarsFormTest, FilterWithoutMatchesThenClear) {
    form.CreateNewCarsLists();
    clickMake(u8"BMW");
    filters.e_FilterMarka2.setText("zzz");
    EXPECT_EQ(form.gNCMarka.rowCount(), 1);
    EXPECT_EQ(form.gNCMarka.fixedRows(), 0);
    EXPECT_EQ(form.gNCModel.rowCount(), 1);
    EXPECT_EQ(form.lModel.caption, cp(u8"Марка ТС Модель ТС"));
    EXPECT_EQ(form.lPrice.caption, " ");

    form.b_Clear2Click();
    EXPECT_EQ(filters.e_FilterMarka2.text, "");
    EXPECT_EQ(filters.e_FilterModel2.text, "");
    EXPECT_EQ(form.gNCMarka.rowCount(), 7);
    EXPECT_EQ(form.gNCMarka.fixedRows(), 1);
    EXPECT_EQ(form.gNCMarka.selectedRow(), 1);
    EXPECT_EQ(form.gNCModel.fixedRows(), 1);
    EXPECT_EQ(form.lModel.caption, "Acura MDX 3.7");
    EXPECT_EQ(filters.L_FilterMarka2.color, kNavy);
    EXPECT_FALSE(filters.L_FilterMarka2.bold);
}

// A record inserted after CreateNewCarsLists shows up on the next filter change, so every change
// reads 5.dat again and the count goes from 18 to 19.
TEST_F(NewCarsFormTest, EveryFilterChangeRereadsThePriceList) {
    form.CreateNewCarsLists();
    auto records = priceList();
    records.insert(records.begin() + 2, u8"Aston Martin#DB9#200000#USD#84#");
    issue.write(5, records);
    filters.e_FilterMarka2.setText("A");
    EXPECT_EQ(store.NCCount(), 19);
    EXPECT_EQ(column0(form.gNCMarka),
              cpList({u8"Марка ТС", u8"Acura", u8"Alfa Romeo", u8"Aston Martin", u8"Audi"}));
}

// A re-read that throws leaves the make list and the stored count as they were. The first case
// throws EInOutError for a missing file.
TEST_F(NewCarsFormTest, AFailedRereadKeepsListsAndTable) {
    form.CreateNewCarsLists();
    const auto makes = column0(form.gNCMarka);
    std::filesystem::remove(issue.dir() / "Data" / "5.dat");
    EXPECT_THROW(filters.e_FilterMarka2.setText("A"), EInOutError);
    EXPECT_EQ(column0(form.gNCMarka), makes);
    EXPECT_EQ(store.NCCount(), 18);

    // A line written raw, not enciphered, makes the re-read throw ECryptError, with the same lists
    // and count kept.
    issue.writeRaw("Data/5.dat", "not enciphered\r\n");
    EXPECT_THROW(filters.e_FilterMarka2.setText("B"), ECryptError);
    EXPECT_EQ(column0(form.gNCMarka), makes);
    EXPECT_EQ(store.NCCount(), 18);
}

// One heading and 850 models give 852 rows with the caption. Cells and heights are checked around
// row 800 and at the last row.
TEST_F(NewCarsFormTest, MakeWithMoreModelsThanThePreparedRows) {
    std::vector<std::u8string> records{u8"Прицепы и полуприцепы#heading::#0##1#"};
    for (int i = 1; i <= 850; ++i) {
        const std::string n = std::to_string(i);
        // The first model's description is split, so the default row height becomes 30: a row
        // whose own height of 18 went astray would show 30.
        const std::u8string tail = i == 1 ? u8" " + std::u8string(120, u8'x') : u8"";
        records.push_back(u8"Прицепы и полуприцепы#model " + u8of(n) + tail + u8"#" + u8of(n) +
                          u8"#грн#45#");
    }
    issue.write(5, records);
    form.CreateNewCarsLists();
    ASSERT_EQ(form.gNCModel.rowCount(), 852);
    EXPECT_EQ(form.gNCModel.cell(0, 851), "model 850");
    // Rows 1 (the heading) and 2 (the split description) are 30 high, the rest 18.
    EXPECT_EQ(form.gNCModel.rowHeight(1), 30);
    EXPECT_EQ(form.gNCModel.rowHeight(2), 30);
    for (int row : {3, 799, 800, 801, 851}) {
        EXPECT_EQ(form.gNCModel.rowHeight(row), 18) << "row " << row;
    }
    clickModel(851);
    // Row 851 lies under the heading in row 1, so its label begins with "heading" and shows the
    // record's own price.
    EXPECT_EQ(form.lModel.caption, "heading model 850");
    EXPECT_EQ(form.lPrice.caption, cp(u8"850 грн"));
}

// gNCModelDrawCell gives the paint decisions for a cell of the current model grid. Heading row 1
// gets the heading colours and bold. Row 5, with its own semicolon, is drawn on two lines without
// a taller row. In the split BMW row, the second line starts with the separator's nine spaces.
TEST_F(NewCarsFormTest, DrawCellDecisions) {
    form.CreateNewCarsLists();
    clickMake(u8"Автобусы");
    const NCModelCellPaint heading = form.gNCModelDrawCell(0, 1);
    EXPECT_TRUE(heading.heading);
    EXPECT_EQ(heading.background, ShownColour(kNCHeadingBackground));
    EXPECT_EQ(heading.textColor, ShownColour(kNCHeadingText));
    EXPECT_TRUE(heading.addBold);
    const NCModelCellPaint ownSemicolon = form.gNCModelDrawCell(0, 5);
    EXPECT_FALSE(ownSemicolon.heading);
    EXPECT_EQ(ownSemicolon.line1, cp(u8"Е-2 школьный"));
    EXPECT_EQ(ownSemicolon.line2, cp(u8" 2 двери"));
    EXPECT_EQ(form.gNCModel.rowHeight(5), 18);  // drawn on two lines, still 18 high
    const NCModelCellPaint caption = form.gNCModelDrawCell(0, 0);
    EXPECT_EQ(caption.line1, cp(u8"Модель ТС"));
    EXPECT_FALSE(caption.heading);

    clickMake(u8"BMW");
    const NCModelCellPaint split = form.gNCModelDrawCell(0, 2);
    EXPECT_TRUE(split.hasLine2);
    // The first line ends before the separator's semicolon. Dropping the nine spaces that open the
    // second line gives back the whole description.
    EXPECT_EQ(split.line1 + split.line2.substr(9), kBmwLong);
    EXPECT_EQ(split.line2.substr(0, 9), std::string(9, ' '));
    // 3 plus the default character height, the same as in the cell tests.
    EXPECT_EQ(split.line2Top, 14);
}

// Handler order, read from the trace log.
class NewCarsFormTraceTest : public NewCarsFormTest {
  public:
    // Requires tracing to be built in. HOME is saved, then pointed at the temporary issue before
    // TraceOpen, and TearDown puts it back or unsets it.
    void SetUp() override {
        ASSERT_TRUE(TraceEnabled());
        const char* home = std::getenv("HOME");
        if (home) savedHome_ = home;
        ::setenv("HOME", issue.dir().c_str(), 1);
        TraceOpen();
    }
    void TearDown() override {
        TraceClose();
        if (savedHome_) {
            ::setenv("HOME", savedHome_->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
    }
    // Reads the whole trace file and splits it on CR LF. A trailing fragment without CR LF leaves
    // start short of the text's end and fails the check.
    std::vector<std::string> lines() const {
        std::ifstream in(TracePath(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::vector<std::string> out;
        size_t start = 0;
        for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
            out.push_back(text.substr(start, end - start));
        }
        EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
        return out;
    }
    // mark records the current line count. sinceMark returns only the lines written after it, so
    // the setup's own trace is left out.
    void mark() { mark_ = lines().size(); }
    std::vector<std::string> sinceMark() const {
        const auto all = lines();
        return {all.begin() + static_cast<long>(mark_), all.end()};
    }

  private:
    std::optional<std::string> savedHome_;
    size_t mark_ = 0;
};

// Trace lines written when these steps run, compared against the log below.
const std::string kGetNC = "procedure GetNC;";
const std::string kModels = "procedure GetNCModelFromMarka;";
const std::string kPrice = "procedure GetPriceFromNC;";

// The whole log from creation: the form's creation line, then each step's procedure line followed
// by its bare name.
TEST_F(NewCarsFormTraceTest, CreationSteps) {
    form.CreateNewCarsLists();
    EXPECT_EQ(lines(), (std::vector<std::string>{"TfMain.FormCreate", kGetNC, "GetNC", kModels,
                                                 "GetNCModelFromMarka", kPrice, "GetPriceFromNC"}));
}

// In the second case, row 3 of the models is selected when the make changes. Moving the model
// selection to row 1 then runs a model click, so GetPriceFromNC appears twice; in the first case
// row 1 was already selected, so it appears once.
TEST_F(NewCarsFormTraceTest, NestedReactionsRunInOrder) {
    const struct {
        const char* name;
        std::function<void(NewCarsFormTraceTest&)> before;
        std::function<void(NewCarsFormTraceTest&)> act;
        std::vector<std::string> trace;
    } cases[] = {
        {"make click with model row 1 already selected",
         [](auto& t) { t.clickMake(u8"Audi"); },
         [](auto& t) { t.form.gNCMarka.clickRow(t.makeRow(u8"BMW")); },
         {kModels, kPrice}},
        {"make click with a lower model row selected: the selection of row 1 clicks it first",
         [](auto& t) {
             t.clickMake(u8"Audi");
             t.form.gNCModel.clickRow(3);
         },
         [](auto& t) { t.form.gNCMarka.clickRow(t.makeRow(u8"Автобусы")); },
         {kModels, kPrice, kPrice}},
        {"filter keeps the make at another row: the re-selection's click does nothing",
         [](auto& t) { t.clickMake(u8"Audi"); },
         [](auto& t) { t.filters.e_FilterModel2.setText("1"); },
         {kGetNC, kModels, kPrice}},
        {"filter drops the make: the fallback to row 1 clicks it, then the filter reaction does",
         [](auto& t) { t.clickMake(u8"BMW"); },
         [](auto& t) { t.filters.e_FilterMarka2.setText("A"); },
         {kGetNC, kModels, kPrice, kModels, kPrice}},
        {"clearing two filters runs two filter reactions",
         [](auto& t) {
             t.filters.e_FilterMarka2.setText("A");
             t.filters.e_FilterModel2.setText("1");
         },
         [](auto& t) { t.form.b_Clear2Click(); },
         {kGetNC, kModels, kPrice, kGetNC, kModels, kPrice}},
        {"clearing empty filters runs nothing",
         [](auto&) {},
         [](auto& t) { t.form.b_Clear2Click(); },
         {}},
        {"a text set to what it already is runs nothing",
         [](auto& t) { t.filters.e_FilterMarka2.setText("A"); },
         [](auto& t) { t.filters.e_FilterMarka2.setText("A"); },
         {}},
        {"painting traces every cell",
         [](auto&) {},
         [](auto& t) {
             t.form.gNCModelDrawCell(0, 0);
             t.form.gNCModelDrawCell(1, 1);
         },
         {"procedure gNCModelDrawCell", "procedure gNCModelDrawCell"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts are cleared directly, without setText, so no reaction runs and the previous
        // case's filters do not carry over.
        filters.e_FilterMarka2.text.clear();
        filters.e_FilterModel2.text.clear();
        // Rebuilt for each case, so every case starts from the first make and its first model.
        form.CreateNewCarsLists();
        c.before(*this);
        mark();
        c.act(*this);
        EXPECT_EQ(sinceMark(), c.trace);
    }
}

}  // namespace
}  // namespace cenoskop
