// The price-by-year table of a used-vehicle model and its valuation figures: asking and sale
// price per year of manufacture, the mileage expected today, the decline from the reduced new
// price (developer view), the normative annual mileage, the reduced new price and the mileage
// category of buses and lorries. Computed from the model's keys, CostData and today's date;
// the form model writes the result into gCost and the labels.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/date.h"
#include "data/table.h"
#include "model_list.h"

namespace cenoskop {

// Columns of gCost.
enum CostColumn { kCostYear = 0, kCostAsking, kCostSale, kCostMileage, kCostDecline };
inline constexpr int kCostColumns = 5;
// Rows gCost is emptied to before a computation fills it.
inline constexpr int kEmptyCostRows = 50;

// The captions of row 0 of gCost: "Год:", "Предл.:", "Прод.:", "Пробег:", "% падения:".
const std::vector<std::string>& CostCaptions();
// The most priced years any model of the price table has: the rows its price grid may show.
int MostPricedYears(const Table& CostData);

// The year columns of a CostData row: the asking prices of 2010 (column 3) down to 1970 (43).
inline constexpr int kCostFirstYearColumn = 3;
inline constexpr int kCostLastYearColumn = 43;

// The CostData row of a model: the last one whose id (column 0) is `modelId`; -1 when none is.
int CostRowOf(const Table& CostData, std::string_view modelId);

// A priced year of a CostData row: the year of manufacture and its asking-price cell as stored.
struct PricedYear {
    int year;
    std::string_view price;
};
// The priced years of a CostData row, newest first: every year column (2010 down to 1970) that
// is neither "0" nor empty. They are the year rows of the price grid.
std::vector<PricedYear> PricedYears(const Table& CostData, int row);

// One year row of gCost (rows 1, 2, …), its cells in column order.
struct PriceRow {
    std::string cells[kCostColumns];
};

struct PriceInputs {
    std::string_view modelId;       // gModel column 1 of the selected row
    std::string_view saleClass;     // gModel column 4
    std::string_view vehicleClass;  // gModel column 3
    std::string_view makeCode;      // gMarka column 1 of the selected row
    const Table& CostData;
    Date today;
    bool developerView = false;
};

// The inputs of valuing this model of its make's list on this day (views into `model`).
PriceInputs ValuationOf(const ModelOfMake& model, const Table& CostData, Date today,
                        bool developerView);

// What GetPriceFromCost writes. An empty optional is a label the computation leaves as it was
// (LabelClear has emptied the screen labels before); a present one is written, "" included.
struct PriceResult {
    int rowCount = kEmptyCostRows;  // row count gCost is left with (captions row included)
    std::vector<PriceRow> rows;     // rows 1, 2, … as far as they were written
    std::optional<std::string> lAVGProbeg, lBusGruz, lPriceNew;
    std::optional<std::string> lrAVG, lrCN, QRLabel15;  // extract captions
    bool declineError = false;  // a sale price not below the reduced new price (developer view)
};

// Fills `out` step by step. A cell that must hold a number and does not raises EConvertError;
// `out` then holds what was written up to that point, which the window keeps.
// An empty model id writes nothing but the 50 emptied rows. A model id without a CostData row
// (or an empty CostData) gives no prices and no valuation figures: the captions row alone, and
// every label empty, never another model's figures.
// Writes the trace line "procedure GetPriceFromCost;".
void GetPriceFromCost(const PriceInputs& in, PriceResult& out);

// The same, returning the result (for callers that let an error end everything).
PriceResult GetPriceFromCost(const PriceInputs& in);

// Flags over the year rows: 1 when a row with a positive asking price is `years` old or older,
// 2 when one is younger. Writes "function FillProbeg " and the argument to the trace.
int FillProbeg(int years, const std::vector<PriceRow>& rows, const Date& today);

// The mileage category of a bus or lorry of this vehicle class, over the year rows; "" when
// the class has none.
std::string GetProbegCategory(int classCode, const std::vector<PriceRow>& rows, const Date& today);

// The sale price of an asking price for a sale class (1, 2 or 3); nothing for another class.
std::optional<int64_t> SalePrice(int32_t asking, int32_t saleClass);

// Default column width of gCost for a grid this wide.
int gCostColumnWidth(int gridWidth, bool developerView);

}  // namespace cenoskop
