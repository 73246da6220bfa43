// The main window driven with real key and mouse input, headless: each input on a widget found
// by its name, and what the form model did with it.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QWindow>
#include <set>

#include "app/fonts.h"
#include "data/cp1251.h"
#include "desk.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"

namespace cenoskop {
namespace {

using testing::Desk;
using testing::sample;

// Rows of ModelData whose make code is `code`.
int modelsOfMake(const DataStore& store, std::string_view code) {
    // Scans every row and compares column 0 with the code; a code that no row holds gives 0.
    int n = 0;
    for (int r = 0; r < store.ModelData.rowCount(); ++r)
        n += store.ModelData.cell(r, 0) == code ? 1 : 0;
    return n;
}

// The body-type code of a listed model.
std::string bodyOf(const DataStore& store, const std::string& id) {
    for (int r = 0; r < store.ModelData.rowCount(); ++r) {
        // DataStore tables are read row first. Column 1 is matched as the model id and column 7 is
        // returned as its body code; the first matching row wins.
        if (store.ModelData.cell(r, 1) == id) return std::string(store.ModelData.cell(r, 7));
    }
    // An id missing from ModelData yields "?", which equals no body code, so a check against a
    // real code fails.
    return "?";
}

int listedModels(Desk& d) {
    // Row 0 of gModel holds no model (the first model is row 1), so it is left out of the count.
    return d.used().gModel.rowCount() - 1;
}

// One wired input. `name` titles the test through caseName and PrintTo, `input` drives a fresh
// window, and `check` reads the form model afterwards.
struct Case {
    const char* name;
    std::function<void(Desk&)> input;
    std::function<void(Desk&)> check;
};

// The Audi of the sample has 14 models: 11 coded "C", 7 of at most 2000 cm3, 9 coded "Б" and
// 4 coded "Д".
const Case kCases[] = {
    {"gMarka click lists the make's models and shows the first",
     [](Desk& d) { d.click("gMarka", 3); },
     [](Desk& d) {
         EXPECT_EQ(d.used().gMarka.selectedRow(), 3);
         // Grids are addressed column first: column 1 of row 3 is taken as the make code and
         // matched against ModelData's column 0.
         EXPECT_EQ(listedModels(d), modelsOfMake(d.store, d.used().gMarka.cell(1, 3)));
         // Listing a make selects its first model, row 1, and shows the characteristics grid.
         EXPECT_EQ(d.used().gModel.selectedRow(), 1);
         EXPECT_TRUE(d.used().gChar.visible);
     }},
    {"gMarka click on the selected make applies a body type typed by hand",
     [](Desk& d) {
         d.type("e_FilterKuzov", u(u8"Седан"));
         // Typing in the body-type box leaves all 14 Audi models listed. Only the click on the
         // already selected make, row 1, applies the text, leaving the 11 coded "C".
         ASSERT_EQ(listedModels(d), 14) << "typing raises nothing";
         d.click("gMarka", 1);
     },
     [](Desk& d) {
         EXPECT_EQ(listedModels(d), 11);
         for (int r = 1; r <= listedModels(d); ++r)
             EXPECT_EQ(bodyOf(d.store, d.used().gModel.cell(1, r)), "C");
     }},
    {"gMarka Down moves to the next make and lists its models",
     [](Desk& d) { d.key("gMarka", Qt::Key_Down); },
     [](Desk& d) {
         EXPECT_EQ(d.used().gMarka.selectedRow(), 2);
         // From row 1 the Down key lands on row 2, whose make code in the sample is "2".
         EXPECT_EQ(listedModels(d), modelsOfMake(d.store, "2"));
     }},
    {"gMarka Enter goes to the make filter", [](Desk& d) { d.key("gMarka", Qt::Key_Return); },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("e_FilterMarkaOld")); }},
    {"gMarka letter does not search the list", [](Desk& d) { d.key("gMarka", Qt::Key_V); },
     [](Desk& d) { EXPECT_EQ(d.used().gMarka.selectedRow(), 1); }},
    {"gModel click shows the model and its first year", [](Desk& d) { d.click("gModel", 3); },
     [](Desk& d) {
         EXPECT_EQ(d.used().gModel.selectedRow(), 3);
         // A new model puts gChar on row 0 and the prices on their first year, row 1.
         EXPECT_EQ(d.used().gChar.selectedRow(), 0);
         EXPECT_EQ(d.used().gCost.selectedRow(), 1);
     }},
    {"gModel click on the selected model puts the prices back on the first year",
     [](Desk& d) {
         // The price year is moved off row 1 first, so the check can see the click on the selected
         // model bring it back.
         d.click("gCost", 3);
         ASSERT_EQ(d.used().gCost.selectedRow(), 3);
         d.click("gModel", 1);
     },
     [](Desk& d) { EXPECT_EQ(d.used().gCost.selectedRow(), 1); }},
    {"gModel Down moves to the next model", [](Desk& d) { d.key("gModel", Qt::Key_Down); },
     [](Desk& d) {
         EXPECT_EQ(d.used().gModel.selectedRow(), 2);
         // Moving to another model with the key also resets the year to row 1.
         EXPECT_EQ(d.used().gCost.selectedRow(), 1);
     }},
    {"gModel Enter goes to the model filter", [](Desk& d) { d.key("gModel", Qt::Key_Enter); },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("e_FilterModelOld")); }},
    {"gModel letter does not search the list", [](Desk& d) { d.key("gModel", Qt::Key_Q); },
     [](Desk& d) { EXPECT_EQ(d.used().gModel.selectedRow(), 1); }},
    {"gChar click selects the row", [](Desk& d) { d.click("gChar", 2); },
     [](Desk& d) { EXPECT_EQ(d.used().gChar.selectedRow(), 2); }},
    {"gCost click selects the year", [](Desk& d) { d.click("gCost", 2); },
     [](Desk& d) { EXPECT_EQ(d.used().gCost.selectedRow(), 2); }},
    {"e_FilterMarkaOld keystroke narrows the makes",
     [](Desk& d) { d.type("e_FilterMarkaOld", QStringLiteral("b")); },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterMarkaOld.text, "b");
         // "b" leaves the header row and BMW, so 2 rows, with BMW in column 0 of row 1. The
         // filter's caption turns bold while its box holds text.
         EXPECT_EQ(d.used().gMarka.rowCount(), 2);
         EXPECT_EQ(d.used().gMarka.cell(0, 1), "BMW");
         EXPECT_TRUE(d.filters().L_FilterMarka.bold);
     }},
    {"e_FilterMarkaOld Enter goes to the makes",
     [](Desk& d) { d.key("e_FilterMarkaOld", Qt::Key_Return); },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("gMarka")); }},
    {"e_FilterModelOld keystrokes narrow makes and models",
     [](Desk& d) { d.type("e_FilterModelOld", QStringLiteral("q7")); },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterModelOld.text, "q7");
         EXPECT_EQ(d.used().gMarka.cell(0, d.used().gMarka.selectedRow()), "Audi");
         // "q7" keeps the Audi selected and lists two of its models.
         EXPECT_EQ(listedModels(d), 2);
     }},
    {"e_FilterModelOld Enter goes to the models",
     [](Desk& d) { d.key("e_FilterModelOld", Qt::Key_Return); },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("gModel")); }},
    {"e_FilterKuzov item chosen with the keys",
     [](Desk& d) { d.key("e_FilterKuzov", Qt::Key_Down); },
     [](Desk& d) {
         // Down from item 0 picks item 1, the sedan entry, and the filter applies at once: 11
         // models, the same result the click case above gets from typed text.
         EXPECT_EQ(d.filters().e_FilterKuzov.itemIndex, 1);
         EXPECT_EQ(toUtf8(d.filters().e_FilterKuzov.text), "Седан");
         EXPECT_EQ(listedModels(d), 11);
         EXPECT_TRUE(d.filters().L_FilterKuzov.bold);
     }},
    {"e_FilterKuzov typed text left with Tab stays as typed and raises nothing",
     [](Desk& d) {
         d.type("e_FilterKuzov", u(u8"седан"));
         // Tab and then a focus change leave the lower-case text as typed, in the form model and
         // in the combo box alike. The text applies nothing, so all 14 models stay and the caption
         // is not bold.
         QTest::keyClick(d.focused(), Qt::Key_Tab);
         d.find("gMarka")->setFocus();
     },
     [](Desk& d) {
         EXPECT_EQ(toUtf8(d.filters().e_FilterKuzov.text), "седан");
         EXPECT_EQ(d.find<QComboBox>("e_FilterKuzov")->currentText(), u(u8"седан"));
         EXPECT_EQ(listedModels(d), 14);
         EXPECT_FALSE(d.filters().L_FilterKuzov.bold);
     }},
    {"e_FilterKuzov typed text and Enter raise nothing",
     [](Desk& d) {
         d.type("e_FilterKuzov", u(u8"седан"));
         // Enter after typing applies nothing either; the text stays and 14 models stay listed.
         QTest::keyClick(d.focused(), Qt::Key_Return);
     },
     [](Desk& d) {
         EXPECT_EQ(toUtf8(d.filters().e_FilterKuzov.text), "седан");
         EXPECT_EQ(listedModels(d), 14);
     }},
    {"e_FilterEngine typed text takes effect at once",
     [](Desk& d) { d.type("e_FilterEngine", u(u8"Дизель")); },
     [](Desk& d) {
         EXPECT_EQ(toUtf8(d.filters().e_FilterEngine.text), "Дизель");
         // Unlike the body type, typed engine text filters at once: "Дизель" leaves the 4 models
         // coded "Д".
         EXPECT_EQ(listedModels(d), 4);
         EXPECT_TRUE(d.filters().L_FilterEngine.bold);
     }},
    {"e_FilterEngine typed in small letters and left keeps its letters",
     [](Desk& d) {
         d.type("e_FilterEngine", u(u8"дизель"));
         d.find("gMarka")->setFocus();
     },
     [](Desk& d) {
         EXPECT_EQ(toUtf8(d.filters().e_FilterEngine.text), "дизель");
         EXPECT_EQ(d.find<QComboBox>("e_FilterEngine")->currentText(), u(u8"дизель"));
         // The lower-case text matches no item, so itemIndex is -1 and the filter lets no model
         // through.
         EXPECT_EQ(d.filters().e_FilterEngine.itemIndex, -1);
         EXPECT_EQ(listedModels(d), 0) << "a text outside the list accepts no model";
     }},
    {"e_FilterEngine item chosen with the keys",
     [](Desk& d) { d.key("e_FilterEngine", Qt::Key_Down); },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterEngine.itemIndex, 1);
         // Item 1 of the engine list leaves the 9 models coded "Б".
         EXPECT_EQ(listedModels(d), 9);
     }},
    {"e_Volume2 typed bound narrows the models",
     [](Desk& d) { d.type("e_Volume2", QStringLiteral("2000")); },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_Volume2.value, 2000);
         // An upper bound of 2000 keeps the 7 models of at most 2000 cm3, and the bound's caption
         // turns bold.
         EXPECT_EQ(listedModels(d), 7);
         EXPECT_TRUE(d.filters().L_FilterVolume2.bold);
     }},
    {"e_Volume2 emptied counts as 0, also after leaving it",
     [](Desk& d) {
         d.type("e_Volume2", QStringLiteral("2000"));
         // Four backspaces empty "2000". The empty box already means no bound before focus leaves,
         // so all 14 models are back.
         for (int i = 0; i < 4; ++i) QTest::keyClick(d.focused(), Qt::Key_Backspace);
         ASSERT_EQ(listedModels(d), 14);
         d.find("gMarka")->setFocus();
     },
     [](Desk& d) {
         // After leaving, the empty box keeps value 0 and the upper-bound caption returns to
         // normal weight.
         EXPECT_EQ(d.filters().e_Volume2.value, 0);
         EXPECT_EQ(listedModels(d), 14);
         EXPECT_FALSE(d.filters().L_FilterVolume2.bold);
     }},
    {"e_Volume2 holding a sign alone counts as 0",
     [](Desk& d) {
         d.type("e_Volume2", QStringLiteral("2000"));
         ASSERT_EQ(listedModels(d), 7);
         // Typing "+" alone over the bound leaves no number. That reads as 0 and lifts the bound,
         // taking 7 models back to 14.
         d.type("e_Volume2", QStringLiteral("+"));
         d.find("gMarka")->setFocus();
     },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_Volume2.value, 0);
         EXPECT_EQ(listedModels(d), 14);
     }},
    {"e_Volume1 stepped up with the key", [](Desk& d) { d.key("e_Volume1", Qt::Key_Up); },
     [](Desk& d) {
         // Up from 0 steps the lower bound to 1; only the lower bound's caption turns bold.
         EXPECT_EQ(d.filters().e_Volume1.value, 1);
         EXPECT_TRUE(d.filters().L_FilterVolume1.bold);
         EXPECT_FALSE(d.filters().L_FilterVolume2.bold);
     }},
    {"b_Clear1 puts every filter back",
     [](Desk& d) {
         d.type("e_FilterModelOld", QStringLiteral("a"));
         d.key("e_FilterKuzov", Qt::Key_Down);
         d.type("e_Volume1", QStringLiteral("1500"));
         // The model text, body type and lower bound are all set before the click. Afterwards each
         // is back at its empty state, gMarka holds all 45 rows, and the Audi lists its 14 models.
         QTest::mouseClick(d.find("b_Clear1"), Qt::LeftButton);
     },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterModelOld.text, "");
         EXPECT_EQ(d.filters().e_FilterKuzov.itemIndex, 0);
         EXPECT_EQ(d.filters().e_Volume1.value, 0);
         EXPECT_EQ(d.used().gMarka.rowCount(), 45);
         EXPECT_EQ(listedModels(d), 14);
     }},
    {"Ctrl+C in gCost copies the selected year",
     [](Desk& d) {
         // The first Audi valued on the issue's price date: its mileage is the sample's.
         d.used().clock = [] { return Date{2011, 8, 2}; };
         d.click("gModel", 1);
         // The clock is fixed before the model is chosen, so the copied price row is the same
         // whatever day the test runs. The copy joins the row's cells with tabs.
         d.key("gCost", Qt::Key_C, Qt::ControlModifier);
     },
     [](Desk&) {
         EXPECT_EQ(QGuiApplication::clipboard()->text(),
                   QStringLiteral("2008\t24900\t23530\t48.7"));
     }},
    {"Ctrl+C in gMarka copies the make's name",
     [](Desk& d) { d.key("gMarka", Qt::Key_C, Qt::ControlModifier); },
     [](Desk&) { EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Audi")); }},
    {"Ctrl+C in gChar copies caption and value",
     [](Desk& d) { d.key("gChar", Qt::Key_C, Qt::ControlModifier); },
     [](Desk&) { EXPECT_EQ(QGuiApplication::clipboard()->text(), u(u8"Тип кузова:\tСедан")); }},
    {"pcMain tab click opens the new vehicles", [](Desk& d) { d.turnToTab(1); },
     [](Desk& d) {
         // Turning to page 1 hides bComp and gives the window the new-vehicle title.
         EXPECT_EQ(d.form().activePage, 1);
         EXPECT_FALSE(d.form().bCompVisible);
         EXPECT_TRUE(d.window->windowTitle().endsWith(u(u8"официальными дилерами")));
     }},
    {"gNCMarka click lists the make's models",
     [](Desk& d) {
         d.turnToTab(1);
         d.click("gNCMarka", 2);
     },
     [](Desk& d) {
         // Clicking make row 2 selects it together with its first model, row 1.
         EXPECT_EQ(d.newCars().gNCMarka.selectedRow(), 2);
         EXPECT_EQ(d.newCars().gNCModel.selectedRow(), 1);
         // The model caption begins with the make's name, unless the first listed row is a heading
         // holding "::".
         EXPECT_TRUE(d.newCars().lModel.caption.starts_with(d.newCars().gNCMarka.cell(0, 2)) ||
                     d.newCars().gNCModel.cell(0, 1).find("::") != std::string::npos);
     }},
    {"gNCMarka click on the selected make lists its models again",
     [](Desk& d) {
         d.turnToTab(1);
         // Model row 3 is selected first, so the test can see a click on the selected make put the
         // list back on row 1.
         d.click("gNCModel", 3);
         ASSERT_EQ(d.newCars().gNCModel.selectedRow(), 3);
         d.click("gNCMarka", 1);
     },
     [](Desk& d) { EXPECT_EQ(d.newCars().gNCModel.selectedRow(), 1); }},
    {"gNCMarka Down moves to the next make",
     [](Desk& d) {
         // Each new-vehicle case turns to page 1 first, because its controls are on that tab.
         d.turnToTab(1);
         d.key("gNCMarka", Qt::Key_Down);
     },
     [](Desk& d) { EXPECT_EQ(d.newCars().gNCMarka.selectedRow(), 2); }},
    {"gNCMarka Enter goes to the make filter",
     [](Desk& d) {
         d.turnToTab(1);
         d.key("gNCMarka", Qt::Key_Return);
     },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("e_FilterMarka2")); }},
    {"gNCModel click shows the price",
     [](Desk& d) {
         d.turnToTab(1);
         d.click("gNCModel", 2);
     },
     [](Desk& d) {
         // Row 2 of the Audi is the A4 1.8 TFSI MT Attraction.
         EXPECT_EQ(d.newCars().gNCModel.selectedRow(), 2);
         EXPECT_EQ(d.newCars().lPrice.caption, "31650 EUR");
     }},
    {"gNCModel letter does not search the list",
     [](Desk& d) {
         d.turnToTab(1);
         // A letter key leaves the list on its first model, row 1.
         d.key("gNCModel", Qt::Key_A);
     },
     [](Desk& d) { EXPECT_EQ(d.newCars().gNCModel.selectedRow(), 1); }},
    {"gNCModel Enter goes to the model filter",
     [](Desk& d) {
         d.turnToTab(1);
         d.key("gNCModel", Qt::Key_Return);
     },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("e_FilterModel2")); }},
    {"e_FilterMarka2 keystroke narrows the makes",
     [](Desk& d) {
         d.turnToTab(1);
         d.type("e_FilterMarka2", QStringLiteral("b"));
     },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterMarka2.text, "b");
         // The make filter's caption turns bold while its box holds text.
         EXPECT_TRUE(d.filters().L_FilterMarka2.bold);
         // BMW alone of the sample's new-vehicle makes begins with B.
         ASSERT_EQ(d.newCars().gNCMarka.rowCount(), 2);
         EXPECT_EQ(d.newCars().gNCMarka.cell(0, 1), "BMW");
     }},
    {"e_FilterMarka2 Enter goes to the makes",
     [](Desk& d) {
         d.turnToTab(1);
         d.key("e_FilterMarka2", Qt::Key_Return);
     },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("gNCMarka")); }},
    {"e_FilterModel2 keystroke narrows the models",
     [](Desk& d) {
         d.turnToTab(1);
         d.type("e_FilterModel2", QStringLiteral("a"));
     },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterModel2.text, "a");
         EXPECT_TRUE(d.filters().L_FilterModel2.bold);
         // The Audi's models beginning with A: the A4 heading and its three, the A6 heading
         // and its two.
         const Grid& g = d.newCars().gNCModel;
         // There are 8 rows: the header plus 7 matches (the A4 heading and three models, the A6
         // heading and two). The headings therefore stand at rows 1 and 5.
         ASSERT_EQ(g.rowCount(), 8);
         EXPECT_EQ(g.cell(0, 1), "A4::");
         EXPECT_EQ(g.cell(0, 5), "A6::");
     }},
    {"e_FilterModel2 Enter goes to the models",
     [](Desk& d) {
         d.turnToTab(1);
         d.key("e_FilterModel2", Qt::Key_Return);
     },
     [](Desk& d) { EXPECT_EQ(d.focused(), d.find("gNCModel")); }},
    {"b_Clear2 empties both boxes",
     [](Desk& d) {
         d.turnToTab(1);
         d.type("e_FilterMarka2", QStringLiteral("b"));
         d.type("e_FilterModel2", QStringLiteral("x"));
         // b_Clear2 empties both new-vehicle boxes and returns the make filter's caption to normal
         // weight.
         QTest::mouseClick(d.find("b_Clear2"), Qt::LeftButton);
     },
     [](Desk& d) {
         EXPECT_EQ(d.filters().e_FilterMarka2.text, "");
         EXPECT_EQ(d.filters().e_FilterModel2.text, "");
         EXPECT_FALSE(d.filters().L_FilterMarka2.bold);
     }},
    {"Esc on the new-vehicle tab clears nothing",
     [](Desk& d) {
         d.turnToTab(1);
         d.type("e_FilterMarka2", QStringLiteral("b"));
         // Esc clears filters only on the used-vehicle tab; here the typed "b" stays.
         QTest::keyClick(d.focused(), Qt::Key_Escape);
     },
     [](Desk& d) { EXPECT_EQ(d.filters().e_FilterMarka2.text, "b"); }},
    {"grid_Help click hints the description", [](Desk& d) { d.click("grid_Help", 5); },
     [](Desk& d) {
         EXPECT_EQ(d.form().grid_Help.selectedRow(), 5);
         // Selecting row 5 of grid_Help sets the grid's hint to that row's description.
         EXPECT_EQ(toUtf8(d.form().grid_Help.hint), "Подлокотник");
     }},
};

// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class MainWindowInput : public ::testing::TestWithParam<Case> {};

// Each case gets a fresh Desk on the sample, so no case sees another case's filters or selection.
TEST_P(MainWindowInput, ReachesTheFormModel) {
    Desk desk(sample().dir());
    GetParam().input(desk);
    GetParam().check(desk);
    // After any input, every view must still show its grid's rows and the model tester findings
    // must be empty. The streamed front() is evaluated only when that expectation fails, so it is
    // never called on an empty list.
    testing::expectViewsShowTheirGrids(*desk.window);
    EXPECT_TRUE(testing::modelTesterFindings().empty()) << testing::modelTesterFindings().front();
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    // gtest accepts only letters, digits and underscores in parameter names, so every other
    // character becomes '_'. For example, "gMarka Enter goes to the make filter" becomes
    // "gMarka_Enter_goes_to_the_make_filter". The unsigned char cast keeps isalnum defined for
    // bytes above 127.
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWiredEvent, MainWindowInput, ::testing::ValuesIn(kCases), caseName);

// Esc anywhere on the used-vehicle tab presses b_Clear1.
TEST(MainWindowEsc, ClearsTheUsedFiltersFromEveryControlOfTheTab) {
    // Each control gets a fresh window with "a" in the make filter and 3000 as the upper volume
    // bound, which leaves 2 rows in gMarka. Esc on that control must empty both filters, in the
    // line edit as well as the form model, and restore all 45 rows.
    for (const char* name :
         {"e_FilterMarkaOld", "e_FilterModelOld", "e_FilterKuzov", "e_FilterEngine", "e_Volume1",
          "e_Volume2", "gMarka", "gModel", "gChar", "gCost", "b_Clear1"}) {
        SCOPED_TRACE(name);
        Desk d(sample().dir());
        d.type("e_FilterMarkaOld", QStringLiteral("a"));
        d.type("e_Volume2", QStringLiteral("3000"));
        ASSERT_EQ(d.used().gMarka.rowCount(), 2);
        d.key(name, Qt::Key_Escape);
        EXPECT_EQ(d.filters().e_FilterMarkaOld.text, "");
        EXPECT_EQ(d.filters().e_Volume2.value, 0);
        EXPECT_EQ(d.find<QLineEdit>("e_FilterMarkaOld")->text(), QString());
        EXPECT_EQ(d.used().gMarka.rowCount(), 45);
    }
}

