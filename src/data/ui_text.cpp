#include "ui_text.h"

#include <list>
#include <map>
#include <mutex>

#include "cp1251.h"

namespace cenoskop {

namespace {

struct Catalogues {
    std::mutex mutex;
    UiLanguage language = UiLanguage::Russian;
    Catalogue catalogue;
    // The texts handed out, per language and catalogue installed: a map's entries never move,
    // and an earlier catalogue's texts are kept, so that every reference handed out stays valid.
    std::list<std::map<std::string, std::string, std::less<>>> handedOut{1};
};

Catalogues& catalogues() {
    static Catalogues c;
    return c;
}

// The cp1251 form of a translation; a translation the code page cannot write gives way to the
// source (the catalogue check keeps such translations out).
std::string toCp1251(std::string_view translation, std::string_view source) {
    if (auto text = fromUtf8(translation)) return *text;
    return fromUtf8(source).value_or(std::string());
}

}  // namespace

std::string_view languageCode(UiLanguage language) {
    switch (language) {
        case UiLanguage::Ukrainian:
            return "uk";
        case UiLanguage::Russian:
            return "ru";
        case UiLanguage::English:
            return "en";
    }
    return "uk";
}

std::optional<UiLanguage> languageOfCode(std::string_view code) {
    const std::string_view base = code.substr(0, code.find_first_of("-_."));
    for (const UiLanguage l : {UiLanguage::Ukrainian, UiLanguage::Russian, UiLanguage::English}) {
        if (base == languageCode(l)) return l;
    }
    return std::nullopt;
}

UiLanguage startLanguage(std::optional<std::string_view> forThisRun,
                         std::optional<std::string_view> remembered,
                         const std::vector<std::string>& desktopLanguages) {
    for (const auto& chosen : {forThisRun, remembered}) {
        if (!chosen) continue;
        if (auto l = languageOfCode(*chosen)) return *l;
    }
    for (const std::string& code : desktopLanguages) {
        if (auto l = languageOfCode(code)) return *l;
    }
    return UiLanguage::Ukrainian;
}

void setUiLanguage(UiLanguage language, Catalogue catalogue) {
    Catalogues& c = catalogues();
    const std::lock_guard lock(c.mutex);
    c.language = language;
    c.catalogue = std::move(catalogue);
    c.handedOut.emplace_back();
}

UiLanguage uiLanguage() {
    Catalogues& c = catalogues();
    const std::lock_guard lock(c.mutex);
    return c.language;
}

const std::string& uiText(const char* context, const char* source) {
    Catalogues& c = catalogues();
    const std::lock_guard lock(c.mutex);
    std::string key = std::string(context) + '\x04' + source;
    auto& texts = c.handedOut.back();
    if (auto found = texts.find(key); found != texts.end()) return found->second;
    std::string translated = c.catalogue ? c.catalogue(context, source) : std::string();
    if (translated.empty()) translated = source;
    return texts.emplace(std::move(key), toCp1251(translated, source)).first->second;
}

const std::string& uiTextOf(const char* context, const std::string& cp1251Source) {
    return uiText(context, toUtf8(cp1251Source).c_str());
}

}  // namespace cenoskop
