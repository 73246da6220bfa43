/*
 * Lists the three interface languages in a fixed order and carries out a choice among them. The
 * effects go through the callbacks in LanguageActions, so the caller supplies applying the
 * language, writing the settings and showing the message; any callback left empty is skipped.
 */
#include "language_form.h"

namespace cenoskop {

const std::vector<UiLanguage>& LanguageItems() {
    static const std::vector<UiLanguage> items = {UiLanguage::Ukrainian, UiLanguage::Russian,
                                                  UiLanguage::English};
    return items;
}

std::string languageAutonym(UiLanguage language) {
    switch (language) {
        case UiLanguage::Ukrainian:
            return "Українська";
        case UiLanguage::Russian:
            return "Русский";
        case UiLanguage::English:
            return "English";
    }
    return {};
}

// A language missing from the list falls back to item 0, Ukrainian.
int languageItemIndex(UiLanguage language) {
    const auto& items = LanguageItems();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == language) return static_cast<int>(i);
    }
    return 0;
}

std::string languageNotRememberedText() {
    return uiText("Language", "Выбранный язык не запомнен: файл настроек недоступен для записи.");
}

bool chooseLanguageItem(int index, const LanguageActions& actions) {
    const auto& items = LanguageItems();
    if (index < 0 || index >= static_cast<int>(items.size())) return false;
    const UiLanguage chosen = items[static_cast<size_t>(index)];
    // Choosing the current language returns before any callback runs, so nothing is written.
    if (chosen == uiLanguage()) return false;
    if (actions.apply) actions.apply(chosen);
    // Said once: a user who changes the language again has been told already.
    static bool told = false;
    if (actions.remember && !actions.remember(chosen) && !told && actions.tell) {
        told = true;
        actions.tell(languageNotRememberedText());
    }
    return true;
}

}  // namespace cenoskop
