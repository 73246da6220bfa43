// Texts of the windows' own that follow the interface language: a widget or action given its text
// through setTrText keeps the text's source, and retranslateTexts sets every such text of a
// window again when the language changes.
#pragma once

#include "app/core/text_key.h"  // TextKey, trKey

class QObject;

namespace cenoskop {

// Sets the text of a label (sized to it when `fitLabel`), button, group box or action in the
// interface language, now and at every retranslateTexts of its window.
void setTrText(QObject* object, TextKey key, bool fitLabel = false);

// Every text set through setTrText in `root` and its descendants, in the interface language, and
// the texts Qt gives its own parts once (a tab bar's scroll buttons).
void retranslateTexts(QObject* root);

}  // namespace cenoskop