// A row cut off at the bottom of a list: the clicked row is the one selected and highlighted.
TEST(MainWindowClick, ARowCutOffAtTheBottomIsTheRowSelected) {
    for (const char* name : {"gMarka", "grid_Help", "gNCMarka", "gNCModel"}) {
        SCOPED_TRACE(name);
        Desk d(sample().dir());
        // Of these names, only gNCMarka and gNCModel have 'N' as their second letter, and they
        // live on page 1.
        if (name[1] == 'N') d.turnToTab(1);
        GridView* g = d.grid(name);
        const int height = g->viewport()->height();
        // Finds the first row whose rectangle starts inside the viewport and ends at or below its
        // bottom edge, or -1 when no row straddles that edge.
        const auto cutRow = [&] {
            for (int r = 0; r < g->model()->rowCount(); ++r) {
                const QRect rect = g->visualRect(g->model()->index(r, 0));
                if (rect.top() < height && rect.bottom() >= height) return r;
            }
            return -1;
        };
        // The model list of a make whose models do not all fit.
        for (int m = 2;
             cutRow() < 0 && name == std::string("gNCModel") && m < d.newCars().gNCMarka.rowCount();
             ++m)
            d.click("gNCMarka", m);
        // For gNCModel, makes from row 2 on are clicked until one lists more models than fit. The
        // other grids are expected to overflow as they are.
        const int cut = cutRow();
        ASSERT_GE(cut, 0) << "no row is cut off at the bottom";
        const QRect rect = g->visualRect(g->model()->index(cut, 0));
        // The click lands 5 by 2 pixels inside the row's top left corner, which stays on the
        // visible part of the cut row.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          QPoint(rect.left() + 5, rect.top() + 2));
        // The view row, mapped through gridRow, must be the form model's selected row. That one
        // view row must also be the current index and the only selected row.
        EXPECT_EQ(g->grid().selectedRow(), g->gridModel()->gridRow(cut));
        EXPECT_EQ(g->currentIndex().row(), cut);
        EXPECT_EQ(g->selectionModel()->selectedRows().size(), 1);
        EXPECT_TRUE(g->selectionModel()->isRowSelected(cut, {}));
        testing::expectViewsShowTheirGrids(*d.window);
    }
}

