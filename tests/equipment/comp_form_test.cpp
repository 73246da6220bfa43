#include "equipment/comp_form.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "equipment/text.h"

namespace cenoskop {
namespace {

using testing::shown;
using testing::utf8;

// An equipment group G for model 100 "Audi A4": its heading, an item priced new at 1000, rows
// without an amount ("S", one of 9 or less shown as "-", no value), a heading inside the table
// and two model-specific items priced as a share of the asking price.
DataStore groupStore() {
    DataStore store;
    for (const char8_t* line : {u8"1#100#Audi A4#"}) store.ModelData.appendLine(cp(line));
    for (const char8_t* line : {
             u8"G#Оборудование#Примечание#Нов.#",
             u8"G#ABS##1000#",
             u8"G#ESP##S#",
             u8"G#CD##5#",
             u8"G#Дополнительное оборудование, устанавливаемое на автомобиль###",
             u8"G#TOW#&100#5%#",
             u8"G#MAT#&100#0.1%#",
             u8"G#FOG##0#",
         }) {
        store.CompData.appendLine(cp(line));
    }
    return store;
}

EquipmentSelection selectionOf(std::string year, std::string price, std::string model = "100") {
    return {std::move(model), "G", 1, std::move(year), std::move(price)};
}

// The form filled as the correction button fills it.
CompForm formFor(const DataStore& store, const EquipmentSelection& selection) {
    const CorrectionResult r = bModifClick(selection, store);
    EXPECT_FALSE(r.message.has_value());
    CompForm form;
    form.fill(selection, r.gComp);
    return form;
}

TEST(CompForm, TheSumAndTheCorrectedAskingPriceFollowTheTicks) {
    const DataStore store = groupStore();
    // Worked by hand: 2010 is 15 months before August 2011, 1000 × 0.7 × 0.97^15 = 443.1 → 443;
    // 2004 is 87 months, 1000 × 0.7 × 0.97^87 = 49.4 → 49; 5 % of 8500 is 425, taken to tens
    // 420 (42.5 → 42, halves to even); 0.1 % of 8500 is 8.5 → 8, below 10: "0".
    const struct {
        const char* name;
        std::string year, price;
        std::vector<int> ticks;
        int32_t sum, corrected;
    } cases[] = {
        {"nothing ticked", "2010", "8500", {}, 0, 8500},
        {"the item priced new, 2010", "2010", "8500", {1}, 443, 8943},
        {"the item priced new, 2004", "2004", "8500", {1}, 49, 8549},
        {"the new item and the 5 % one", "2010", "8500", {1, 5}, 863, 9363},
        {"an amount of \"0\" adds nothing", "2010", "8500", {5, 6}, 420, 8920},
        {"ticked and unticked again", "2010", "8500", {1, 5, 1}, 420, 8920},
        {"a 5 % item of 8700: 435 → 440", "2010", "8700", {5}, 440, 9140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompForm form = formFor(store, selectionOf(c.year, c.price));
        for (const int row : c.ticks) EXPECT_EQ(form.gCompToggle(row), std::nullopt);
        EXPECT_EQ(form.sum(), c.sum);
        EXPECT_EQ(form.correctedPrice(), c.corrected);
        EXPECT_EQ(shown(form.lCompSum.caption),
                  utf8(u8"Сумма корректировок: ") + std::to_string(c.sum));
        EXPECT_EQ(
            shown(form.lCompPrice.caption),
            utf8(u8"Цена предложения с учетом комплектности: ") + std::to_string(c.corrected));
        EXPECT_EQ(form.anyTicked(), c.sum != 0 || c.ticks.size() == 2);
    }
}

TEST(CompForm, OnlyRowsWithAnAmountTakeATick) {
    const DataStore store = groupStore();
    CompForm form = formFor(store, selectionOf("2010", "8500"));
    // Row 0 the heading (the year in its cell 3), "S", "-", a heading, no value: no box.
    const struct {
        int row;
        bool tickable;
    } rows[] = {{0, false}, {1, true}, {2, false}, {3, false}, {4, false},
                {5, true},  {6, true}, {7, false}, {8, false}, {-1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(form.tickable(r.row), r.tickable);
        EXPECT_EQ(form.gCompToggle(r.row), std::nullopt);
        EXPECT_EQ(form.ticked(r.row), r.tickable);
        const bool box = r.row >= 0 && r.row < form.gComp.rowCount() &&
                         !form.gComp.cell(kCompTickColumn, r.row).empty();
        EXPECT_EQ(box, r.tickable);
    }
    EXPECT_EQ(form.tickedRows(), (std::vector<int>{1, 5, 6}));
    // The window's grid: row 0 over the columns, the tick last.
    EXPECT_EQ(form.gComp.fixedRows(), 1);
    EXPECT_EQ(form.gComp.colCount(), kCompShownColumns);
    EXPECT_EQ(shown(form.gComp.cell(0, 0)), utf8(u8"Оборудование"));
    EXPECT_EQ(form.gComp.cell(3, 0), "2010");
    EXPECT_EQ(shown(form.gComp.cell(kCompTickColumn, 1)), utf8(u8"есть на ТС"));
    // The extract's items: the item with its note or model, and its amount.
    const std::vector<FittedItem> items = form.fittedItems();
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[1].row, 5);
    EXPECT_EQ(items[1].amount, "420");
    EXPECT_NE(shown(items[1].item).find("Audi A4"), std::string::npos);
}

TEST(CompForm, TicksStayForTheSameModelAndYearAndGoForAnother) {
    const DataStore store = groupStore();
    const EquipmentSelection first = selectionOf("2010", "8500");
    CompForm form = formFor(store, first);
    ASSERT_EQ(form.gCompToggle(1), std::nullopt);
    ASSERT_EQ(form.gCompToggle(5), std::nullopt);

    // The window opened again on the same model and year keeps them.
    form.fill(first, bModifClick(first, store).gComp);
    EXPECT_EQ(form.tickedRows(), (std::vector<int>{1, 5}));
    EXPECT_EQ(form.sum(), 863);
    EXPECT_FALSE(form.follow(first));
    EXPECT_EQ(form.tickedRows(), (std::vector<int>{1, 5}));

    const struct {
        const char* name;
        EquipmentSelection other;
    } others[] = {
        {"another year", selectionOf("2009", "8000")},
        {"another model", selectionOf("2010", "8500", "200")},
        {"another price of the same year (another issue's row)", selectionOf("2010", "8600")},
    };
    for (const auto& o : others) {
        SCOPED_TRACE(o.name);
        CompForm again = formFor(store, first);
        ASSERT_EQ(again.gCompToggle(1), std::nullopt);
        EXPECT_TRUE(again.follow(o.other));
        EXPECT_FALSE(again.anyTicked());
        EXPECT_EQ(again.sum(), 0);
        // A window opened for the other one starts with nothing ticked.
        CompForm opened = formFor(store, first);
        ASSERT_EQ(opened.gCompToggle(1), std::nullopt);
        opened.fill(o.other, bModifClick(selectionOf("2009", "8000"), store).gComp);
        EXPECT_FALSE(opened.anyTicked());
    }
}

// A table of amounts near the integer range: the sum and the price are refused, never wrapped.
TEST(CompForm, ASumBeyondTheIntegerRangeIsRefusedWithAMessage) {
    Grid table(4, 4);
    table.setCell(3, 0, "2010");
    table.setCell(3, 1, "2147483000");
    table.setCell(3, 2, "1000");
    table.setCell(3, 3, "99999999999");  // beyond 32 bits
    CompForm form;
    form.fill(selectionOf("2010", "100"), table);
    EXPECT_EQ(form.gCompToggle(1), std::nullopt);
    EXPECT_EQ(form.sum(), 2147483000);
    EXPECT_EQ(form.correctedPrice(), 2147483100);
    const auto refused = form.gCompToggle(2);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(*refused, CompOverflowText());
    EXPECT_FALSE(form.ticked(2));
    EXPECT_EQ(form.sum(), 2147483000);
    EXPECT_TRUE(form.gCompToggle(3).has_value());
    // The asking price itself near the top: the sum fits, the price does not.
    CompForm high;
    high.fill(selectionOf("2010", "2147483000"), table);
    EXPECT_TRUE(high.gCompToggle(2).has_value());
    EXPECT_EQ(high.correctedPrice(), 2147483000);
}

TEST(ParseFittedRows, ListsTheAmountRowsAndNamesTheFirstBadOne) {
    const DataStore store = groupStore();
    const Grid table = bModifClick(selectionOf("2010", "8500"), store).gComp;
    EXPECT_EQ(parseFittedRows("5,1", table), (std::vector<int>{1, 5}));
    EXPECT_EQ(parseFittedRows("6", table), (std::vector<int>{6}));
    const struct {
        const char* list;
        const char* message;
    } bad[] = {
        {"0", "--fitted: row 0 is the table's heading"},
        {"2", "--fitted: row 2 has no amount to tick"},
        {"4", "--fitted: row 4 has no amount to tick"},
        {"9", "--fitted: row 9 is beyond the table's last row 7"},
        {"1,x", "--fitted: 'x' is not a row index"},
        {"1,,5", "--fitted: '' is not a row index"},
        {"", "--fitted: '' is not a row index"},
        {"-1", "--fitted: '-1' is not a row index"},
        {"1,1", "--fitted: row 1 is listed twice"},
        {"99999999999", "--fitted: '99999999999' is not a row index"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.list);
        try {
            parseFittedRows(b.list, table);
            ADD_FAILURE() << "accepted";
        } catch (const FittedRowsError& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}

}  // namespace
}  // namespace cenoskop
