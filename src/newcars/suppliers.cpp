/*
 * Maps the supplier code of a price row to the supplier's name. The names sit in a fixed UTF-8
 * table indexed by code minus one. On first use they are converted once into a cached vector of
 * cp1251 strings. GetSupplierFromCode parses the code text, range-checks it and copies the name
 * out. Codes outside 1 to kSupplierCount give an empty string, so no index ever leaves the table.
 */
#include "suppliers.h"

#include <iterator>
#include <vector>

#include "data/cp1251.h"
#include "data/numbers.h"

namespace cenoskop {

namespace {

// The names by code, 1 first, written exactly as the price list shows them: their own quotation
// marks, grave accents (4), a Cyrillic С inside a Latin word and a closing ellipsis (12), Latin
// "OOO" (13), a lone closing quotation mark (52), and the repeated names of 21 and 29.
constexpr const char8_t* kSupplierNames[] = {
    u8"Спецтехника",                                               // 1
    u8"РосАвто",                                                   // 2
    u8"УкрАвтоснаб",                                               // 3
    u8"ООО \"Производственно-коммерческий центр `Оптима, ЛТД`\"",  // 4
    u8"ООО Автомобильный дом \"Богдан\"",                          // 5
    u8"Корпорация \"АИС\"",                                        // 6
    u8"ООО Аланта-трейд",                                          // 7
    u8"ООО \"КрАЗ-Днепродзержинск\"",                              // 8
    u8"ЧП \"Автоприцеп\"(ОдАЗ)",                                   // 9
    u8"ДП Yurol",                                                  // 10
    u8"Автосан Моторс",                                            // 11
    u8"АГ \"Сadillac, Shevrolet, Hummer…\"",                       // 12
    u8"OOO \"Автодом\"",                                           // 13
    u8"Блиц-Авто",                                                 // 14
    u8"АВТ \"Бавария\"",                                           // 15
    u8"ООО \"ИталМоторс Украина\"",                                // 16
    u8"Ауди Центр Киев Юг",                                        // 17
    u8"ОАО \"Донецк-Авто\"",                                       // 18
    u8"ООО \"ФрансАвто\"",                                         // 19
    u8"ООО \"Кий Авто\"",                                          // 20
    u8"Виннер Автомотив",                                          // 21
    u8"Автосалон \"GEELY\"",                                       // 22
    u8"ООО \"АзиаАвто\"",                                          // 23
    u8"ДнепроМоторИнвест",                                         // 24
    u8"ООО \"Империал Авто\"",                                     // 25
    u8"Автокапитал",                                               // 26
    u8"Бритиш Моторс Украина",                                     // 27
    u8"ООО \"Алекс Восток\"",                                      // 28
    u8"Виннер Автомотив",                                          // 29
    u8"ДП \"Авто Интернешнл\"",                                    // 30
    u8"Торговый дом \"NIKO\"",                                     // 31
    u8"Компания Алекс",                                            // 32
    u8"Илта",                                                      // 33
    u8"Порше Центр Киев",                                          // 34
    u8"ДП \"Авто-Киев\"",                                          // 35
    u8"Прага-Авто",                                                // 36
    u8"ООО \"Меркурий\"",                                          // 37
    u8"Автосамит Лтд",                                             // 38
    u8"ООО \"Авто-союз\"",                                         // 39
    u8"ООО \"Викинг-Моторс\"",                                     // 40
    u8"ПанАвто",                                                   // 41
    u8"ООО ПО \"Восход\"",                                         // 42
    u8"ООО \"Випкар\"",                                            // 43
    u8"ОАО \"Киевский мотоциклетный завод\"",                      // 44
    u8"2 колеса",                                                  // 45
    u8"Агро-Союз",                                                 // 46
    u8"Стройдормаш",                                               // 47
    u8"Укравтоснаб",                                               // 48
    u8"Авто-Драйв",                                                // 49
    u8"Богдан-спецавтотехника",                                    // 50
    u8"ОАО \"ХТЗ\"",                                               // 51
    u8"ООО ГАЗ-Днепр\"",                                           // 52
    u8"РУП \"МТЗ\"",                                               // 53
    u8"ТД \"Ирбис\"",                                              // 54
    u8"Техникс",                                                   // 55
    u8"Автек",                                                     // 56
    u8"Агроимпорт",                                                // 57
    u8"ДонбассАвтоГаз Сервис",                                     // 58
    u8"Завод фирма \"Ось\"",                                       // 59
    u8"\"Зернобуд\"",                                              // 60
    u8"КАМК",                                                      // 61
    u8"Карловский механический завод",                             // 62
    u8"Красная звезда",                                            // 63
    u8"ОАО \"Джанкойский машиностроительный завод\"",              // 64
    u8"ОАО \"Точмаш\"",                                            // 65
    u8"ООО \"КамАЗ-Украина\"",                                     // 66
    u8"ПКФ \"Банга\"",                                             // 67
    u8"Техноком",                                                  // 68
    u8"Тодак",                                                     // 69
    u8"ЭХО",                                                       // 70
    u8"Престиж Авто",                                              // 71
    u8"GROZ AUTO",                                                 // 72
    u8"Диас",                                                      // 73
    u8"Автоцентр на Столичном",                                    // 74
    u8"Auto Comsalting",                                           // 75
    u8"ООО \"Полисервис-агрозапчасть\"",                           // 76
    u8"Филиал \"Агротехсервис\" ЗАО \"Промарматура\"",             // 77
    u8"Днепрострактор",                                            // 78
    u8"ООО \"Украгрозапчасть\"",                                   // 79
    u8"ООО \"Гратиум\"",                                           // 80
    u8"Lexus City Plaza",                                          // 81
    u8"FAW-Украина",                                               // 82
    u8"Next Car",                                                  // 83
    u8"Maserati",                                                  // 84
    u8"Лада Украина",                                              // 85
    u8"ТДЦ-Авто",                                                  // 86
    u8"ОАО \"Коммаш\"",                                            // 87
    u8"ОАО \"КМЗ\"",                                               // 88
    u8"ООО \"Карпаты Мотор\"",                                     // 89
    u8"\"Атлант М - Лепсе\"",                                      // 90
    u8"Диал",                                                      // 91
    u8"ООО \"Укравтобуспром\"",                                    // 92
    u8"ООО \"Паритет Авто\"",                                      // 93
    u8"ООО \"Сельхозтехника\"",                                    // 94
    u8"Автомобильный Дом Донецк",                                  // 95
    u8"Infiniti \"Нико Скайлайн Моторс\"",                         // 96
    u8"www.avtodoska-ua.net",  // 97: a classifieds site for vehicles
};
// Ties the table's length to the directory size the header publishes. Adding or removing a name
// without changing kSupplierCount fails to compile, which keeps the range check in
// GetSupplierFromCode matching the table.
static_assert(std::size(kSupplierNames) == kSupplierCount);

// Returns the directory converted for the core, built on the first call and reused afterwards. The
// reference stays valid to the end of the program, because the vector is a function-local static.
const std::vector<std::string>& supplierNames() {
    // The lambda runs once, at the first call. The language makes that initialisation happen
    // exactly once, even when callers arrive from several threads.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> converted;
        // Exactly one string per code, so the vector never reallocates while it is filled.
        converted.reserve(kSupplierCount);
        // Each literal passes through cp in table order, so entry n - 1 of the vector is the name
        // of code n, in the form GetSupplierFromCode returns. The two codes written with the same
        // name (21 and 29) give equal strings; lookup is only by code, so the repetition changes
        // nothing here.
        for (const char8_t* name : kSupplierNames) converted.push_back(cp(name));
        return converted;
    }();
    return names;
}

}  // namespace

std::string GetSupplierFromCode(std::string_view code) {
    // The code is a decimal whole number; 0 has no entry, so a text that is not one (the
    // hexadecimal "$10" and "0x10" included) falls out with it.
    const int32_t n = DecimalStrToIntDef(code, 0);
    // Examples: "0", "-3" and "98" all return an empty string; "1" and "97" are the first and last
    // entries. A code's surrounding text is not trimmed or corrected here; whatever
    // DecimalStrToIntDef makes of it is what gets checked.
    if (n < 1 || n > kSupplierCount) return {};
    // The cast comes after the check, so n - 1 lies in 0 to kSupplierCount - 1 and indexes the
    // table directly. For example, code "12" reads entry 11. The name is returned as a copy of the
    // cached string.
    return supplierNames()[static_cast<size_t>(n) - 1];
}

}  // namespace cenoskop