// The widths the form model measures against are the grids' designed widths.
TEST(MainWindowLayout, GridsReportTheirDesignedWidthsAndTheDeclineColumnStaysOutOfView) {
    // The tab area at its designed width, beside the abbreviations.
    Desk d(sample().dir(), {1920, 1080});
    // On a 1920 x 1080 screen the tab area gets its designed width, so gModel and gChar report
    // their design widths of 300 and 293.
    EXPECT_EQ(d.used().gModelWidth, 300);
    EXPECT_EQ(d.used().gCharWidth, 293);
    GridView* cost = d.grid("gCost");
    // The prices measure against the width beside their scroll bar, and fit beside it.
    const int bar = cost->verticalScrollBar()->sizeHint().width();
    // gCost reports its width less the scroll bar's. Its first column takes a quarter of what is
    // left after 5 more pixels: with a 15-pixel bar, (293 - 15 - 5) / 4 = 68.
    EXPECT_EQ(d.used().gCostWidth, 293 - bar);
    EXPECT_EQ(cost->columnWidth(0), (293 - bar - 5) / 4);
    // Column 3 must end inside the viewport, and column 4 must be hidden or start at or past the
    // viewport's right edge.
    EXPECT_LE(cost->columnViewportPosition(3) + cost->columnWidth(3), cost->viewport()->width())
        << "the mileage column whole";
    EXPECT_TRUE(cost->isColumnHidden(4) ||
                cost->columnViewportPosition(4) >= cost->viewport()->width())
        << "no sliver of the decline column";
    EXPECT_EQ(d.form().grid_HelpWidth, d.grid("grid_Help")->width());
    // The caption column of gChar: (293 - 100) / 2 + 100.
    EXPECT_EQ(d.grid("gChar")->columnWidth(0), 196);
}

