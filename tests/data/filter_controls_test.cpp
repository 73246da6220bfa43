#include "data/filter_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

// Every caption with its name, in the order the window shows them.
std::vector<std::pair<std::string, const Label*>> captions(const FilterControls& f) {
    return {{"L_FilterMarka", &f.L_FilterMarka},     {"L_FilterModel", &f.L_FilterModel},
            {"L_FilterKuzov", &f.L_FilterKuzov},     {"L_FilterEngine", &f.L_FilterEngine},
            {"L_FilterVolume", &f.L_FilterVolume},   {"L_FilterVolume1", &f.L_FilterVolume1},
            {"L_FilterVolume2", &f.L_FilterVolume2}, {"L_FilterModel2", &f.L_FilterModel2},
            {"L_FilterMarka2", &f.L_FilterMarka2}};
}

// The names of the emphasised captions; every caption must have one of the two looks whole.
std::set<std::string> emphasised(const FilterControls& f) {
    std::set<std::string> names;
    for (const auto& [name, label] : captions(f)) {
        SCOPED_TRACE(name);
        if (label->bold) {
            EXPECT_EQ(label->color, kFilterRed);
            names.insert(name);
        } else {
            EXPECT_EQ(label->color, kNavy);
        }
    }
    return names;
}

TEST(FilterControls, StartWithTheNeutralItemsAndPlainCaptions) {
    const FilterControls f;
    EXPECT_EQ(AnyItemText(), cp(u8"-- любой --"));
    EXPECT_EQ(f.e_FilterKuzov.itemIndex, 0);
    EXPECT_EQ(f.e_FilterKuzov.text, AnyItemText());
    EXPECT_EQ(f.e_FilterEngine.itemIndex, 0);
    EXPECT_EQ(f.e_FilterEngine.text, AnyItemText());
    EXPECT_EQ(f.e_FilterEngine.items,
              (std::vector<std::string>{cp(u8"-- любой --"), cp(u8"Бензин"), cp(u8"Дизель")}));
    const std::set<std::string> bodies(f.e_FilterKuzov.items.begin(), f.e_FilterKuzov.items.end());
    EXPECT_EQ(bodies.size(), f.e_FilterKuzov.items.size()) << "a body type listed twice";
    EXPECT_TRUE(bodies.count(cp(u8"Седан")));
    EXPECT_TRUE(bodies.count(cp(u8"Автобус")));
    EXPECT_EQ(f.e_Volume1.value, 0);
    EXPECT_EQ(f.e_Volume2.value, 0);
    EXPECT_TRUE(emphasised(f).empty());
}

