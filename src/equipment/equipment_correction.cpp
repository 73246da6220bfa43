/*
 * Builds the answers of the two equipment buttons from the data store for the selected model and
 * year. bCompClick gathers the model's option descriptions into one message. bModifClick builds
 * the correction table for the correction window: ordinary amounts are depreciated by the months
 * between the vehicle's year and the issue date, and model-specific percentage amounts are taken
 * from the asking price rounded to two decimals. Without a selected year row both return only a
 * message, and an empty table comes with a message too.
 */
#include "equipment_correction.h"

#include <array>
#include <cmath>
#include <vector>

#include "data/cp1251.h"
#include "data/errors.h"
#include "data/issue.h"
#include "data/numbers.h"
#include "option_codes.h"

namespace cenoskop {
namespace {

const std::string& textNoYear() {
    static const std::string s = cp(u8"для данног ТС цены по годам не заданы");
    return s;
}
const std::string& captionOptions() {
    static const std::string s = cp(u8"Опции модификации");
    return s;
}
const std::string& textNoOptions() {
    static const std::string s = cp(u8"Перечень опций не приводится");
    return s;
}
const std::string& textNoCorrection() {
    static const std::string s =
        cp(u8"Корректировка стоимости по фактору комплектности отсутствует");
    return s;
}
const std::string& captionCorrection() {
    static const std::string s = cp(u8"Корректировка стоимости по комплектности");
    return s;
}
const std::string& headingText() {
    static const std::string s = cp(u8"Дополнительное оборудование, устанавливаемое на");
    return s;
}
const std::string& equipmentWord() {
    static const std::string s = cp(u8"Оборудование");
    return s;
}
const std::string& equipmentWordLatinO() {
    static const std::string s = cp(u8"Oборудование");  // Latin O, as LookupOptionCode maps it
    return s;
}
const std::string& newDot() {
    static const std::string s = cp(u8"Нов.");
    return s;
}
const std::string& newPlain() {
    static const std::string s = cp(u8"Нов");
    return s;
}

// The run time's rounding to a whole number, which fails on a value beyond the integer range.
int64_t roundChecked(long double value) {
    // The negated comparison also catches NaN, and a magnitude of 9.2e18 or more is refused before
    // rounding could leave the 64-bit range.
    if (!(std::fabs(value) < 9.2e18L)) throw Exception("Invalid floating point operation");
    // Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    return RoundHalfEven(value);
}

// Base to a whole power by repeated squaring in extended precision.
long double intPower(long double base, int64_t exponent) {
    long double result = 1.0L;
    long double square = base;
    // The magnitude is taken in unsigned arithmetic, so even the most negative exponent negates
    // without overflow. Exponent 5 (binary 101) multiplies the result by base and by base to the
    // fourth.
    for (uint64_t n = exponent < 0 ? 0 - static_cast<uint64_t>(exponent) : exponent; n != 0;
         n >>= 1) {
        if (n & 1U) result *= square;
        square *= square;
    }
    return exponent < 0 ? 1.0L / result : result;
}

// The name of the model (ModelData column 2 of its first row), "-" when there is none.
std::string modelName(const DataStore& store, std::string_view id) {
    const Table& models = store.ModelData;
    for (int r = 0; r < store.ModelCount(); ++r) {
        // Table cells are addressed row first, unlike Grid's column first, and the first matching
        // row wins.
        if (models.cell(r, 1) == id) return std::string(models.cell(r, 2));
    }
    return "-";
}

using CompRow = std::array<std::string, 4>;

// A table that ends with an "…устанавливаемое на" heading followed by an "Оборудование" row
// has nothing under the heading: both rows go.
void dropTrailingHeading(std::vector<CompRow>& rows) {
    const size_t count = rows.size();
    if (count < 2) return;
    const std::string& last = rows[count - 1][0];
    // The heading may be part of a longer text, but the equipment word must be the whole cell, in
    // either spelling.
    if (rows[count - 2][0].find(headingText()) != std::string::npos &&
        (last == equipmentWord() || last == equipmentWordLatinO())) {
        // Only one pair is removed; a heading that becomes last after this stays.
        rows.resize(count - 2);
    }
}

}  // namespace

EquipmentSelection equipmentSelection(const Grid& gModel, const Grid& gCost) {
    const int m = gModel.selectedRow();
    const int c = gCost.selectedRow();
    // Model id and group key come from columns 1 and 2 of the model row. Year and asking price
    // come from columns 0 and 1 of the cost row, whose index is kept for the no-year check.
    return {gModel.cell(1, m), gModel.cell(2, m), c, gCost.cell(0, c), gCost.cell(1, c)};
}

EquipmentMessage bCompClick(const EquipmentSelection& selection, const DataStore& store) {
    // A cost row of 0 or below means no year row is selected, and the message then has an empty
    // caption.
    if (selection.costRow <= 0) return {textNoYear(), ""};
    std::string text;
    const Table& ob = store.ObData;
    for (int r = 0; r < store.ObCount(); ++r) {
        if (ob.cell(r, 0) != selection.modelId || ob.cell(r, 1).empty()) continue;
        const std::string stripped = StripParentheses(ob.cell(r, 1));
        const std::string descriptions = ExpandOptionCodes(stripped, 0).descriptions;
        // Each model row's descriptions are followed by three tabs, which separate them in the
        // message.
        if (!descriptions.empty()) text += descriptions + "\t\t\t";
    }
    if (text.empty()) return {textNoOptions(), captionOptions()};
    return {std::move(text), captionOptions()};
}

int64_t depreciationMonths(int32_t year) {
    // Months from month 5 of the vehicle's year to the issue month. With the issue in month 8 of
    // the year after the vehicle's, this gives 12 + 8 − 5 = 15.
    return 12 * (int64_t{IssuePriceDate.year} - year) + IssuePriceDate.month - 5;
}

int64_t depreciatedAmount(int32_t priceNew, int32_t year) {
    const int64_t months = depreciationMonths(year);
    if (months > 95) return 0;
    // 70% of the new price, less 3% per month compounded. Example: 10000 at 1 month gives 10000 ×
    // 0.7 × 0.97 = 6790. A vehicle newer than the issue date gives negative months and a value
    // above 70%.
    return roundChecked(static_cast<long double>(priceNew) * 0.7L * intPower(0.97L, months));
}

std::string ordinaryCorrection(std::string_view value, int32_t year) {
    // These values yield an empty cell, which compRowHasAmount never ticks.
    if (value == newDot() || value == newPlain() || value.empty()) return "";
    if (value == "S" || value == "s") return "S";
    if (value == "-") return "-";
    const int64_t amount = depreciatedAmount(StrToInt(value), year);
    // Amounts of 9 or less show as "-", as does any item past 95 months.
    return amount > 9 ? IntToStr(amount) : "-";
}

std::string percentageCorrection(std::string_view value, double price) {
    // The last character is dropped before parsing; the caller passes only values that contain
    // '%'.
    const long double percent = StrToFloat(value.substr(0, value.empty() ? 0 : value.size() - 1));
    int64_t amount = roundChecked(percent * price / 100);
    if (amount < 10) amount = 0;
    // Example: 5% of 12345 is 617.25, which rounds to 617 and then to tens half-even, 61.7 → 62 →
    // "620". Results below 10, negatives included, become 0.
    return IntToStr(RoundHalfEven(static_cast<long double>(amount) / 10) * 10);
}

double roundPriceTo2(long double price) {
    const double value = static_cast<double>(price);
    const long double hundredth = 1.0L / 100;
    // Example: 1234.567 → 123456.7 → 123457 → 1234.57.
    return static_cast<double>(static_cast<long double>(roundChecked(value / hundredth)) *
                               hundredth);
}

CorrectionResult bModifClick(const EquipmentSelection& selection, const DataStore& store) {
    CorrectionResult result;
    if (selection.costRow <= 0) {
        result.message = EquipmentMessage{textNoYear(), ""};
        return result;
    }
    // Both conversions run before any data is read and raise on a malformed price or year.
    const double price = roundPriceTo2(StrToFloat(selection.askingPrice));
    const int32_t year = StrToInt(selection.year);

    std::vector<CompRow> rows;
    std::string lastCode;
    const Table& comp = store.CompData;
    for (int r = 0; r < store.CompCount(); ++r) {
        if (comp.cell(r, 0) != selection.groupKey) continue;
        const std::string_view code = comp.cell(r, 1);
        const std::string_view text = comp.cell(r, 2);
        const std::string_view value = comp.cell(r, 3);
        // The last non-empty code carries over, so a model-specific row without its own code takes
        // the item above it.
        if (!code.empty()) lastCode = code;
        CompRow row{LookupOptionCode(code).description, std::string(text), std::string(value), ""};
        if (text.find('&') != std::string_view::npos) {
            // An item for one model only: the id follows the "&".
            if (text.substr(1) != selection.modelId) continue;
            row[0] = LookupOptionCode(lastCode).description;
            row[1] = modelName(store, selection.modelId);
            // A model-specific row without a percent sign keeps an empty correction and so cannot
            // be ticked.
            if (value.find('%') != std::string_view::npos) {
                row[3] = percentageCorrection(value, price);
            }
        } else {
            row[3] = ordinaryCorrection(value, year);
        }
        rows.push_back(std::move(row));
    }
    dropTrailingHeading(rows);

    const int count = static_cast<int>(rows.size());
    Grid& grid = result.gComp;
    grid.setDefaultRowHeight(15);
    grid.setRowCount(count);
    for (int r = 0; r < count; ++r) {
        for (int c = 0; c < 4; ++c) grid.setCell(c, r, std::move(rows[r][c]));
    }
    // Row 0's correction cell holds the year, which is why compRowHasAmount never treats row 0 as
    // an amount.
    grid.setCell(3, 0, IntToStr(year));
    // An empty table and an empty first item both add the no-correction message to the result.
    if (count == 0 || grid.cell(0, 0).empty()) {
        result.message = EquipmentMessage{textNoCorrection(), captionCorrection()};
    }
    return result;
}

}  // namespace cenoskop