// The hint timing that the model list's select-cell reaction stores is the application's.
TEST(MainWindowHints, TheStoredHintTimingIsApplied) {
    Desk d(sample().dir());
    // Clicking a model stores a 400 ms hint pause, which the application style must then report as
    // its tooltip wake-up delay. Both grids keep their hints for 3500 ms.
    d.click("gModel", 3);
    EXPECT_EQ(d.used().hintPause, 400);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 400);
    EXPECT_EQ(d.grid("gModel")->toolTipDuration(), 3500);
    EXPECT_EQ(d.grid("grid_Help")->toolTipDuration(), 3500);
}

// The tool-tip label that QToolTip shows for `tip` over `w`.
QLabel* shownToolTip(QWidget* w, const QString& tip) {
    // QToolTip shows its text in a top-level widget of class QTipLabel, found here by class name
    // among the visible top-level widgets; nullptr if none is shown.
    QToolTip::showText(w->mapToGlobal(QPoint(5, 5)), tip, w);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) return qobject_cast<QLabel*>(top);
    }
    return nullptr;
}

TEST(MainWindowHints, AHintThatFitsTheScreenIsOneLine) {
    Desk d(sample().dir());
    for (const QString& text :
         {u(u8"Ауди Центр Киев Юг"), u(u8"A6 Avant (C6) 3.0 TDI quattro AT (Premium Plus Edition)"),
          QStringLiteral("<b>not markup</b>")}) {
        SCOPED_TRACE(text.toStdString());
        QLabel* label = shownToolTip(d.grid("gModel"), plainToolTip(text));
        ASSERT_NE(label, nullptr);
        // A label less than two line spacings high holds one line, and a label at least as wide as
        // the text's advance has nothing wrapped. For the markup sample, that width must cover the
        // tags as well.
        EXPECT_LT(label->height(), 2 * label->fontMetrics().lineSpacing());
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text));
        QToolTip::hideText();
    }
}

