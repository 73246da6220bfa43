// The two equipment buttons of the used-vehicle tab, without widgets.
//
//   bCompClick   "Опции модификации": reads the selected model id and ObData; expands the
//                options of every ObData row of the model (StripParentheses, then
//                ExpandOptionCodes mode 0) into one message.
//   bModifClick  "Корректировка стоимости по комплектности": reads the selected model id and
//                equipment group, the selected year and asking price, CompData and ModelData;
//                builds the correction table of gComp, or a message when there is none.
//
// Both take the selections as an EquipmentSelection (equipmentSelection() reads it from the
// grids) and return what the window shows; the caller raises the message box or shows TfComp.
// A cell that is not a number raises EConvertError, and nothing is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/data_store.h"
#include "data/grid.h"

namespace cenoskop {

// What the two buttons read from the selected rows of gModel and gCost.
struct EquipmentSelection {
    std::string modelId;      // gModel, selected row, cell 1
    std::string groupKey;     // gModel, selected row, cell 2
    int costRow = 0;          // gCost's selected row; 0 is the heading row (no priced year)
    std::string year;         // gCost, selected row, cell 0
    std::string askingPrice;  // gCost, selected row, cell 1
};

EquipmentSelection equipmentSelection(const Grid& gModel, const Grid& gCost);

// An information box: its text and caption; an empty caption stands for the application title.
struct EquipmentMessage {
    std::string text;
    std::string caption;
    friend bool operator==(const EquipmentMessage&, const EquipmentMessage&) = default;
};

EquipmentMessage bCompClick(const EquipmentSelection& selection, const DataStore& store);

struct CorrectionResult {
    // Shown instead of the correction window when set.
    std::optional<EquipmentMessage> message;
    // The correction table: item, text or model name, value, correction (the year in row 0).
    Grid gComp{4, 1};
};

CorrectionResult bModifClick(const EquipmentSelection& selection, const DataStore& store);

// The parts of the correction, for the window and the tests.

// Months from May of the year of manufacture to the month of the prices (August 2011).
int64_t depreciationMonths(int32_t year);

// An item priced new at `priceNew`, depreciated by 3 % a month and taken at 70 %, in extended
// precision and rounded half to even; 0 for a vehicle older than 95 months.
int64_t depreciatedAmount(int32_t priceNew, int32_t year);

// Correction of an ordinary item by its value: "" for "Нов."/"Нов" and an empty value, "S"
// for "S" or "s", "-" for "-", else the depreciated amount of the whole number, "-" when it is
// 9 or less. Raises EConvertError when the value is none of these.
std::string ordinaryCorrection(std::string_view value, int32_t year);

// Correction of a model-specific item priced as a percentage ("5%") of the asking price: the
// amount rounded to tens, "0" below 10. Raises EConvertError when the number is not one.
std::string percentageCorrection(std::string_view value, double price);

// The asking price rounded to two decimals, as a double.
double roundPriceTo2(long double price);

}  // namespace cenoskop