// Each row sets some filters of a fresh set of controls; exactly the listed captions light up,
// and they go plain again once the filters are back to their neutral values.
TEST(FilterControls, HighlightActiveFiltersLightsTheCaptionsOfTheFiltersInUse) {
    struct Case {
        const char* name;
        std::function<void(FilterControls&)> set;
        std::set<std::string> lit;
    };
    const std::vector<Case> cases = {
        {"nothing set", [](FilterControls&) {}, {}},
        {"used make", [](FilterControls& f) { f.e_FilterMarkaOld.text = "A"; }, {"L_FilterMarka"}},
        {"used model", [](FilterControls& f) { f.e_FilterModelOld.text = "1"; }, {"L_FilterModel"}},
        {"body chosen",
         [](FilterControls& f) { f.e_FilterKuzov.selectItem(1); },
         {"L_FilterKuzov"}},
        {"body typed",
         [](FilterControls& f) { f.e_FilterKuzov.text = cp(u8"седан"); },
         {"L_FilterKuzov"}},
        // The neutral text typed in counts as no filter: the test is on the text, not the item.
        {"neutral body typed",
         [](FilterControls& f) {
             f.e_FilterKuzov.itemIndex = -1;
             f.e_FilterKuzov.text = AnyItemText();
         },
         {}},
        {"engine chosen",
         [](FilterControls& f) { f.e_FilterEngine.selectItem(2); },
         {"L_FilterEngine"}},
        // The caption of the lower bound lights with either bound, the upper one only with its own.
        {"lower bound",
         [](FilterControls& f) { f.e_Volume1.value = 1500; },
         {"L_FilterVolume", "L_FilterVolume1"}},
        {"upper bound",
         [](FilterControls& f) { f.e_Volume2.value = 2000; },
         {"L_FilterVolume", "L_FilterVolume1", "L_FilterVolume2"}},
        {"new make", [](FilterControls& f) { f.e_FilterMarka2.text = "B"; }, {"L_FilterMarka2"}},
        {"new model", [](FilterControls& f) { f.e_FilterModel2.text = "2"; }, {"L_FilterModel2"}},
        {"all set",
         [](FilterControls& f) {
             f.e_FilterMarkaOld.text = "A";
             f.e_FilterModelOld.text = "1";
             f.e_FilterKuzov.selectItem(3);
             f.e_FilterEngine.selectItem(1);
             f.e_Volume1.value = 1000;
             f.e_Volume2.value = 3000;
             f.e_FilterMarka2.text = "B";
             f.e_FilterModel2.text = "2";
         },
         {"L_FilterMarka", "L_FilterModel", "L_FilterKuzov", "L_FilterEngine", "L_FilterVolume",
          "L_FilterVolume1", "L_FilterVolume2", "L_FilterModel2", "L_FilterMarka2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FilterControls f;
        c.set(f);
        HighlightActiveFilters(f);
        EXPECT_EQ(emphasised(f), c.lit);

        f.e_FilterMarkaOld.text = f.e_FilterModelOld.text = "";
        f.e_FilterMarka2.text = f.e_FilterModel2.text = "";
        f.e_FilterKuzov.selectItem(0);
        f.e_FilterEngine.selectItem(0);
        f.e_Volume1.value = f.e_Volume2.value = 0;
        HighlightActiveFilters(f);
        EXPECT_TRUE(emphasised(f).empty());
    }
}

// The combo boxes go back silently; each bound that changes runs its own reaction, the lower one
// first, so the lower bound's reaction still sees the old upper bound.
TEST(FilterControls, ResetTypeAndVolumeFiltersClearsTheBoundsOneAfterTheOther) {
    FilterControls f;
    f.e_FilterKuzov.selectItem(4);
    f.e_FilterEngine.itemIndex = -1;
    f.e_FilterEngine.text = cp(u8"Газ");
    f.e_Volume1.value = 1200;
    f.e_Volume2.value = 2400;
    f.e_FilterMarkaOld.text = "A";
    std::vector<std::string> reactions;
    auto record = [&](const char* who) {
        reactions.push_back(std::string(who) + " " + std::to_string(f.e_Volume1.value) + " " +
                            std::to_string(f.e_Volume2.value));
    };
    f.e_Volume1.onChange = [&] { record("e_Volume1"); };
    f.e_Volume2.onChange = [&] { record("e_Volume2"); };

    ResetTypeAndVolumeFilters(f);
    EXPECT_EQ(f.e_FilterKuzov.itemIndex, 0);
    EXPECT_EQ(f.e_FilterKuzov.text, AnyItemText());
    EXPECT_EQ(f.e_FilterEngine.itemIndex, 0);
    EXPECT_EQ(f.e_FilterEngine.text, AnyItemText());
    EXPECT_EQ(reactions, (std::vector<std::string>{"e_Volume1 0 2400", "e_Volume2 0 0"}));
    EXPECT_EQ(f.e_FilterMarkaOld.text, "A");  // the name filters are not the reset's business

    // Bounds already at 0 run no reaction.
    reactions.clear();
    f.e_Volume2.value = 900;
    ResetTypeAndVolumeFilters(f);
    EXPECT_EQ(reactions, (std::vector<std::string>{"e_Volume2 0 0"}));
}

}  // namespace
}  // namespace cenoskop