// The developer gesture adds the maximise button to the native window as it is, so its hints
// keep showing.
TEST(MainWindowDeveloperView, TheGestureKeepsTheNativeWindowAndItsHints) {
    Desk d(sample().dir());
    const WId before = d.window->winId();
    // A left click with Ctrl+Alt, 2 pixels from the window's bottom left corner, switches the
    // developer view on.
    QTest::mouseClick(d.window.get(), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier,
                      QPoint(2, d.window->height() - 2));
    ASSERT_TRUE(d.form().developerView);
    // The native handle is the same before and after the gesture, and the maximise hint is set in
    // both the QWindow flags and the widget flags.
    EXPECT_EQ(d.window->winId(), before);
    EXPECT_TRUE(d.window->windowHandle()->flags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(d.window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(d.window->isVisible());
    EXPECT_FALSE(d.grid("gMarka")->isColumnHidden(1));
    // A hint still shows.
    GridView* help = d.grid("grid_Help");
    // A hint is put straight into the form model and pushed to the view by refresh. A ToolTip help
    // event is then sent to the grid, as hovering the mouse would send.
    d.form().grid_Help.hint = "x";
    d.form().grid_Help.showHint = true;
    d.window->refresh();
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), help->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(help, &event);
    EXPECT_TRUE(QToolTip::isVisible());
    QToolTip::hideText();
}

// The grids draw in the window's designed face; the tab captions are bold; the splitter has
// the tooltip-background colour, also once the abbreviations have moved beside the tabs from
// their page.
TEST(MainWindowLooks, FontsAndColoursAreTheDesignedOnes) {
    Desk d(sample().dir());
    // Before the first show, the abbreviations are a page and the splitter holds one widget.
    // prepareFirstShow on a full-HD screen moves them beside the tabs, giving two widgets and a
    // handle at index 1.
    ASSERT_EQ(d.find<QSplitter>("Splitter1")->count(), 1) << "the abbreviations a page";
    d.window->prepareFirstShow({0, 0, 1920, 1080});
    const QFont face = d.window->font();
    EXPECT_TRUE(face.bold());
    for (GridView* g : testing::mainGrids(*d.window)) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_TRUE(g->styleSheet().isEmpty());
        EXPECT_EQ(g->font().family(), face.family());
        EXPECT_EQ(g->horizontalHeader()->font().family(), face.family());
        // gChar alone draws in a plain 9-point face. The other grids are bold and 8-point; all use
        // the window's family and have no style sheet.
        if (g->objectName() == QStringLiteral("gChar")) {
            EXPECT_FALSE(g->font().bold());
            EXPECT_EQ(g->font().pointSize(), 9);
        } else {
            EXPECT_TRUE(g->font().bold());
            EXPECT_EQ(g->font().pointSize(), 8);
        }
    }
    EXPECT_TRUE(d.find<QTabWidget>("pcMain")->tabBar()->font().bold());
    auto* splitter = d.find<QSplitter>("Splitter1");
    ASSERT_EQ(splitter->count(), 2);
    QSplitterHandle* handle = splitter->handle(1);
    EXPECT_TRUE(handle->autoFillBackground());
    // The handle fills its own background with the tooltip base colour, which differs from the
    // window's own background colour.
    EXPECT_EQ(handle->palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::ToolTipBase));
    EXPECT_NE(handle->palette().color(QPalette::Window),
              d.window->palette().color(QPalette::Window));
}

