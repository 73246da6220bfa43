// The boundary between Qt and the core: cp1251 text and paths cross it unchanged.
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
