// The model list gNCModel of a new-vehicle make: its rows as the list holds them, the group a
// row belongs to, and what the labels under the list show for a row. The tab's form model and
// cenoskop-cli both list and price the models through these.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace cenoskop {

// Row heights of the model list, in pixels: a row of one line, and a row whose description is
// stored in two parts.
inline constexpr int kNCRowHeight = 18;
inline constexpr int kNCSplitRowHeight = 30;

// One row of a make's model list.
struct NCModelRow {
    std::string text;  // cell 0: the description as SplitNCDescription stores it
    std::string_view price, currency, supplierCode;  // cells 1 to 3 (views into NCData)
    int height = kNCRowHeight;
};

// The NCData rows of this make whose description begins with the model filter (as typed;
// upper-cased here), in table order. A split description makes kNCSplitRowHeight the list's
// default row height, which drops the heights set before it: a row is kNCSplitRowHeight high
// when its own description or one below it is split, else kNCRowHeight.
std::vector<NCModelRow> ListNCModels(const Table& NCData, std::string_view make,
                                     const std::string& modelFilter);

// The group of row `row` of a model list whose row r holds `cellText(r)`: the nearest heading
// above it (a text with "::", "Седаны::"), without its last two characters; the make when there
// is none or that heading names no group.
std::string NCModelGroup(int row, std::string_view make,
                         const std::function<const std::string&(int)>& cellText);

// "Поставщик информации: ", which e_SupplierInfo shows before the supplier's name.
const std::string& NCSupplierPrefix();

// What the labels under the model list show for a row (GetPriceFromNC).
struct NCPriceLabels {
    std::string lModel;          // the description whole again (RejoinNCDescription)
    bool priced = false;         // false for the price "0": the three texts below are empty
    std::string lPrice;          // the price, a space and the currency
    std::string e_SupplierInfo;  // NCSupplierPrefix and the supplier's name
    std::string supplier;        // the supplier's name alone (e_SupplierInfo's hint)
};
NCPriceLabels NCPriceLabelsOf(std::string_view cellText, std::string_view price,
                              std::string_view currency, std::string_view supplierCode);

}  // namespace cenoskop
