// The interface language's catalogues: the program's own (Qt Linguist catalogues in
// translations/, built into the program), Qt's for its own dialogs (qtbase_uk, qtbase_ru from
// Qt's translations folder; English needs none) and our corrections of Qt's, installed after it.
#pragma once

#include <QString>

#include "data/ui_text.h"

namespace cenoskop {

// Makes `language` the interface language of the running application: the previous language's
// catalogues are removed, the new ones installed (every window receives a language change event)
// and the core's texts follow.
void applyLanguage(UiLanguage language);

// For a program without an application object (the command-line tool): the core's texts in
// `language`, from the program's own catalogue.
void useCatalogueWithoutApplication(UiLanguage language);

// The program's own compiled catalogue of `language` (none for Russian, the source language).
QString ownCatalogue(UiLanguage language);

// The translation of a Russian source text of a context in `language`, without touching the
// interface language (for a text shown in another language, such as the language chooser's).
QString translatedText(UiLanguage language, const char* context, const char* source);

}  // namespace cenoskop
