// The interface language without Qt: the start language, the core's texts through a catalogue
// (a fake one here), and the filters, which compare the data with the printed item whatever the
// language shows.
#include "data/ui_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/core/language_form.h"
#include "data/cp1251.h"
#include "data/filter_controls.h"
#include "equipment/option_codes.h"
#include "valuation/vehicle_codes.h"

namespace cenoskop {
namespace {

// A catalogue of a few Ukrainian texts; every other text has none.
std::string fakeUkrainian(const char* context, const char* source) {
    static const std::map<std::pair<std::string, std::string>, std::string> texts = {
        {{"VehicleTypes", "Универсал"}, "Універсал"},
        {{"VehicleTypes", "-- любой --"}, "-- будь-який --"},
        {{"VehicleTypes", "Дизель"}, "Дизель"},
        {{"Options", "Люк"}, "Люк у даху"},
        {{"Errors", "File not found"}, "Файл не знайдено"},
        {{"Test", "Тест"}, "∞"},
    };
    const auto found = texts.find({context, source});
    // An empty string stands for no translation; the tests below expect uiText to show the Russian
    // source then, as for "Седан".
    return found == texts.end() ? std::string() : found->second;
}

class UiTextTest : public ::testing::Test {
  protected:
    // The language and its catalogue are global state read by uiText and the filters, so each test
    // puts back Russian without a catalogue, the state that
    // WithoutCatalogueTheRussianSourceInCp1251 expects at its start.
    void TearDown() override { setUiLanguage(UiLanguage::Russian, {}); }
};

// The order under test: the code given for this run, then the remembered code, then the desktop
// languages in their order, and Ukrainian when none of them is known.
TEST(StartLanguage, ThisRunThenRememberedThenDesktopThenUkrainian) {
    struct Case {
        const char* name;
        std::optional<std::string_view> run;
        std::optional<std::string_view> remembered;
        std::vector<std::string> desktop;
        UiLanguage expected;
    };
    // A desktop entry matches with an underscore region and a charset suffix ("uk_UA.UTF-8"), but
    // not as a longer word: "ukr", "rus" and "eng" match nothing and fall through to Ukrainian.
    const Case cases[] = {
        {"run wins", "en", "ru", {"uk-UA"}, UiLanguage::English},
        {"remembered next", std::nullopt, "ru", {"uk-UA"}, UiLanguage::Russian},
        {"desktop next", std::nullopt, std::nullopt, {"ru-RU", "uk"}, UiLanguage::Russian},
        {"first desktop language the program has",
         std::nullopt,
         std::nullopt,
         {"de-DE", "pl", "en-GB"},
         UiLanguage::English},
        {"desktop with underscore and charset",
         std::nullopt,
         std::nullopt,
         {"uk_UA.UTF-8"},
         UiLanguage::Ukrainian},
        {"nothing known: Ukrainian",
         std::nullopt,
         std::nullopt,
         {"de-DE", "fr"},
         UiLanguage::Ukrainian},
        {"no desktop languages: Ukrainian", std::nullopt, std::nullopt, {}, UiLanguage::Ukrainian},
        {"unknown remembered code passed over", std::nullopt, "xx", {"en-US"}, UiLanguage::English},
        {"a code is not a prefix match",
         std::nullopt,
         std::nullopt,
         {"ukr", "rus", "eng"},
         UiLanguage::Ukrainian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE puts the case's name on any failure, so one loop can report each case on
        // its own.
        EXPECT_EQ(startLanguage(c.run, c.remembered, c.desktop), c.expected);
    }
}

TEST_F(UiTextTest, WithoutCatalogueTheRussianSourceInCp1251) {
    // With no catalogue set, uiText converts the UTF-8 source to the code page; cp does the same
    // conversion here.
    EXPECT_EQ(uiText("VehicleTypes", "Универсал"), cp(u8"Универсал"));
    EXPECT_EQ(uiLanguage(), UiLanguage::Russian);
}

TEST_F(UiTextTest, CatalogueTranslatesAndFallsBackToTheSource) {
    setUiLanguage(UiLanguage::Ukrainian, fakeUkrainian);
    EXPECT_EQ(uiText("VehicleTypes", "Универсал"), cp(u8"Універсал"));
    // The same source in another context is another text.
    EXPECT_EQ(uiText("Other", "Универсал"), cp(u8"Универсал"));
    // No translation, or one the code page cannot write: the source.
    EXPECT_EQ(uiText("VehicleTypes", "Седан"), cp(u8"Седан"));
    // "∞" has no place in the code page, so the source "Тест" is shown instead of a translation
    // that cannot be written.
    EXPECT_EQ(uiText("Test", "Тест"), cp(u8"Тест"));
}

TEST_F(UiTextTest, TextsHandedOutStayValidAcrossLanguageChanges) {
    setUiLanguage(UiLanguage::Ukrainian, fakeUkrainian);
    // uiText hands out a reference; after the language changes, both references must still read
    // their own texts, so texts handed out earlier must be kept rather than replaced.
    const std::string& ukrainian = uiText("VehicleTypes", "Универсал");
    setUiLanguage(UiLanguage::Russian, {});
    const std::string& russian = uiText("VehicleTypes", "Универсал");
    EXPECT_EQ(ukrainian, cp(u8"Універсал"));
    EXPECT_EQ(russian, cp(u8"Универсал"));
}

TEST_F(UiTextTest, FiltersReadTheShownAndThePrintedTextAndCompareWithTheData) {
    setUiLanguage(UiLanguage::Ukrainian, fakeUkrainian);
    // The code "U" is the Универсал, whichever way the box names it.
    EXPECT_TRUE(BodyTypeAccepts(cp(u8"Універсал"), "U"));
    EXPECT_TRUE(BodyTypeAccepts(cp(u8"Универсал"), "U"));
    EXPECT_FALSE(BodyTypeAccepts(cp(u8"Універсал"), "C"));
    // Only the whole item counts: the prefix "Унів" does not select the code "U".
    EXPECT_FALSE(BodyTypeAccepts(cp(u8"Унів"), "U"));
    EXPECT_TRUE(EngineTypeAccepts(cp(u8"Дизель"), cp(u8"Д")));

    FilterControls f;
    f.e_FilterKuzov.selectItem(4);
    // Item 4 of the body box is "Универсал"; the model keeps the printed Russian item, and
    // shownFilterText translates it for display.
    EXPECT_EQ(f.e_FilterKuzov.text, cp(u8"Универсал"));  // the form model holds the printed item
    EXPECT_EQ(shownFilterText(f.e_FilterKuzov), cp(u8"Універсал"));
    f.e_FilterKuzov.text = cp(u8"Унів");  // typed by hand: shown as typed
    EXPECT_EQ(shownFilterText(f.e_FilterKuzov), cp(u8"Унів"));
    // The neutral item typed in the shown language leaves the filter off.
    f.e_FilterKuzov.text = cp(u8"-- будь-який --");
    HighlightActiveFilters(f);
    EXPECT_FALSE(f.L_FilterKuzov.bold);
}

TEST_F(UiTextTest, OptionDescriptionsTranslatedUnrecognisedCodesAsWritten) {
    setUiLanguage(UiLanguage::Ukrainian, fakeUkrainian);
    const ExpandedOptions e = ExpandOptionCodes(cp(u8"SR, моя опція"), 0);
    // Each entry is preceded by "\n\r"; "SR" is described through the "Options" catalogue entry
    // for "Люк", and the unrecognised "моя опція" appears as written in both lists.
    EXPECT_EQ(e.descriptions, "\n\r" + cp(u8"Люк у даху") + "\n\r" + cp(u8"моя опція"));
    EXPECT_EQ(e.codes, "\n\rSR\n\r" + cp(u8"моя опція"));
    // The lookup itself keeps the vocabulary's own text: rules compare with it.
    EXPECT_EQ(LookupOptionCode("SR").description, cp(u8"Люк"));
}

TEST_F(UiTextTest, ChoosingALanguageAppliesAndRemembersOnlyAChange) {
    std::vector<UiLanguage> applied, remembered;
    // The actions are, in order: apply the language, remember it (returning whether that worked),
    // and tell the user a text.
    const LanguageActions actions{[&](UiLanguage l) {
                                      applied.push_back(l);
                                      setUiLanguage(l, {});
                                  },
                                  [&](UiLanguage l) {
                                      remembered.push_back(l);
                                      return true;
                                  },
                                  {}};
    // Russian is already the language, so choosing it is no change; -1 and 3 lie outside the three
    // items. None of the three calls applies or remembers anything.
    EXPECT_FALSE(chooseLanguageItem(languageItemIndex(UiLanguage::Russian), actions));
    EXPECT_FALSE(chooseLanguageItem(-1, actions));
    EXPECT_FALSE(chooseLanguageItem(3, actions));
    EXPECT_TRUE(chooseLanguageItem(languageItemIndex(UiLanguage::English), actions));
    EXPECT_EQ(applied, std::vector<UiLanguage>{UiLanguage::English});
    EXPECT_EQ(remembered, std::vector<UiLanguage>{UiLanguage::English});
    EXPECT_EQ(languageAutonym(LanguageItems()[0]), "Українська");
}

TEST_F(UiTextTest, AChoiceTheSettingsCannotTakeIsSaidOnce) {
    std::vector<std::string> told;
    int tries = 0;
    const LanguageActions actions{[&](UiLanguage l) { setUiLanguage(l, {}); },
                                  [&](UiLanguage) {
                                      ++tries;
                                      return false;
                                  },
                                  [&](const std::string& text) { told.push_back(text); }};
    // Every choice is tried, but the user hears of the read-only settings once.
    EXPECT_TRUE(chooseLanguageItem(languageItemIndex(UiLanguage::English), actions));
    EXPECT_TRUE(chooseLanguageItem(languageItemIndex(UiLanguage::Ukrainian), actions));
    EXPECT_TRUE(chooseLanguageItem(languageItemIndex(UiLanguage::Russian), actions));
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(told, std::vector<std::string>{
                        cp(u8"Выбранный язык не запомнен: файл настроек недоступен для записи.")});
}

}  // namespace
}  // namespace cenoskop
