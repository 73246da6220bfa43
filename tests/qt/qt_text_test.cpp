// The boundary between Qt and the core: cp1251 text, UTF-8 text and paths cross it unchanged.
#include "qt/qt_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>

namespace cenoskop {
namespace {

TEST(QtText, EveryCp1251ByteCrossesBothWaysAndAForeignCharacterBecomesAQuestionMark) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        // 0x98 is the one byte the code page leaves undefined.
        if (b != 0x98) all += static_cast<char>(b);
    }
    EXPECT_EQ(fromQs(qs(all)), all);
    EXPECT_EQ(qs(cp(u8"Ёжик ґ є")), u(u8"Ёжик ґ є"));
    EXPECT_EQ(fromQs(u(u8"€ 5 ☺ 漢")), "\x88 5 ? ?");
}

// A text the core needs whole (a date as the desktop writes it) is refused when the code page
// lacks a character, rather than shown with "?".
TEST(QtText, AWholeCp1251TextOrNone) {
    EXPECT_EQ(fromQsWhole(u(u8"17.05.2024 р.")), cp(u8"17.05.2024 р."));
    EXPECT_EQ(fromQsWhole(QString()), std::string());
    EXPECT_EQ(fromQsWhole(u(u8"2024年5月17日")), std::nullopt);
}

// A UTF-8 text of the core (a language's own name, a key's name) crosses both ways unchanged,
// embedded zero bytes and all; it is never read as cp1251.
TEST(QtText, AUtf8TextCrossesBothWaysUnchanged) {
    const std::string utf8 = toUtf8(cp(u8"Українська Ёё ґ")) + " \xE2\x82\xAC 漢";
    EXPECT_EQ(qsUtf8(utf8), u(u8"Українська Ёё ґ € 漢"));
    EXPECT_EQ(utf8Of(qsUtf8(utf8)), utf8);
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(qsUtf8(withZero).size(), 3);
    EXPECT_EQ(utf8Of(qsUtf8(withZero)), withZero);
}

TEST(QtText, APathWithCyrillicLettersCrossesBothWaysAndNamesTheSameFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u(u8"Программа Ценоскоп"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::filesystem::path path = pathFromQs(folder) / "Data";
    std::filesystem::create_directory(path);
    std::ofstream(path / "0.dat") << "line";
    EXPECT_TRUE(QFile::exists(folder + u(u8"/Data/0.dat")));
    EXPECT_EQ(pathFromQs(qsPath(path)), path);
    EXPECT_EQ(qsPath(path), folder + u(u8"/Data"));
}

TEST(QtText, ACoreColourIsRedGreenBlueOrTheDesktopsOwnForItsRole) {
    EXPECT_EQ(rgb(0x123456), QColor(0x12, 0x34, 0x56));

    // A desktop whose every role has a colour of its own, so that a role mixed up shows.
    QPalette desktop;
    desktop.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    desktop.setColor(QPalette::WindowText, QColor(0x10, 0x20, 0x30));
    desktop.setColor(QPalette::Highlight, QColor(0x00, 0x78, 0xD7));
    desktop.setColor(QPalette::HighlightedText, QColor(0xFE, 0xFD, 0xFC));
    desktop.setColor(QPalette::Text, QColor(0x01, 0x02, 0x03));
    desktop.setColor(QPalette::Base, QColor(0x04, 0x05, 0x06));
    const struct {
        const char* name;
        ShownColour colour;
        QColor shown;
    } cases[] = {
        {"its own navy", kNavy, QColor(0x00, 0x00, 0x80)},
        {"its own black", 0x000000u, QColor(0x00, 0x00, 0x00)},
        {"the hint background", SchemeColour::HintBackground, QColor(0xFF, 0xFF, 0xE1)},
        {"the window text", SchemeColour::WindowText, QColor(0x10, 0x20, 0x30)},
        {"the selection", SchemeColour::Selection, QColor(0x00, 0x78, 0xD7)},
        {"the selected text", SchemeColour::SelectedText, QColor(0xFE, 0xFD, 0xFC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownColour(c.colour, desktop), c.shown);
    }
}

}  // namespace
}  // namespace cenoskop
