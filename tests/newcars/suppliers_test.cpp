#include "newcars/suppliers.h"

#include <gtest/gtest.h>

#include <set>

#include "data/cp1251.h"

namespace cenoskop {
namespace {

TEST(GetSupplierFromCode, NamesByCode) {
    const struct {
        const char* code;
        std::u8string name;
    } cases[] = {
        {"1", u8"Спецтехника"},
        {"3", u8"УкрАвтоснаб"},
        {"4", u8"ООО \"Производственно-коммерческий центр `Оптима, ЛТД`\""},
        {"12", u8"АГ \"Сadillac, Shevrolet, Hummer…\""},
        {"13", u8"OOO \"Автодом\""},
        {"21", u8"Виннер Автомотив"},
        {"29", u8"Виннер Автомотив"},
        {"48", u8"Укравтоснаб"},
        {"52", u8"ООО ГАЗ-Днепр\""},
        {"60", u8"\"Зернобуд\""},
        {"77", u8"Филиал \"Агротехсервис\" ЗАО \"Промарматура\""},
        {"90", u8"\"Атлант М - Лепсе\""},
        {"96", u8"Infiniti \"Нико Скайлайн Моторс\""},
        // Read as a whole number like every code.
        {"017", u8"Ауди Центр Киев Юг"},
        {" 50", u8"Богдан-спецавтотехника"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GetSupplierFromCode(c.code), cp(c.name));
    }
}

TEST(GetSupplierFromCode, CodesWithoutEntryGiveEmptyName) {
    for (const char* code : {"0", "98", "-5", "", "abc", "12a", "1.5", "2147483648", "97 1",
                             // Decimal only: the hexadecimal forms of 16 name no one.
                             "$10", "0x10", "0X10", "-$1", "$61"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(GetSupplierFromCode(code), "");
    }
}

TEST(GetSupplierFromCode, EveryCodeOfTheDirectoryHasAName) {
    std::set<std::string> distinct;
    for (int code = 1; code <= kSupplierCount; ++code) {
        SCOPED_TRACE(code);
        const std::string name = GetSupplierFromCode(std::to_string(code));
        EXPECT_FALSE(name.empty());
        distinct.insert(name);
    }
    // Only 21 and 29 share a name; 3 and 48 differ in the case of one letter.
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kSupplierCount - 1));
    EXPECT_EQ(kSupplierCount, 97);
    EXPECT_NE(GetSupplierFromCode("3"), GetSupplierFromCode("48"));
    EXPECT_EQ(upperCase(GetSupplierFromCode("3")), upperCase(GetSupplierFromCode("48")));
}

TEST(GetSupplierFromCode, TrickyBytes) {
    // 12: Cyrillic С (0xD1) before "adillac", ellipsis 0x85 before the closing quotation mark.
    const std::string twelve = GetSupplierFromCode("12");
    ASSERT_GE(twelve.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(twelve[4]), 0xD1);
    EXPECT_EQ(twelve.substr(5, 7), "adillac");
    EXPECT_EQ(twelve.substr(twelve.size() - 2), "\x85\"");
    // 4: grave accents 0x60 around "Оптима, ЛТД".
    const std::string four = GetSupplierFromCode("4");
    EXPECT_EQ(four.find('`'), four.find(cp(u8"Оптима")) - 1);
    EXPECT_EQ(four.substr(four.size() - 2), "`\"");
    // 13: Latin OOO, whereas 16 begins with Cyrillic ООО.
    EXPECT_EQ(GetSupplierFromCode("13").substr(0, 4), "OOO ");
    EXPECT_EQ(GetSupplierFromCode("16").substr(0, 4), "\xCE\xCE\xCE ");
    // 97: the web address of a classifieds site.
    const std::string web = GetSupplierFromCode("97");
    EXPECT_NE(web.find('.'), std::string::npos);
    EXPECT_EQ(web.find(' '), std::string::npos);
}

}  // namespace
}  // namespace cenoskop
