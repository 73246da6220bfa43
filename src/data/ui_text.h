// The program's own texts in the interface language. The widget-free libraries write their texts
// in Russian, the printed guide's language, and mark each one with its context so that lupdate
// finds it (lupdate reads CS_TR and uiText as QT_TRANSLATE_NOOP); the Qt layer or the
// command-line tool installs the catalogue that translates them. Without a catalogue every text
// is the Russian source, so the libraries and their tests speak Russian.
//
// Texts are written in UTF-8 as plain literals ("…", not u8"…": lupdate reads no u8 prefix) and
// handed out in cp1251, like every other text of the core.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of a table for lupdate and leaves it as it is; the code translates it where it is
// shown, with uiText(context, text).
#define CS_TR(context, text) text

namespace cenoskop {

enum class UiLanguage { Ukrainian, Russian, English };

// "uk", "ru", "en".
std::string_view languageCode(UiLanguage language);
// The language of a code "uk", "ru" or "en" (a region or script after '-' or '_' is ignored:
// "uk-UA", "ru_RU.UTF-8"); none for any other code.
std::optional<UiLanguage> languageOfCode(std::string_view code);

// The language the program starts in: the one chosen for this run (--lang), else the one the user
// chose last time, else the first of the desktop's interface languages that the program has,
// else Ukrainian. A chosen or remembered code that names no language of the program is passed
// over.
UiLanguage startLanguage(std::optional<std::string_view> forThisRun,
                         std::optional<std::string_view> remembered,
                         const std::vector<std::string>& desktopLanguages);

// A catalogue: the UTF-8 translation of a Russian source text (UTF-8) of a context, or an empty
// text when it has none.
using Catalogue = std::function<std::string(const char* context, const char* source)>;

// Makes `language` the interface language, translated by `catalogue` (none: the Russian sources).
// Texts handed out before stay valid.
void setUiLanguage(UiLanguage language, Catalogue catalogue);
UiLanguage uiLanguage();

// The text in the interface language, cp1251. The reference stays valid for the program's life.
const std::string& uiText(const char* context, const char* source);
// The same for a source text held in cp1251 (a text of a table, marked with CS_TR where it is
// written).
const std::string& uiTextOf(const char* context, const std::string& cp1251Source);

}  // namespace cenoskop