// Texts the design fits: every caption and value of the characteristics in its column (drawn
// from 2 pixels inside the cell), for every model of the sample as the user lists it, and every
// line of the new-vehicle model list in its column.
TEST(MainWindowLooks, DesignedTextsFitTheirColumns) {
    Desk d(sample().dir());
    GridView* chr = d.grid("gChar");
    std::set<QString> seen, cut;
    int models = 0;
    // Every make and every model row is clicked, so every ModelData row is shown once; the count
    // is checked against ModelData afterwards.
    for (int m = 1; m < d.used().gMarka.rowCount(); ++m) {
        d.click("gMarka", m);
        for (int r = 1; r < d.used().gModel.rowCount(); ++r) {
            d.click("gModel", r);
            ++models;
            for (int row = 0; row < chr->model()->rowCount(); ++row) {
                for (int column : {0, 1}) {
                    const QString text = chr->model()->index(row, column).data().toString();
                    seen.insert(text);
                    // A text is cut when its advance plus the 2-pixel inset exceeds the column
                    // width. Cut texts are collected and reported together after the walk.
                    if (chr->fontMetrics().horizontalAdvance(text) + 2 > chr->columnWidth(column))
                        cut.insert(text);
                }
            }
        }
    }
    EXPECT_EQ(models, d.store.ModelData.rowCount());
    for (const QString& text : cut) ADD_FAILURE() << "cut: " << text.toStdString();
    // The longest caption and value of the sample are among those checked.
    for (const char8_t* text :
         {u8"Максимальная разрешенная масса, кг:", u8"ATF Dexron III (Voith)"})
        EXPECT_TRUE(seen.count(u(text))) << reinterpret_cast<const char*>(text);
    d.turnToTab(1);
    GridView* nc = d.grid("gNCModel");
    // New-vehicle lines are measured in bold. Each part of a description split at ';' must fit
    // column 0, and at least one split description must exist, so that the splitting is exercised.
    QFont bold = nc->font();
    bold.setBold(true);
    int split = 0;
    for (int m = 1; m < d.newCars().gNCMarka.rowCount(); ++m) {
        d.click("gNCMarka", m);
        for (int r = 1; r < d.newCars().gNCModel.rowCount(); ++r) {
            const QString text = qs(d.newCars().gNCModel.cell(0, r));
            for (const QString& line : text.split(u';')) {
                EXPECT_LE(QFontMetrics(bold).horizontalAdvance(line), nc->columnWidth(0))
                    << line.toStdString();
            }
            split += text.contains(u';') ? 1 : 0;
        }
    }
    EXPECT_GT(split, 0) << "the sample has split descriptions";
}

