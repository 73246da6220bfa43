// A text of a window by its source: the context and the Russian text that the catalogues
// translate. Free of widgets, so that the windows' tables in the core name their captions too.
#pragma once

namespace cenoskop {

struct TextKey {
    const char* context = nullptr;
    const char* source = nullptr;  // the Russian text, UTF-8
};

// A text of a window: trKey("MainWindow", "Фильтр"). lupdate reads it as QT_TRANSLATE_NOOP.
constexpr TextKey trKey(const char* context, const char* source) {
    return {context, source};
}

}  // namespace cenoskop
