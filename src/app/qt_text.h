// The view boundary's conversions, one way each: cp1251 text of the core to and from QString, a
// Russian literal of the windows' own, a file path, a colour of the core.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data/cp1251.h"

namespace cenoskop {

inline QString qs(const std::string& cp1251) {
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

// A text of the windows' own, written in the source as a UTF-8 literal: u(u8"Выход").
inline QString u(const char8_t* utf8) {
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8));
}

// A text of the windows' own in the interface language: qtr("MainWindow", "Выход"). The source
// is the Russian text in UTF-8; lupdate finds it (read as QT_TRANSLATE_NOOP).
inline QString qtr(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

// A path as shown or handed to Qt; UTF-8 on every system (a narrow path is the ANSI code page
// on Windows).
inline QString qsPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(utf8.data()),
                             static_cast<qsizetype>(utf8.size()));
}

// A colour of the core, 0xRRGGBB.
inline QColor rgb(uint32_t color) {
    return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

}  // namespace cenoskop
