// The correction window TfComp as the appraiser works it, without widgets: the table as the
// window shows it, the items ticked as fitted to the vehicle, their sum and the asking price
// corrected by it.
//
// Event          reads                               writes
// -------------  ----------------------------------  ------------------------------------------
// fill           the selection (model, group, year,  gComp: row 0 as the columns' heading (its
//                asking price), the correction        texts in the interface language), the items,
//                table bModifClick built              the tick column; the ticks kept for the
//                                                     same model and year, cleared otherwise;
//                                                     lCompSum, lCompPrice, lCompSaleNote
// follow         the main window's selection          the ticks cleared when it is another model
//                                                     or year (true when they were)
// gCompToggle    a row                               its tick, the sum and the corrected price;
//                                                     a message instead when the sum would not
//                                                     fit the amounts' integer type
// gCompKeySpace  the selected row                    gCompToggle of it
// gCompClickCell the cell clicked, its text's width  the selected row and hint (gCompSelectCell);
//                                                     gCompToggle when it is the tick's cell
// Retranslate    —                                    the heading, the tick texts and the labels
//                                                     in the new language
//
// Only a row whose correction is an amount (digits, "0" included) below the heading row can be
// ticked: not "S", "-", an empty cell, a heading or row 0 (whose cell 3 is the year). The sum is
// of 32-bit integers, the type the amounts and the asking price are read as; a sum or a price
// beyond it is refused, never wrapped.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/controls.h"
#include "data/grid.h"
#include "equipment_correction.h"

namespace cenoskop {

// The columns of the window's grid: the correction table's four, then the tick.
inline constexpr int kCompShownColumns = 5;
inline constexpr int kCompTickColumn = 4;

// Whether row `row` of the correction table carries an amount that can be ticked.
bool compRowHasAmount(const Grid& table, int row);

// An item ticked as fitted, as the extract prints it: the item (with its note or model when the
// table gives one) and its amount.
struct FittedItem {
    int row = 0;
    std::string item;
    std::string amount;
    friend bool operator==(const FittedItem&, const FittedItem&) = default;
};

class CompForm {
  public:
    // The window's grid: row 0 the heading (a fixed row), then the table's items; column 4 the
    // tick's text in the rows that can be ticked.
    Grid gComp{kCompShownColumns, 1};
    Label lCompSum;  // "Сумма корректировок: N"
    Label lCompPrice;  // "Цена предложения с учетом комплектности: P"
    Label lCompSaleNote;  // the sale price stays as the guide gives it

    // A new correction table for `selection`. Raises EConvertError for an asking price that is
    // not a whole number.
    void fill(const EquipmentSelection& selection, const Grid& table);
    // The main window's model or year changed; true when ticks went.
    bool follow(const EquipmentSelection& selection);
    // Space on the current row or a click on its box: the row's tick turns over. Returns the
    // message to show when the tick is refused.
    std::optional<std::string> gCompToggle(int row);
    std::optional<std::string> gCompKeySpace();
    std::optional<std::string> gCompClickCell(int column, int row, int textWidth);
    void Retranslate();
    // Everything forgotten, as before the first table.
    void clear();

    bool tickable(int row) const;
    bool ticked(int row) const;
    bool anyTicked() const;
    int32_t sum() const { return sum_; }
    int32_t askingPrice() const { return asking_; }
    int32_t correctedPrice() const { return corrected_; }
    // The ticked rows in table order.
    std::vector<int> tickedRows() const;
    std::vector<FittedItem> fittedItems() const;
    // The table the window shows, as bModifClick built it.
    const Grid& table() const { return table_; }

  private:
    struct Key {
        std::string modelId, groupKey, year, askingPrice;
        friend bool operator==(const Key&, const Key&) = default;
    };
    static Key keyOf(const EquipmentSelection& selection);
    void writeShown();
    void writeLabels();
    // The sum of the ticks given, or nothing when it or the price would overflow.
    std::optional<std::pair<int32_t, int32_t>> totals(const std::vector<bool>& ticks) const;

    std::optional<Key> key_;
    Grid table_{4, 1};
    std::vector<bool> ticks_;
    int32_t asking_ = 0;
    int32_t sum_ = 0;
    int32_t corrected_ = 0;
};

// Texts of the window and of the main window's results.
const std::string& FittedTickText();  // "есть на ТС"
std::string CompSumText(int32_t sum);
std::string CompPriceText(int32_t price);
const std::string& CompSaleNoteText();
const std::string& CompOverflowText();
// The main window's result line: "Цена предл. с учетом комплектности: \t" and the price.
std::string CompResultText(int32_t price);

// The rows of a --fitted list ("3,5"): indexes of the correction table, each an amount row.
// Raises FittedRowsError naming the first bad entry.
class FittedRowsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
std::vector<int> parseFittedRows(std::string_view list, const Grid& table);

}  // namespace cenoskop
