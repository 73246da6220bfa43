// The boundary between Qt and the core, one conversion each way: the core's cp1251 text to and
// from QString, a UTF-8 text of the core (a name, a key, a language's own name) to and from
// QString, a text of the program's own written as a UTF-8 literal, a file path to and from
// QString, a colour of the core (its own or one of the desktop's). Every Qt user (the windows,
// the extract painter, the documents tool, cenoskop-cli's PDF files) converts here and nowhere
// else.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QPalette>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/controls.h"
#include "data/cp1251.h"

namespace cenoskop {

// A text of the core, in cp1251.
inline QString qs(std::string_view cp1251) {
    return QString::fromStdString(toUtf8(cp1251));
}

// A text typed by the user, in cp1251; characters the code page lacks become "?".
inline std::string fromQs(const QString& text) {
    std::string out;
    for (const char32_t c : text.toStdU32String()) {
        const auto b = unicodeToCp1251(c);
        out += b ? static_cast<char>(*b) : '?';
    }
    return out;
}

// A text Qt gives in cp1251 only when the code page has every character of it.
inline std::optional<std::string> fromQsWhole(const QString& text) {
    std::string out;
    for (const char32_t c : text.toStdU32String()) {
        const auto b = unicodeToCp1251(c);
        if (!b) return std::nullopt;
        out += static_cast<char>(*b);
    }
    return out;
}

// A UTF-8 text of the core (an object's name, a key's name, a language's own name, a text for
// the terminal) as a QString.
inline QString qsUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A QString as a UTF-8 text of the core, the other way round.
inline std::string utf8Of(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// A text of the program's own, written in the source as a UTF-8 literal: u(u8"Выход").
inline QString u(const char8_t* utf8) {
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8));
}

// A text of the windows' own in the interface language: qtr("MainWindow", "Выход"). The source
// is the Russian text in UTF-8; lupdate finds it (read as QT_TRANSLATE_NOOP).
inline QString qtr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// A path as shown or handed to Qt. Through UTF-8 on every system: a narrow path is in the ANSI
// code page on Windows, where a folder with Cyrillic letters would not survive it.
inline QString qsPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                             static_cast<qsizetype>(utf8.size()));
}

// A path Qt gives (a folder chosen, the program's folder), the other way round.
inline std::filesystem::path pathFromQs(const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.constData()),
                                               static_cast<size_t>(utf8.size())));
}

// A colour of the core, 0xRRGGBB.
inline QColor rgb(uint32_t color) {
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// A colour of the core as the screen shows it: its own, or the desktop's taken from `palette`.
inline QColor shownColour(const ShownColour& colour, const QPalette& palette) {
    if (const auto* fixed = std::get_if<uint32_t>(&colour)) return rgb(*fixed);
    switch (std::get<SchemeColour>(colour)) {
        case SchemeColour::HintBackground:
            return palette.color(QPalette::ToolTipBase);
        case SchemeColour::WindowText:
            return palette.color(QPalette::WindowText);
        case SchemeColour::Selection:
            return palette.color(QPalette::Highlight);
        case SchemeColour::SelectedText:
            return palette.color(QPalette::HighlightedText);
    }
    return {};
}

}  // namespace cenoskop
