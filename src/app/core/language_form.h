// The interface-language choice of the contents window and the main window, without widgets: its
// items in their order and what choosing one does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/ui_text.h"

namespace cenoskop {

struct LanguageActions {
    // Makes the language the interface language of every open window.
    std::function<void(UiLanguage)> apply;
    // Writes it into the user's settings for the next start; false when they cannot be written.
    std::function<bool(UiLanguage)> remember;
    // Tells the user, with the text given (cp1251), that the choice holds for this run only.
    std::function<void(const std::string& message)> tell;
};

// What the user is told once per run when the settings cannot take the choice (cp1251).
std::string languageNotRememberedText();

// The items of the choice: Ukrainian, Russian, English.
const std::vector<UiLanguage>& LanguageItems();
// Each item as it names itself ("Українська", "Русский", "English"), UTF-8: a user finds their
// language whatever the interface speaks.
std::string languageAutonym(UiLanguage language);
// The item of the interface language.
int languageItemIndex(UiLanguage language);

// The user chose item `index`: a language other than the interface's is applied and remembered;
// the interface's own or an index out of range changes nothing. True when the language changed.
// When the settings cannot be written, the user is told so the first time in the run.
bool chooseLanguageItem(int index, const LanguageActions& actions);

}  // namespace cenoskop
