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

TEST(QtText, ACoreColourIsRedGreenBlue) {
    EXPECT_EQ(rgb(0x123456), QColor(0x12, 0x34, 0x56));
}

}  // namespace
}  // namespace cenoskop
