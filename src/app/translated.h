// Texts of the windows' own that follow the interface language: a widget or action given its text
// through setTrText keeps the text's source, and retranslateTexts sets every such text of a
// window again when the language changes.
#pragma once

class QObject;

namespace cenoskop {

struct TextKey {
    const char* context;
    const char* source;  // the Russian text, UTF-8
};

// A text of a window: trKey("MainWindow", "Фильтр"). lupdate reads it as QT_TRANSLATE_NOOP.
constexpr TextKey trKey(const char* context, const char* source) {
    return {context, source};
}

// Sets the text of a label (sized to it when `fitLabel`), button, group box or action in the
// interface language, now and at every retranslateTexts of its window.
void setTrText(QObject* object, TextKey key, bool fitLabel = false);

// Every text set through setTrText in `root` and its descendants, in the interface language, and
// the texts Qt gives its own parts once (a tab bar's scroll buttons).
void retranslateTexts(QObject* root);

}  // namespace cenoskop
