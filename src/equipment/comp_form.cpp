/*
 * Holds the correction window's state between events. fill copies the correction table and a key
 * of the selection, keeps or clears the per-row ticks, and rebuilds the shown grid and the labels.
 * gCompToggle, reached by space or by a click in the tick column, flips one tick only after totals
 * confirms that the new sum and corrected price fit 32 bits. follow and clear drop the table and
 * ticks when the selection moves to another key. Ticks, sum and corrected price are replaced
 * together, and fittedItems and parseFittedRows use the same amount-row rule as the window.
 */
#include "comp_form.h"

#include <algorithm>
#include <limits>

#include "comp_window.h"
#include "data/cp1251.h"
#include "data/numbers.h"
#include "data/ui_text.h"

namespace cenoskop {

namespace {

// The 32-bit bounds are held in 64 bits, so sums and prices can be compared against them before
// any narrowing.
constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
constexpr int64_t kLeast = std::numeric_limits<int32_t>::min();

// Empty text is not an amount, and signs, spaces and decimal points are not digits, so "-5" or
// "1.5" never count.
bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The amount of an amount row as a whole number; beyond the 32-bit range it cannot be added.
std::optional<int32_t> amountOf(const Grid& table, int row) {
    const std::string& text = table.cell(3, row);
    // More than 10 digits cannot fit 32 bits, and the cut also keeps stoll inside 64 bits. Only
    // ticked rows reach here, and ticks are set only on rows that pass compRowHasAmount, so the
    // text is all digits.
    if (text.size() > 10) return std::nullopt;
    const int64_t value = std::stoll(text);
    // Example: "2147483648" has 10 digits but exceeds 2147483647, so the row's amount is refused.
    if (value > kMost) return std::nullopt;
    return static_cast<int32_t>(value);
}

// The heading's texts as the data gives them ("Оборудование", "Примечание", "Нов.") are written
// in the interface language; any other text stays as published.
const std::string& headingWord(const std::string& text) {
    // The same words lupdate finds here, for uiTextOf.
    [[maybe_unused]] static const char* const kWords[] = {
        CS_TR("Equipment", "Оборудование"),
        CS_TR("Equipment", "Примечание"),
        CS_TR("Equipment", "Нов."),
        CS_TR("Equipment", "Нов"),
    };
    // Data spelled with a Latin O is looked up under the Cyrillic spelling, so both spellings
    // reach the one translation.
    static const std::string latinO = cp(u8"Oборудование");  // as LookupOptionCode maps it
    static const std::string cyrillicO = cp(u8"Оборудование");
    return uiTextOf("Equipment", text == latinO ? cyrillicO : text);
}

}  // namespace

// Row 0 is excluded because bModifClick writes the year into its cell 3, which is all digits too.
// Heading rows are excluded by their text.
bool compRowHasAmount(const Grid& table, int row) {
    return row >= 1 && row < table.rowCount() && !isCompHeadingRow(table, row) &&
           allDigits(table.cell(3, row));
}

// The asking price is part of the key, so a changed price alone counts as another table and drops
// the ticks.
CompForm::Key CompForm::keyOf(const EquipmentSelection& s) {
    return {s.modelId, s.groupKey, s.year, s.askingPrice};
}

void CompForm::fill(const EquipmentSelection& selection, const Grid& table) {
    const Key key = keyOf(selection);
    // This is parsed before any member changes, so an asking price that raises leaves the previous
    // table, ticks and labels as they were.
    const int32_t asking = StrToInt(selection.askingPrice);
    // Ticks survive only for an equal key and an equal row count, because they are indexed by row.
    const bool same = key_ && *key_ == key && table_.rowCount() == table.rowCount();
    table_ = table;
    key_ = key;
    asking_ = asking;
    if (!same) ticks_.assign(static_cast<size_t>(table_.rowCount()), false);
    for (int r = 0; r < table_.rowCount(); ++r) {
        // Even kept ticks are dropped from rows that no longer carry an amount, such as a row that
        // now reads "S".
        if (!compRowHasAmount(table_, r)) ticks_[static_cast<size_t>(r)] = false;
    }
    const auto t = totals(ticks_);
    // When the kept ticks overflow against the new table, every tick goes rather than a partial
    // set. With no ticks the price is the asking price alone, which fits.
    if (!t) ticks_.assign(ticks_.size(), false);
    const auto fresh = totals(ticks_);
    sum_ = fresh ? fresh->first : 0;
    corrected_ = fresh ? fresh->second : asking_;
    writeShown();
    writeLabels();
}

bool CompForm::follow(const EquipmentSelection& selection) {
    // There is nothing to follow before the first fill, and an unchanged key keeps the ticks.
    if (!key_ || *key_ == keyOf(selection)) return false;
    // This is read before clear, which empties the ticks.
    const bool had = anyTicked();
    clear();
    return had;
}

void CompForm::clear() {
    key_.reset();
    table_ = Grid(4, 1);
    ticks_.clear();
    asking_ = sum_ = corrected_ = 0;
    gComp = Grid(kCompShownColumns, 1);
    lCompSum.caption.clear();
    lCompPrice.caption.clear();
    lCompSaleNote.caption.clear();
}

std::optional<std::pair<int32_t, int32_t>> CompForm::totals(const std::vector<bool>& ticks) const {
    int64_t sum = 0;
    // Each ticked row's amount is added in 64 bits and checked at once, so refusal comes at the
    // first row that pushes the sum past 32 bits.
    for (int r = 0; r < static_cast<int>(ticks.size()); ++r) {
        if (!ticks[static_cast<size_t>(r)]) continue;
        const std::optional<int32_t> amount = amountOf(table_, r);
        if (!amount) return std::nullopt;
        sum += *amount;
        if (sum > kMost) return std::nullopt;
    }
    // Example: asking 2000000000 with a sum of 200000000 gives 2200000000, which is beyond
    // 2147483647, so the whole tick set is refused.
    const int64_t price = sum + asking_;
    if (price > kMost || price < kLeast) return std::nullopt;
    return std::pair{static_cast<int32_t>(sum), static_cast<int32_t>(price)};
}

std::optional<std::string> CompForm::gCompToggle(int row) {
    if (!tickable(row)) return std::nullopt;
    // It works on a copy, so a refused toggle leaves ticks, sum and price untouched.
    std::vector<bool> next = ticks_;
    next[static_cast<size_t>(row)] = !next[static_cast<size_t>(row)];
    const auto t = totals(next);
    if (!t) return CompOverflowText();
    ticks_ = std::move(next);
    sum_ = t->first;
    corrected_ = t->second;
    // Only the labels are rewritten; the grid's texts do not depend on which rows are ticked.
    writeLabels();
    return std::nullopt;
}

std::optional<std::string> CompForm::gCompKeySpace() {
    return gCompToggle(gComp.selectedRow());
}

std::optional<std::string> CompForm::gCompClickCell(int column, int row, int textWidth) {
    // Every click selects the cell and sets its hint; only a click in the tick column also flips
    // the tick.
    gCompSelectCell(gComp, column, row, textWidth);
    if (column == kCompTickColumn) return gCompToggle(row);
    return std::nullopt;
}

void CompForm::Retranslate() {
    // Before the first table there is no text to put into the new language.
    if (!key_) return;
    writeShown();
    writeLabels();
}

bool CompForm::tickable(int row) const {
    // Nothing is tickable until fill has given a key.
    return key_.has_value() && compRowHasAmount(table_, row);
}

bool CompForm::ticked(int row) const {
    // Rows out of range read as unticked rather than failing.
    return row >= 0 && row < static_cast<int>(ticks_.size()) && ticks_[static_cast<size_t>(row)];
}

bool CompForm::anyTicked() const {
    return std::find(ticks_.begin(), ticks_.end(), true) != ticks_.end();
}

std::vector<int> CompForm::tickedRows() const {
    std::vector<int> rows;
    for (int r = 0; r < static_cast<int>(ticks_.size()); ++r) {
        if (ticks_[static_cast<size_t>(r)]) rows.push_back(r);
    }
    return rows;
}

std::vector<FittedItem> CompForm::fittedItems() const {
    std::vector<FittedItem> items;
    for (const int r : tickedRows()) {
        // The item is column 0 and the note is column 1. "A" with note "B" gives "A, B", and an
        // empty item with note "B" gives just "B".
        std::string item = table_.cell(0, r);
        const std::string& note = table_.cell(1, r);
        if (!note.empty()) item += (item.empty() ? "" : ", ") + note;
        items.push_back({r, std::move(item), table_.cell(3, r)});
    }
    return items;
}

void CompForm::writeShown() {
    const int rows = table_.rowCount();
    // The grid has at least one row, so the fixed heading row exists even for an empty table.
    Grid shown(kCompShownColumns, std::max(rows, 1));
    shown.setDefaultRowHeight(kCompRowHeight);
    shown.setFixedRows(1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 4; ++c) {
            shown.setCell(c, r,
                          r == 0 && c < 3 ? headingWord(table_.cell(c, r)) : table_.cell(c, r));
        }
        if (compRowHasAmount(table_, r)) shown.setCell(kCompTickColumn, r, FittedTickText());
    }
    // The widths the user gave the columns stay for the same table.
    for (int c = 0; c < kCompShownColumns; ++c) {
        // A different row count is taken as a different table, and then no widths carry over from
        // the old grid.
        if (c < gComp.colCount() && gComp.rowCount() == rows)
            shown.setColWidth(c, gComp.colWidth(c));
    }
    const int selected = gComp.rowCount() == rows ? gComp.selectedRow() : 0;
    // The selection is kept off the heading row. With five rows and row 0 selected before, row 1
    // is selected; a table with only the heading row selects row 0.
    shown.setSelectionSilently(rows > 1 ? std::clamp(selected, 1, rows - 1) : 0);
    gComp = std::move(shown);
}

