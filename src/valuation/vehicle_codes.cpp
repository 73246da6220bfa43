/*
 * Turns the coded body-type, engine-type and drive cells of a model into display text, and checks
 * filter-box texts against those codes. One body-type table, built on first use, serves both
 * BodyTypeName (code to text) and BodyTypeAccepts (filter text and code). Body codes are compared
 * exactly, so Latin and Cyrillic look-alikes are separate rows. Engine and drive codes are
 * upper-cased with upperCase before comparison. A code that nothing matches is returned unchanged.
 * Every literal is passed through cp once and kept in a function-local static, so the comparisons
 * are made against values in the form cp returns.
 */
#include "vehicle_codes.h"

#include <utility>
#include <vector>

#include "data/cp1251.h"
#include "data/filter_controls.h"
#include "data/ui_text.h"

namespace cenoskop {

namespace {

struct CodeText {
    std::string code;
    std::string text;
};

// Tried in this order; the first equal code wins.
const std::vector<CodeText>& bodyTypes() {
    // The lambda runs once, on the first call, and the converted table is kept for the life of the
    // program.
    static const std::vector<CodeText> table = [] {
        const std::pair<const char8_t*, const char8_t*> rows[] = {
            {u8"C", u8"Седан"},      // Latin C
            {u8"С", u8"Седан"},      // Cyrillic С
            {u8"См", u8"Самосвал"},  // Cyrillic
            {u8"Cp", u8"Купе"},      // Latin
            {u8"Х", u8"Хетчбек"},    // Cyrillic Х
            {u8"X", u8"Хетчбек"},    // Latin X
            {u8"U", u8"Универсал"},
            {u8"Cb", u8"Кабриолет"},
            {u8"Of", u8"Внедорожник"},
            {u8"Mv", u8"Минивэн"},
            {u8"Pk", u8"Пикап"},
            {u8"R", u8"Родстер"},
            {u8"F", u8"Фургон"},
            {u8"L", u8"Лифтбек"},
            {u8"Б", u8"Бортовой"},            // Cyrillic
            {u8"Bl", u8"Грузовой бортовой"},  // Latin
            {u8"Ст", u8"Седельный тягач"},    // Cyrillic
            {u8"Ma", u8"Микроавтобус"},
            {u8"B", u8"Автобус"},  // Latin
        };
        std::vector<CodeText> t;
        // Each pair is converted with cp and keeps its place in the list, so the first-match rule
        // in the lookups follows the order written above.
        for (const auto& [code, text] : rows) t.push_back({cp(code), cp(text)});
        return t;
    }();
    return table;
}

// Shared by EngineTypeName and EngineTypeAccepts, so both compare against the same converted code.
const std::string& petrolCode() {
    static const std::string s = cp(u8"Б");
    return s;
}
const std::string& dieselCode() {
    static const std::string s = cp(u8"Д");
    return s;
}

}  // namespace

std::string BodyTypeName(std::string_view code) {
    for (const auto& row : bodyTypes()) {
        // Several codes share one text: Latin C and Cyrillic С both yield the sedan name, and a
        // code with no row falls through to the raw code below.
        if (row.code == code) return row.text;
    }
    return std::string(code);
}

std::string EngineTypeName(std::string_view code) {
    static const std::string petrol = cp(u8"Бензин");
    static const std::string diesel = cp(u8"Дизель");
    // Upper-casing lets a lower-case stored code match: "д" becomes "Д" and yields the diesel
    // text.
    const std::string upper = upperCase(code);
    if (upper == petrolCode()) return petrol;
    if (upper == dieselCode()) return diesel;
    return std::string(code);
}

std::string DriveName(std::string_view code) {
    static const std::string rearCyr = cp(u8"З");
    static const std::string frontCyr = cp(u8"П");
    static const std::string rear = cp(u8"Задний");
    static const std::string front = cp(u8"Передний");
    static const std::string full = cp(u8"Полный");
    // Shown in the interface language by the characteristics.
    static_cast<void>(CS_TR("VehicleTypes", "Задний"));
    static_cast<void>(CS_TR("VehicleTypes", "Передний"));
    static_cast<void>(CS_TR("VehicleTypes", "Полный"));
    const std::string upper = upperCase(code);
    // Either the Cyrillic letter or a Latin one is accepted: "r" upper-cases to "R" and gives the
    // rear text, and "4" gives the full-drive text.
    if (upper == rearCyr || upper == "R") return rear;
    if (upper == frontCyr || upper == "V") return front;
    if (upper == "4") return full;
    return std::string(code);
}

bool BodyTypeAccepts(std::string_view comboText, std::string_view code) {
    for (const auto& row : bodyTypes()) {
        // Every row is scanned rather than stopping at the first, so a filter text shared by
        // several rows accepts each of their codes: the sedan text accepts both Latin C and
        // Cyrillic С.
        if (row.code == code && filterTextIs(comboText, row.text)) return true;
    }
    return false;
}

bool EngineTypeAccepts(std::string_view comboText, std::string_view code) {
    static const std::string petrol = cp(u8"Бензин");
    static const std::string diesel = cp(u8"Дизель");
    // Here the code is compared exactly without upper-casing, so a lower-case "б" is shown as
    // petrol by EngineTypeName but is not accepted by this filter.
    if (filterTextIs(comboText, petrol)) return code == petrolCode();
    if (filterTextIs(comboText, diesel)) return code == dieselCode();
    return false;
}

}  // namespace cenoskop