// The stand-in for MS Sans Serif is condensed to the widest stretch at which the texts fit, and
// no further than 75 %.
TEST(Fonts, TheStandInIsCondensedJustEnoughToFit) {
    ASSERT_FALSE(QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")));
    const QStringList texts{u(u8"Максимальная разрешенная масса, кг:"), QStringLiteral("75W-80")};
    const auto widest = [&](const QFont& f) {
        int w = 0;
        for (const QString& t : texts) w = std::max(w, QFontMetrics(f).horizontalAdvance(t));
        return w;
    };
    const int full = widest(uiFont(QStringLiteral("MS Sans Serif"), 9));
    // Three rooms are tried. More than the full width keeps stretch 100. Nine tenths of it must
    // give the widest stretch under 100 that fits. Half the width cannot be reached and stops at
    // the 75 floor.
    const struct {
        const char* name;
        int room;
        int stretch;  // 0: the widest that fits
    } cases[] = {{"room to spare", full + 10, 100},
                 {"a tenth too narrow", full * 9 / 10, 0},
                 {"half as wide", full / 2, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The point size stays 9 in every case; only the stretch changes.
        const QFont f = fittingFont(QStringLiteral("MS Sans Serif"), 9, {{texts, c.room}});
        EXPECT_EQ(f.pointSize(), 9);
        if (c.stretch != 0) {
            EXPECT_EQ(f.stretch(), c.stretch);
            continue;
        }
        EXPECT_LE(widest(f), c.room);
        QFont wider = f;
        wider.setStretch(f.stretch() + 1);
        // One stretch point wider must overflow the room, which shows that the stretch found is
        // the widest that fits.
        EXPECT_GT(widest(wider), c.room);
        EXPECT_LT(f.stretch(), 100);
    }
}

// A box raised in the middle of a reaction shows lists that agree with their data.
TEST(MainWindowBoxes, ListsBehindABoxRaisedMidReactionShowTheirData) {
    testing::TempIssue issue;
    // Each issue file is written by its index as '#'-separated rows. The Audi has models 101 and
    // 102, and the BMW has models 201 and 202.
    issue.write(0, {u8"1#Audi#", u8"2#BMW#"});
    // Columns 0 to 25 of ModelData; the BMW 330i has a displacement that is no whole number.
    issue.write(
        1,
        {u8"1#101#A4 "
         u8"2.0#100#136#1984#6#C#Б#П#0#1500#2000#5W30###R134a##G1##0#4900#1800#1450#2800#2#",
         u8"1#102#A6 "
         u8"2.4#100#136#2393#6#C#Б#П#0#1500#2000#5W30###R134a##G1##0#4900#1800#1450#2800#2#",
         u8"2#201#320i#100#136#1995#6#C#Б#П#0#1500#2000#5W30###R134a##G1##0#4900#1800#1450#2800#1#",
         u8"2#202#330i#100#136#2,9#6#C#Б#П#0#1500#2000#5W30###R134a##G1##0#4900#1800#1450#2800#"
         u8"1#"});
    issue.write(2, {u8"101#15#30000#9000#8500#0###############################################",
                    u8"102#15#8500#9000#8500#0###############################################",
                    u8"201#15#30000#9000#8500#0###############################################",
                    u8"202#15#30000#9000#8500#0###############################################"});
    issue.write(3, {u8"G1#ABS#Нов.#0#"});
    issue.write(4, {u8"101#ABS, ESP#"});
    issue.write(5, {u8"Audi#A4 2.0 TFSI#40000#$#1#"});
    Desk d(issue.dir());
    const struct {
        const char* name;
        std::function<void()> input;
        QString box;
    } cases[] = {
        {"error while listing the models", [&] { d.click("gMarka", 2); },
         QStringLiteral("'2,9' is not a valid integer value.")},
        {"decline message of the developer view",
         [&] {
             d.click("gMarka", 1);
             QTest::mouseClick(d.window.get(), Qt::LeftButton,
                               Qt::ControlModifier | Qt::AltModifier,
                               QPoint(2, d.window->height() - 2));
             d.click("gModel", 2);
         },
         u(u8"Ошибка с процентом падения")},
    };
    // For each input, exactly one message box must appear with the given text. The views are
    // checked both while the box is up and again after the input has returned.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> boxes;
        testing::whileModalsOpen<QMessageBox>(
            c.input,
            [&](QMessageBox* box) {
                boxes.push_back(box->text());
                testing::expectViewsShowTheirGrids(*d.window);
            },
            QMessageBox::NoButton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], c.box);
        testing::expectViewsShowTheirGrids(*d.window);
    }
    // The model tester must have found nothing across both inputs, including while the boxes were
    // open.
    EXPECT_TRUE(testing::modelTesterFindings().empty());
}

}  // namespace
}  // namespace cenoskop

// One application for every test, ended before the program's static objects go.
namespace {
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<QApplication>);
}  // namespace
