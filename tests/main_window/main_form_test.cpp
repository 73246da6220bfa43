#include "app/core/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/cp1251.h"
#include "data/errors.h"
#include "equipment/option_codes.h"
#include "test_issue.h"

namespace cenoskop {
namespace {

class MainFormTest : public ::testing::Test {
  protected:
    MainFormTest() { store.folder = issue.dir(); }
    testing::TempIssue issue;
    DataStore store;
};

TEST_F(MainFormTest, FirstShowSizesTheWindowForTheScreen) {
    const struct {
        ScreenArea screen;
        MainWindowGeometry expected;
        int helpPanelWidth;
    } cases[] = {
        // The abbreviations as a page where the panel beside would have 64 or 119 pixels; the
        // tabs then take the whole width.
        {{0, 0, 800, 600}, {798, 575, true, 575, 0, 800, 0, 0, true}, 0},
        {{0, 0, 1025, 600}, {905, 575, false, 575, -1, 905, 60, 12, true}, 0},
        // Beside the tabs from 200 pixels (the 60-pixel codes and 128 of the descriptions).
        {{0, 0, 1024, 768}, {1014, 668, false, 668, -1, 782, 5, 50, false}, 228},
        {{0, 0, 1280, 1024}, {1160, 924, false, 924, -1, 782, 60, 50, false}, 374},
        {{0, 0, 1024, 700}, {1014, 575, false, 575, -1, 782, 5, 62, false}, 228},
        {{0, 0, 996, 700}, {986, 575, false, 575, -1, 782, 5, 62, false}, 200},
        {{0, 0, 995, 700}, {985, 575, false, 575, -1, 985, 5, 62, true}, 0},
        // A second screen right of the first: the window centred on it.
        {{1280, 24, 1024, 768}, {1014, 668, false, 668, -1, 782, 1285, 74, false}, 228},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        MainForm form(store);
        form.FormShow(c.screen);
        EXPECT_EQ(form.geometry, c.expected);
        EXPECT_EQ(form.geometry.helpPanelWidth(), c.helpPanelWidth);
        EXPECT_EQ(form.Panel_HelpCaption.caption, cp(u8"Условные сокращения"));
        EXPECT_EQ(form.activePage, 0);
        EXPECT_EQ(form.used.gMarka.colWidth(1), 0);
        for (int c = 1; c < 5; ++c) EXPECT_EQ(form.used.gModel.colWidth(c), 0) << c;
        EXPECT_EQ(form.newCars.gNCModel.colWidth(0), 1000);
    }
}

// Where the tabs beside the abbreviations cannot show every priced year, and the whole width can
// (the prices in a column of their own), the abbreviations become a page.
TEST_F(MainFormTest, TheAbbreviationsGiveTheirWidthToThePrices) {
    const struct {
        const char* name;
        ScreenArea screen;
        CostGridNeed need;
        bool helpAsPage;
    } cases[] = {
        // A page 613 high: 122 over the design, the prices need 373 more under the results.
        {"the prices need the width", {0, 0, 1024, 768}, {435, 201, 280}, true},
        {"a price column too narrow anyway", {0, 0, 1024, 768}, {435, 1010 - 778 - 4 + 61}, false},
        {"no column of their own", {0, 0, 1024, 768}, {435, 0}, false},
        {"every year under the results", {0, 0, 1024, 768}, {62 + 122, 201}, false},
        {"nothing priced", {0, 0, 1024, 768}, {0, 201}, false},
        // A page 869 high holds 378 more.
        {"tall enough", {0, 0, 1280, 1024}, {62 + 378, 201}, false},
        {"too low even there", {0, 0, 1280, 1024}, {62 + 379, 201}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainForm form(store);
        form.costGridNeed = c.need;
        form.pageChromeHeight = 55;
        form.FormShow(c.screen);
        EXPECT_EQ(form.geometry.helpAsPage, c.helpAsPage);
        EXPECT_EQ(form.geometry.pcMainWidth, c.helpAsPage ? form.geometry.width : 782);
    }
}

TEST_F(MainFormTest, TabCaptionsAndToolbar) {
    MainForm form(store);
    EXPECT_EQ(form.caption, cp(u8"Электронная версия \"Ценоскоп\""));
    form.tsNewCarsShow();
    EXPECT_EQ(form.caption,
              cp(u8"Электронная версия \"Ценоскоп\" (версия 60): цены на новые ТС, "
                 u8"предоставленные заводами-изготовителями и их официальными дилерами"));
    EXPECT_FALSE(form.bCompVisible);
    EXPECT_FALSE(form.bModifVisible);
    form.tsOldCarsShow();
    EXPECT_EQ(form.caption,
              cp(u8"Электронная версия \"Ценоскоп\" (версия 60): среднестатистические "
                 u8"цены на подержанные ТС, реализуемые на территории Украины"));
    EXPECT_TRUE(form.bCompVisible);
    EXPECT_TRUE(form.bModifVisible);
}

// The abbreviations page shows the abbreviations and leaves the caption, the toolbar and the
// extract to the vehicle tab shown before it, in any language.
TEST_F(MainFormTest, TheAbbreviationsPageKeepsTheTabBefore) {
    MainForm form(store);
    form.FormShow({0, 0, 800, 600});
    const std::string newTab = (form.tsNewCarsShow(), form.caption);
    const std::string usedTab = (form.tsOldCarsShow(), form.caption);
    const struct {
        int page;
        int activePage;
        int shownPage;
        const std::string& caption;
    } steps[] = {{1, 1, 1, newTab}, {2, 1, 2, newTab}, {0, 0, 0, usedTab}, {2, 0, 2, usedTab}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.page);
        form.pcMainChange(s.page);
        EXPECT_EQ(form.activePage, s.activePage);
        EXPECT_EQ(form.shownPage(), s.shownPage);
        EXPECT_EQ(form.bCompVisible, s.activePage == 0);
        form.Retranslate();
        EXPECT_EQ(form.caption, s.caption);
    }
}

TEST_F(MainFormTest, OnlyTheExactGestureSwitchesTheDeveloperViewOn) {
    const struct {
        const char* name;
        MouseButton button;
        bool ctrl, alt, shift, others, dbl;
        bool on;
    } cases[] = {
        {"ctrl+alt+left", MouseButton::Left, true, true, false, false, false, true},
        {"with shift", MouseButton::Left, true, true, true, false, false, false},
        {"right button", MouseButton::Right, true, true, false, false, false, false},
        {"double click", MouseButton::Left, true, true, false, false, true, false},
        {"another button held", MouseButton::Left, true, true, false, true, false, false},
        {"ctrl only", MouseButton::Left, true, false, false, false, false, false},
        {"plain click", MouseButton::Left, false, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainForm form(store);
        EXPECT_EQ(form.FormMouseDown(c.button, c.ctrl, c.alt, c.shift, c.others, c.dbl), c.on);
        EXPECT_EQ(form.developerView, c.on);
        EXPECT_EQ(form.used.developerView, c.on);
        EXPECT_EQ(form.maximizeButton, c.on);
        EXPECT_EQ(form.used.gMarka.colWidth(1), c.on ? 50 : 0);
        EXPECT_EQ(form.used.gModel.colWidth(0), c.on ? 170 : 300);
        EXPECT_EQ(form.used.gModel.colWidth(2), c.on ? 50 : 0);
    }
}

TEST_F(MainFormTest, CreationFillsBothTabsAndTheAbbreviations) {
    testing::writeSmallIssue(issue);
    MainForm form(store);
    form.measureHelpText = [](const std::string& s) { return static_cast<int>(s.size()) * 6; };
    form.FormCreate();
    EXPECT_EQ(form.used.gMarka.rowCount(), 3);
    EXPECT_EQ(form.used.gModel.cell(0, 1), "A4 2.0");
    EXPECT_EQ(form.used.gCost.cell(0, 1), "2010");
    EXPECT_EQ(form.newCars.gNCMarka.rowCount(), 3);
    ASSERT_EQ(form.grid_Help.rowCount(), 176);
    EXPECT_EQ(form.grid_Help.cell(0, 0), OptionDictionary()[0].first);
    EXPECT_EQ(form.grid_Help.cell(1, 175), OptionDictionary()[175].second);
    EXPECT_EQ(form.grid_Help.colWidth(0), 60);
    // The widest description, "Спорт-пакет (подвеска,спойлер,…,спортивный руль и д.р.)", has
    // 77 characters: 6 pixels each here, and 5 more.
    EXPECT_EQ(form.grid_Help.colWidth(1), 77 * 6 + 5);
    // On a page of their own the codes are whole too; beside the tabs the column is 60 again.
    size_t widestCode = 0;
    for (const OptionPair& p : OptionDictionary())
        widestCode = std::max(widestCode, p.first.size());
    ASSERT_GT(widestCode * 6 + 5, 60u);
    form.FormShow({0, 0, 800, 600});
    EXPECT_EQ(form.grid_Help.colWidth(0), static_cast<int>(widestCode * 6 + 5));
    form.FormShow({0, 0, 1280, 1024});
    EXPECT_EQ(form.grid_Help.colWidth(0), 60);
}

TEST_F(MainFormTest, AMissingFileEndsCreationAndKeepsWhatWasFilled) {
    testing::writeSmallIssue(issue);
    std::filesystem::remove(issue.dir() / "Data" / "3.dat");
    MainForm form(store);
    try {
        form.FormCreate();
        ADD_FAILURE() << "no error";
    } catch (const EInOutError& e) {
        // The run time's text, and the file below it.
        EXPECT_EQ(e.what(), "File not found\n" + (issue.dir() / "Data" / "3.dat").string());
    }
    EXPECT_EQ(form.used.gMarka.rowCount(), 3);  // filled before the failing step
    EXPECT_EQ(store.CostCount(), 2);
    EXPECT_EQ(store.CompCount(), 0);
    EXPECT_EQ(form.newCars.gNCMarka.cell(0, 1), "");  // later steps skipped
    EXPECT_EQ(form.grid_Help.rowCount(), 1);          // the abbreviations stay empty
    EXPECT_EQ(form.grid_Help.cell(0, 0), "");
}

TEST_F(MainFormTest, AbbreviationHintOnlyForDescriptionsWiderThanTheirSpace) {
    MainForm form(store);
    form.measureHelpText = [](const std::string& s) { return static_cast<int>(s.size()); };
    form.FillAbbreviations();
    const int row = 0;
    const int width = static_cast<int>(form.grid_Help.cell(1, row).size());
    // Space for the description: grid width − column 0 (60) − 15.
    form.grid_HelpSelectCell(0, row, width + 75);
    EXPECT_FALSE(form.grid_Help.showHint);
    form.grid_HelpSelectCell(0, row, width + 74);
    EXPECT_TRUE(form.grid_Help.showHint);
    EXPECT_EQ(form.grid_Help.hint, form.grid_Help.cell(1, row));
}

TEST_F(MainFormTest, HelpPanelLayout) {
    MainForm form(store);
    EXPECT_EQ(form.panel_HelpResize(300, 500, 20), (HelpPanelLayout{288, 468, 288}));
}

}  // namespace
}  // namespace cenoskop

namespace cenoskop {
namespace {

// The small issue with an equipment group of three rows for the Audi: its heading, an item
// priced new at 1000 and a 5 % item of this model.
void writeIssueWithEquipment(const testing::TempIssue& issue) {
    testing::writeSmallIssue(issue);
    issue.write(3, {u8"G1#Оборудование#Примечание#Нов.#", u8"G1#ABS##1000#", u8"G1#TOW#&101#5%#"});
}

TEST_F(MainFormTest, TheCorrectedPriceShowsWhileTickedAndGoesWithTheModelOrYear) {
    writeIssueWithEquipment(issue);
    MainForm form(store);
    form.FormCreate();
    form.used.gMarkaClick();
    ASSERT_EQ(form.used.gCost.cell(0, form.used.gCost.selectedRow()), "2010");
    ASSERT_TRUE(form.bModifClick());
    form.TfCompClose();
    EXPECT_EQ(form.lPriceComp.caption, "") << "nothing ticked, no line";

    // 2010 with 9000: 443 for the item priced new, 5 % of 9000 = 450 for the other.
    ASSERT_TRUE(form.bModifClick());
    ASSERT_EQ(form.comp.gCompToggle(1), std::nullopt);
    ASSERT_EQ(form.comp.gCompToggle(2), std::nullopt);
    form.TfCompClose();
    EXPECT_EQ(toUtf8(form.lPriceComp.caption),
              toUtf8(cp(u8"Цена предл. с учетом комплектности: \t9893")));
    // Reopened on the same model and year: the ticks are there.
    ASSERT_TRUE(form.bModifClick());
    EXPECT_EQ(form.comp.tickedRows(), (std::vector<int>{1, 2}));
    form.TfCompClose();
    // The same year clicked again keeps them; the extract prints them.
    form.used.gCost.clickRow(1);
    EXPECT_FALSE(form.lPriceComp.caption.empty());
    form.dialogs.confirm = [](const std::string&, const std::string&) { return false; };
    ASSERT_TRUE(form.bPrintClick().has_value());
    const std::vector<std::string> captions = form.rep.QRC.printedLines();
    const std::vector<std::string> values = form.rep.QRV.printedLines();
    ASSERT_EQ(captions.size(), values.size());
    ASSERT_GE(captions.size(), 5U);
    EXPECT_EQ(toUtf8(captions[captions.size() - 5]),
              toUtf8(cp(u8"   Корректировка стоимости по комплектности:")));
    EXPECT_EQ(values[values.size() - 4], "443");
    EXPECT_EQ(values[values.size() - 3], "450");
    EXPECT_EQ(toUtf8(captions.back()), toUtf8(cp(u8"Цена предложения с учетом комплектности:")));
    EXPECT_EQ(values.back(), "9893");

    // Another year: the ticks and the line go; the window opens with nothing ticked.
    form.used.gCost.clickRow(2);
    EXPECT_EQ(form.lPriceComp.caption, "");
    ASSERT_TRUE(form.bModifClick());
    EXPECT_FALSE(form.comp.anyTicked());
    ASSERT_EQ(form.comp.gCompToggle(1), std::nullopt);
    form.TfCompClose();
    EXPECT_FALSE(form.lPriceComp.caption.empty());
    // Another make (and so model): gone again; the extract is the one without a correction.
    form.used.gMarka.clickRow(2);
    EXPECT_EQ(form.lPriceComp.caption, "");
    EXPECT_FALSE(form.comp.anyTicked());
}

}  // namespace
}  // namespace cenoskop