void CompForm::writeLabels() {
    lCompSum.caption = CompSumText(sum_);
    lCompPrice.caption = CompPriceText(corrected_);
    lCompSaleNote.caption = CompSaleNoteText();
}

const std::string& FittedTickText() {
    return uiText("Equipment", "есть на ТС");
}

std::string CompSumText(int32_t sum) {
    return uiText("Equipment", "Сумма корректировок: ") + IntToStr(sum);
}

std::string CompPriceText(int32_t price) {
    return uiText("Equipment", "Цена предложения с учетом комплектности: ") + IntToStr(price);
}

const std::string& CompSaleNoteText() {
    return uiText("Equipment", "Цена продажи приведена без учета комплектности.");
}

const std::string& CompOverflowText() {
    return uiText("Equipment",
                  "Сумма корректировок слишком велика: отметка не принята, сумма не изменилась.");
}

std::string CompResultText(int32_t price) {
    return uiText("Equipment", "Цена предл. с учетом комплектности: \t") + IntToStr(price);
}

std::vector<int> parseFittedRows(std::string_view list, const Grid& table) {
    std::vector<int> rows;
    size_t from = 0;
    while (true) {
        const size_t comma = list.find(',', from);
        const std::string_view entry = list.substr(
            from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
        const std::string shown(entry);
        // An empty entry, as in "", "3,,5" or a trailing comma, fails here. The limit of 9 digits
        // keeps stoi inside int.
        if (!allDigits(entry) || entry.size() > 9) {
            throw FittedRowsError("--fitted: '" + shown + "' is not a row index");
        }
        const int row = std::stoi(shown);
        // The checks run in this order, so each entry reports its first fault: range, then heading
        // row, then amount, then duplicate.
        if (row >= table.rowCount()) {
            throw FittedRowsError("--fitted: row " + shown + " is beyond the table's last row " +
                                  std::to_string(table.rowCount() - 1));
        }
        if (row == 0) throw FittedRowsError("--fitted: row 0 is the table's heading");
        if (!compRowHasAmount(table, row)) {
            throw FittedRowsError("--fitted: row " + shown + " has no amount to tick");
        }
        if (std::find(rows.begin(), rows.end(), row) != rows.end()) {
            throw FittedRowsError("--fitted: row " + shown + " is listed twice");
        }
        rows.push_back(row);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // The rows are sorted to match tickedRows' table order whatever order the list gave, so "5,3"
    // gives {3, 5}.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace cenoskop
