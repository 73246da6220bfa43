// A filter text typed with the wrong keyboard layout: the readings on the other layouts, and the
// make lists of both tabs on the sample issue, with their note.
#include "data/keyboard_layout.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/core/main_form.h"
#include "data/cp1251.h"
#include "data/ui_text.h"

namespace cenoskop {
namespace {

TEST(KeyboardLayout, TheSameKeysOnAnotherLayout) {
    struct Case {
        const char* name;
        const char8_t* text;
        KeyboardLayout from, to;
        const char8_t* expected;
    };
    const Case cases[] = {
        {"Russian to Latin", u8"ьфяв", KeyboardLayout::Russian, KeyboardLayout::Latin, u8"mazd"},
        {"capitals", u8"ЬФЯВФ", KeyboardLayout::Russian, KeyboardLayout::Latin, u8"MAZDA"},
        {"Latin to Russian", u8"vfplf", KeyboardLayout::Latin, KeyboardLayout::Russian, u8"мазда"},
        {"Ukrainian і is the Russian ы", u8"і", KeyboardLayout::Ukrainian, KeyboardLayout::Russian,
         u8"ы"},
        {"Russian э is the Ukrainian є", u8"э", KeyboardLayout::Russian, KeyboardLayout::Ukrainian,
         u8"є"},
        {"punctuation keys", u8"ж,", KeyboardLayout::Russian, KeyboardLayout::Latin, u8";?"},
        {"digits and spaces stay", u8"ф 3", KeyboardLayout::Russian, KeyboardLayout::Latin,
         u8"a 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toUtf8(retyped(cp(c.text), c.from, c.to)),
                  reinterpret_cast<const char*>(c.expected));
    }
}

TEST(KeyboardLayout, ReadingsChangeTheTextEachOnce) {
    // Letters both Cyrillic layouts have: read on Latin only once.
    const auto shared = otherLayoutReadings(cp(u8"ьфяв"));
    ASSERT_EQ(shared.size(), 1U);
    EXPECT_EQ(shared[0].to, KeyboardLayout::Latin);
    // A Latin text: read on Russian and on Ukrainian, which differ at the "s" key (ы, і).
    EXPECT_EQ(otherLayoutReadings("bmw").size(), 1U);
    EXPECT_EQ(otherLayoutReadings("as").size(), 2U);
    // Digits alone: no other reading.
    EXPECT_TRUE(otherLayoutReadings("2107").empty());
}

class LayoutForgivingLists : public ::testing::Test {
  protected:
    LayoutForgivingLists() { store.folder = CENOSKOP_BIN_DIR; }
    void TearDown() override { setUiLanguage(UiLanguage::Russian, {}); }
    DataStore store;
};

TEST_F(LayoutForgivingLists, AMakeTypedOnTheRussianLayoutListsTheLatinMake) {
    MainForm form(store);
    form.FormCreate();
    form.filters.e_FilterMarkaOld.setText(cp(u8"ьфяв"));
    ASSERT_EQ(form.used.gMarka.rowCount(), 2);
    EXPECT_EQ(form.used.gMarka.cell(0, 1), "Mazda");
    EXPECT_EQ(form.filters.L_LayoutNote.caption, cp(u8"Другая раскладка клавиатуры: ") + "mazd");
    // The box keeps what was typed.
    EXPECT_EQ(form.filters.e_FilterMarkaOld.text, cp(u8"ьфяв"));

    // A text that matches as typed: exactly the typed filter, no note.
    form.filters.e_FilterMarkaOld.setText("Ma");
    EXPECT_EQ(form.used.gMarka.cell(0, 1), "Mazda");
    EXPECT_TRUE(form.filters.L_LayoutNote.caption.empty());

    // A text that matches on no layout: the empty list, no note.
    form.filters.e_FilterMarkaOld.setText("qqqq");
    EXPECT_EQ(form.used.gMarka.rowCount(), 1);
    EXPECT_TRUE(form.filters.L_LayoutNote.caption.empty());
}

TEST_F(LayoutForgivingLists, TheNewVehicleTabReadsMakeAndModelOnOneLayout) {
    MainForm form(store);
    form.FormCreate();
    // "Mazda" and "Mazda3" typed on the Russian layout.
    form.filters.e_FilterMarka2.setText(cp(u8"ЬФЯВФ"));
    ASSERT_GT(form.newCars.gNCMarka.rowCount(), 1);
    EXPECT_EQ(form.newCars.gNCMarka.cell(0, 1), "Mazda");
    EXPECT_FALSE(form.filters.L_LayoutNote2.caption.empty());
    form.filters.e_FilterModel2.setText(cp(u8"ЬФЯВФ3"));
    ASSERT_GT(form.newCars.gNCModel.rowCount(), 1);
    EXPECT_EQ(form.newCars.gNCModel.cell(0, 1).substr(0, 6), "Mazda3");
    // The note speaks the interface language.
    setUiLanguage(UiLanguage::English, [](const char*, const char* source) {
        return std::string(source) == "Другая раскладка клавиатуры: " ? "Other keyboard layout: "
                                                                      : "";
    });
    form.Retranslate();
    EXPECT_EQ(form.filters.L_LayoutNote2.caption, "Other keyboard layout: MAZDA / MAZDA3");
}

}  // namespace
}  // namespace cenoskop
