/*
 * Tests the equipment-correction routines. equipmentSelection reads the model, group, year and
 * asking price from the selected rows of two grids. bCompClick lists a model's options from
 * ObData, and bModifClick builds a four-column correction grid from a group's CompData rows. Each
 * test builds its own DataStore from storeWithModels, so no state passes between tests. Ordinary
 * values are scaled by depreciatedAmount for the year, values ending in "%" are taken from the
 * asking price, and the depreciation helpers that produce these numbers are tested at the end.
 */
#include "equipment/equipment_correction.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "data/errors.h"
#include "equipment/text.h"

namespace cenoskop {
namespace {

using testing::shown;
using testing::utf8;

// Converts the UTF-8 literal with cp before appending, so test data can be written with Cyrillic
// text. Each field ends with '#', in the same order as the appendRow calls below: group, code,
// text and value for CompData.
void addLine(Table& table, std::u8string_view line) {
    table.appendLine(cp(line));
}

// Two models and their names; the equipment groups are added by each test.
DataStore storeWithModels() {
    DataStore store;
    addLine(store.ModelData, u8"1#100#Audi A4#");
    addLine(store.ModelData, u8"1#200#Audi A6#");
    // This second row reuses id 100; the tests expect the first row's name to name the model, so
    // this name never appears in a table.
    addLine(store.ModelData, u8"1#100#Audi A4 (второй)#");
    return store;
}

// costRow is fixed at 1, so every selection built here has a priced year; only the costRow of 0
// used in the plain-message test leads to the "no prices by year" message.
EquipmentSelection selectionOf(std::string model, std::string group, std::string year,
                               std::string price) {
    return {std::move(model), std::move(group), 1, std::move(year), std::move(price)};
}

using Row = std::array<const char8_t*, 4>;

// The row count is asserted first, so a table of the wrong size stops the test before any cell
// outside the grid is read. Only the first four columns are compared.
void expectTable(const Grid& grid, const std::vector<Row>& rows) {
    ASSERT_EQ(grid.rowCount(), static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
            EXPECT_EQ(shown(grid.cell(c, static_cast<int>(r))), utf8(rows[r][c]));
        }
    }
}

// Cells are addressed as (column, row). The model id comes from column 1 and the group key from
// column 2 of the selected row 2, and the "other" cell in row 1 shows that only the selected row
// is read. In the cost grid, row 1 gives the year from column 0 and the price from column 1.
TEST(EquipmentSelection, ReadsTheSelectedRows) {
    Grid gModel(5, 3), gCost(5, 3);
    gModel.setCell(1, 2, "100");
    gModel.setCell(2, 2, "G");
    gModel.setCell(1, 1, "other");
    gModel.setSelectionSilently(2);
    gCost.setCell(0, 1, "2010");
    gCost.setCell(1, 1, "8500");
    gCost.setSelectionSilently(1);
    const EquipmentSelection s = equipmentSelection(gModel, gCost);
    EXPECT_EQ(s.modelId, "100");
    EXPECT_EQ(s.groupKey, "G");
    EXPECT_EQ(s.costRow, 1);
    EXPECT_EQ(s.year, "2010");
    EXPECT_EQ(s.askingPrice, "8500");
}

TEST(Equipment, WithoutAPricedYearBothButtonsShowThePlainMessage) {
    DataStore store = storeWithModels();
    addLine(store.ObData, u8"100#ABS#");
    addLine(store.CompData, u8"G#ABS##1000#");
    // A costRow of 0, with label-like texts in place of a year and a price, means no priced year
    // is selected. The ObData and CompData rows show that this message wins even when options and
    // corrections exist.
    const EquipmentSelection none{"100", "G", 0, cp(u8"Год:"), cp(u8"Предл.:")};
    const EquipmentMessage expected{cp(u8"для данног ТС цены по годам не заданы"), ""};
    // The message has an empty caption, and bModifClick returns the same message in place of a
    // table.
    EXPECT_EQ(bCompClick(none, store), expected);
    const CorrectionResult r = bModifClick(none, store);
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(*r.message, expected);
}

TEST(BCompClick, ExpandsEveryOptionRowOfTheModel) {
    DataStore store = storeWithModels();
    addLine(store.ObData, u8"100#ABS (антиблокировочная), ESP##");
    addLine(store.ObData, u8"200#AC##");
    addLine(store.ObData, u8"100###");              // no options: skipped
    addLine(store.ObData, u8"100#склад, акция##");  // nothing listed: no tabs
    addLine(store.ObData, u8"100#4WD, нечто##");
    addLine(store.ObData, u8"300#склад##");
    // Model 100 collects its listed rows in store order, each as a mode-0 list with "\n\r" before
    // every item and three tabs after the list. The remark in parentheses is stripped before
    // lookup, and "4WD" is repaired to the full-drive description. Model 300 lists only an ignored
    // code and model 400 has no row at all; both get the fixed "no list" text.
    const struct {
        const char* model;
        const char8_t* text;
        const char8_t* caption;
    } cases[] = {
        {"100",
         u8"\n\rABS\n\rПрограмма электронной стабилизации движения\t\t\t"
         u8"\n\rПолный привод\n\rнечто\t\t\t",
         u8"Опции модификации"},
        {"200", u8"\n\rКондиционер\t\t\t", u8"Опции модификации"},
        {"300", u8"Перечень опций не приводится", u8"Опции модификации"},
        {"400", u8"Перечень опций не приводится", u8"Опции модификации"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // The group, year and price do not change the option list; only the model id selects rows.
        const EquipmentMessage m = bCompClick(selectionOf(c.model, "", "2010", "1000"), store);
        EXPECT_EQ(shown(m.text), utf8(c.text));
        EXPECT_EQ(shown(m.caption), utf8(c.caption));
    }
}

TEST(BModifClick, BuildsTheCorrectionTable) {
    DataStore store = storeWithModels();
    // CompData row order sets the table order. The group H row and the row belonging to model 200
    // are left out of model 100's table.
    for (const char8_t* line : {
             u8"G#ABS#текст#1000#",
             u8"H#AC##500#",  // another group
             u8"G#AC##Нов.#",
             u8"G#CL##Нов#",
             u8"G#PS##S#",
             u8"G#PW##s#",
             u8"G#RR##-#",
             u8"G#SR###",
             u8"G#XEN##22#",
             u8"G#097##21#",
             u8"G#ESP#&200#5%#",  // another model: not shown, no gap, but its code carries on
             u8"G##&100#5%#",
             u8"G#TON#&100#1500#",  // model-specific without "%": no correction
             u8"G#склад##100#",     // ignored code: empty item
             u8"G#нечто#x#1000#",
         }) {
        addLine(store.CompData, line);
    }
    // For 2010, 1000 scales to 443 and 100 to 44, so 22 gives about 9.7 and rounds to 10, while 21
    // gives about 9.3 and shows "-". "5%" of the asking price 8500 is 425, which rounds to 420.
    // "Нов" and "Нов." produce an empty correction, "S" and "s" produce "S", and "-" stays "-".
    const CorrectionResult r = bModifClick(selectionOf("100", "G", "2010", "8500"), store);
    EXPECT_FALSE(r.message.has_value());
    // Row 0's correction column shows the year in place of its own 443. The model-100 row with an
    // empty code inherits the ESP description from the model-200 row above it. Column 1 of a
    // model-specific row holds the model's name.
    expectTable(r.gComp,
                {
                    {u8"ABS", u8"текст", u8"1000", u8"2010"},  // 443, replaced by the year
                    {u8"Кондиционер", u8"", u8"Нов.", u8""},
                    {u8"Центральный замок", u8"", u8"Нов", u8""},
                    {u8"Гидроусилитель руля", u8"", u8"S", u8"S"},
                    {u8"Подъемники всех стекол с электрическим приводом", u8"", u8"s", u8"S"},
                    {u8"Рейлинги", u8"", u8"-", u8"-"},
                    {u8"Люк", u8"", u8"", u8""},
                    {u8"Галогенные фары", u8"", u8"22", u8"10"},
                    {u8"Противотуманные фары", u8"", u8"21", u8"-"},
                    {u8"Программа электронной стабилизации движения", u8"Audi A4", u8"5%", u8"420"},
                    {u8"Остекление тонированное", u8"Audi A4", u8"1500", u8""},
                    {u8"", u8"", u8"100", u8"44"},
                    {u8"нечто", u8"x", u8"1000", u8"443"},
                });
    // The correction grid has four columns, no fixed rows and a default row height of 15.
    EXPECT_EQ(r.gComp.defaultRowHeight(), 15);
    EXPECT_EQ(r.gComp.colCount(), 4);
    EXPECT_EQ(r.gComp.fixedRows(), 0);

    // The same group for the other model shows its own row and not the first model's.
    const CorrectionResult other = bModifClick(selectionOf("200", "G", "2004", "1000"), store);
    ASSERT_FALSE(other.message.has_value());
    EXPECT_EQ(shown(other.gComp.cell(0, 9)), utf8(u8"Программа электронной стабилизации движения"));
    EXPECT_EQ(shown(other.gComp.cell(1, 9)), "Audi A6");
    EXPECT_EQ(other.gComp.cell(3, 9), "50");
    EXPECT_EQ(shown(other.gComp.cell(0, 10)), "");  // the ignored item follows directly
    EXPECT_EQ(other.gComp.cell(3, 11), "49");
    EXPECT_EQ(other.gComp.cell(3, 0), "2004");
    EXPECT_EQ(other.gComp.rowCount(), 12);
}

// One ordinary or model-specific item under a heading row, so that row 1 shows its correction.
struct ItemCase {
    const char* name;
    const char* year;
    const char* price;
    const char8_t* text;  // column 2 of the item
    // The item's last field. A text of "&100" makes the item specific to model 100, which is what
    // lets a value ending in "%" become a percentage of the price.
    const char8_t* value;
    const char8_t* correction;
};

TEST(BModifClick, CorrectsAnItemByItsValue) {
    // Ordinary values: 1000 scales to 443 for 2010, 71 for 2005, 49 for 2004 and nothing for 2003,
    // and 2500 in 2008 gives 534. A result of 9 or less shows "-". Percentages use the asking
    // price and round to tens with a half going to the even ten (425→420, 435→440, 45→40, 55→60,
    // 425.5→430). Results below 10 and negative rates give 0, and the year has no effect.
    const ItemCase cases[] = {
        {"new, 2010", "2010", "1000", u8"", u8"1000", u8"443"},
        {"new, 2004", "2004", "1000", u8"", u8"1000", u8"49"},
        {"new, 2003: older than 95 months", "2003", "1000", u8"", u8"1000", u8"-"},
        {"new, 2003: any amount", "2003", "1000", u8"", u8"1000000", u8"-"},
        {"4 shown as -", "2010", "1000", u8"", u8"10", u8"-"},
        {"9.89 rounds to 10", "2004", "1000", u8"", u8"200", u8"10"},
        {"2005", "2005", "1000", u8"", u8"1000", u8"71"},
        {"2008", "2008", "1000", u8"", u8"2500", u8"534"},
        {"5% of 8500: 425 to tens", "2010", "8500", u8"&100", u8"5%", u8"420"},
        {"5% of 8700: 435 to tens", "2010", "8700", u8"&100", u8"5%", u8"440"},
        {"5% of 150: below 10", "2010", "150", u8"&100", u8"5%", u8"0"},
        {"5% of 180: 9", "2010", "180", u8"&100", u8"5%", u8"0"},
        {"5% of 200: 10", "2010", "200", u8"&100", u8"5%", u8"10"},
        {"5% of 8510: 425.5 to 426", "2010", "8510", u8"&100", u8"5%", u8"430"},
        {"5% of 900: 45 to tens", "2010", "900", u8"&100", u8"5%", u8"40"},
        {"5% of 1100: 55 to tens", "2010", "1100", u8"&100", u8"5%", u8"60"},
        {"2.5% of 8500", "2010", "8500", u8"&100", u8"2.5%", u8"210"},
        {"negative percentage", "2010", "8500", u8"&100", u8"-5%", u8"0"},
        {"percentage ignores the year", "2003", "8500", u8"&100", u8"5%", u8"420"},
        {"model-specific without %", "2010", "8500", u8"&100", u8"1000", u8""},
        {"model-specific Нов.", "2010", "8500", u8"&100", u8"Нов.", u8""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataStore store = storeWithModels();
        // The heading row occupies row 0, whose correction column holds the year, so the item
        // under test lands in row 1, where its own correction shows.
        addLine(store.CompData, u8"G#Оборудование###");
        // appendRow sets the four fields directly, so the case data need no '#'-terminated line.
        store.CompData.appendRow({"G", "AC", cp(c.text), cp(c.value)});
        const CorrectionResult r = bModifClick(selectionOf("100", "G", c.year, c.price), store);
        ASSERT_FALSE(r.message.has_value());
        ASSERT_EQ(r.gComp.rowCount(), 2);
        EXPECT_EQ(shown(r.gComp.cell(3, 1)), utf8(c.correction));
        EXPECT_EQ(r.gComp.cell(3, 0), c.year);
    }
}

TEST(BModifClick, ModelSpecificRows) {
    DataStore store = storeWithModels();
    addLine(store.CompData, u8"G#ABS##1000#");
    addLine(store.CompData, u8"G#ESP#&300#5%#");  // a model ModelData does not hold
    addLine(store.CompData, u8"G##&100#5%#");     // the first row of a model id names it
    addLine(store.CompData, u8"G##&#5%#");        // an empty id
    // Model 300 has no ModelData row, so column 1 shows "-". The rows for model 100 and for the
    // empty id are left out.
    const CorrectionResult unknown = bModifClick(selectionOf("300", "G", "2010", "8500"), store);
    expectTable(unknown.gComp,
                {{u8"ABS", u8"", u8"1000", u8"2010"},
                 {u8"Программа электронной стабилизации движения", u8"-", u8"5%", u8"420"}});
    // The empty-code row for model 100 takes the ESP description from the row above, even though
    // that row belongs to model 300. 5% of 8700 is 435, which rounds to 440. The empty-id row is
    // still left out.
    const CorrectionResult first = bModifClick(selectionOf("100", "G", "2010", "8700"), store);
    expectTable(first.gComp,
                {{u8"ABS", u8"", u8"1000", u8"2010"},
                 {u8"Программа электронной стабилизации движения", u8"Audi A4", u8"5%", u8"440"}});
}

TEST(BModifClick, DropsATrailingHeadingWithoutItems) {
    const struct {
        const char* name;
        std::vector<const char8_t*> items;  // item codes of group G, each with value "-"
        std::vector<const char8_t*> shownItems;
    } cases[] = {
        {"heading and Оборудование at the end",
         {u8"ABS", u8"Дополнительное оборудование, устанавливаемое на Audi", u8"Оборудование"},
         {u8"ABS"}},
        {"stored with a Latin O",
         {u8"ABS", u8"Дополнительное оборудование, устанавливаемое на Audi", u8"Oборудование"},
         {u8"ABS"}},
        {"heading followed by an item",
         {u8"Дополнительное оборудование, устанавливаемое на Audi", u8"Оборудование", u8"AC"},
         {u8"Дополнительное оборудование, устанавливаемое на Audi", u8"Oборудование",
          u8"Кондиционер"}},
        {"Оборудование without the heading",
         {u8"ABS", u8"AC", u8"Оборудование"},
         {u8"ABS", u8"Кондиционер", u8"Oборудование"}},
        {"heading without \"на\"",
         {u8"ABS", u8"Дополнительное оборудование, устанавливаемое", u8"Оборудование"},
         {u8"ABS", u8"Дополнительное оборудование, устанавливаемое", u8"Oборудование"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataStore store = storeWithModels();
        // Every item carries "-", so no correction is computed. A heading counts only in its full
        // form ending in "на" and a name. It is dropped together with the following "Оборудование"
        // only when nothing comes after the pair; otherwise "Оборудование" shows with a Latin O.
        for (const char8_t* item : c.items) store.CompData.appendRow({"G", cp(item), "", "-"});
        const CorrectionResult r = bModifClick(selectionOf("100", "G", "2010", "1000"), store);
        ASSERT_FALSE(r.message.has_value());
        ASSERT_EQ(r.gComp.rowCount(), static_cast<int>(c.shownItems.size()));
        for (size_t i = 0; i < c.shownItems.size(); ++i) {
            EXPECT_EQ(shown(r.gComp.cell(0, static_cast<int>(i))), utf8(c.shownItems[i]));
        }
        // The year still fills row 0's correction column after trailing rows are dropped.
        EXPECT_EQ(r.gComp.cell(3, 0), "2010");
    }
}

TEST(BModifClick, ShowsAMessageWhenThereIsNoCorrection) {
    const struct {
        const char* name;
        std::vector<const char8_t*> lines;
    } cases[] = {
        {"no rows of the group", {u8"H#ABS##1000#"}},
        {"first item ignored", {u8"G#склад##1000#", u8"G#ABS##1000#"}},
        {"first item without a code", {u8"G###1000#", u8"G#ABS##1000#"}},
        {"only another model's row", {u8"G#ABS#&200#5%#"}},
        {"only a heading without items",
         {u8"G#Дополнительное оборудование, устанавливаемое на Audi###", u8"G#Оборудование###"}},
    };
    // An ignored or empty code in the first row gives the message even though an ABS row follows.
    // A group without rows, a group holding only another model's row and a heading pair that gets
    // dropped give the same message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataStore store = storeWithModels();
        for (const char8_t* line : c.lines) addLine(store.CompData, line);
        const CorrectionResult r = bModifClick(selectionOf("100", "G", "2010", "1000"), store);
        ASSERT_TRUE(r.message.has_value());
        EXPECT_EQ(shown(r.message->text),
                  utf8(u8"Корректировка стоимости по фактору комплектности отсутствует"));
        EXPECT_EQ(shown(r.message->caption), utf8(u8"Корректировка стоимости по комплектности"));
    }
}

TEST(BModifClick, StopsAtAValueThatIsNotANumber) {
    const struct {
        const char* name;
        const char* year;
        const char* price;
        const char8_t* line;
        const char* error;
    } cases[] = {
        {.name = "ordinary item",
         .year = "2010",
         .price = "1000",
         .line = u8"G#AC##abc#",
         .error = "'abc' is not a valid integer value"},
        {.name = "ordinary item with a space",
         .year = "2010",
         .price = "1000",
         .line = u8"G#AC##1000 #",
         .error = "'1000 ' is not a valid integer value"},
        {.name = "old vehicle still reads the value",
         .year = "2003",
         .price = "1000",
         .line = u8"G#AC##1.5#",
         .error = "'1.5' is not a valid integer value"},
        {.name = "percentage with a comma",
         .year = "2010",
         .price = "1000",
         .line = u8"G#AC#&100#5,5%#",
         .error = "'5,5' is not a valid floating point value"},
        {.name = "percentage sign alone",
         .year = "2010",
         .price = "1000",
         .line = u8"G#AC#&100#%#",
         .error = "'' is not a valid floating point value"},
        {.name = "percentage sign inside",
         .year = "2010",
         .price = "1000",
         .line = u8"G#AC#&100#5%x#",
         .error = "'5%' is not a valid floating point value"},
        {.name = "asking price",
         .year = "2010",
         .price = "",
         .line = u8"G#AC##1000#",
         .error = "'' is not a valid floating point value"},
        {.name = "year",
         .year = "x",
         .price = "1000",
         .line = u8"G#AC##1000#",
         .error = "'x' is not a valid integer value"},
    };
    // Conversion failures escape bModifClick as EConvertError, so no result is returned, and the
    // message quotes the failing text. For a percentage it quotes the value minus its last
    // character: "5,5%" gives '5,5' and "5%x" gives '5%'. The year is read as an integer and the
    // asking price as a floating-point value. The valid ABS row comes first, so the failure
    // happens after one row has been handled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataStore store = storeWithModels();
        addLine(store.CompData, u8"G#ABS##1000#");
        addLine(store.CompData, c.line);
        try {
            bModifClick(selectionOf("100", "G", c.year, c.price), store);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

// The cases fit months = 12 × (2011 − year) + 3. For 2003 (99 months) depreciatedAmount is already
// 0, while for 2004 (87 months) it is not.
TEST(Depreciation, CountsMonthsFromMayToAugust2011) {
    const struct {
        int year;
        int64_t months;
    } cases[] = {{2011, 3}, {2010, 15}, {2004, 87}, {2003, 99}, {1970, 495}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(depreciationMonths(c.year), c.months);
    }
    EXPECT_EQ(depreciatedAmount(1000, 2011), 639);
    EXPECT_EQ(depreciatedAmount(1000, 2003), 0);
    // Negative amounts scale like positive ones, and ordinaryCorrection shows them as "-" because
    // they are 9 or less.
    EXPECT_EQ(depreciatedAmount(-1000, 2010), -443);
    EXPECT_EQ(ordinaryCorrection("-1000", 2010), "-");  // a negative amount is 9 or less
}

TEST(Depreciation, RoundsThePriceToTwoDecimals) {
    EXPECT_EQ(roundPriceTo2(8500), 8500.0);
    EXPECT_EQ(roundPriceTo2(2.675L), 2.67);    // the double nearest 2.675 lies below it
    EXPECT_EQ(roundPriceTo2(12.345L), 12.35);  // the double nearest 12.345 lies above it
    EXPECT_EQ(roundPriceTo2(0.125L), 0.12);    // an exact half goes to the even neighbour
    EXPECT_EQ(roundPriceTo2(0.375L), 0.38);
}

}  // namespace
}  // namespace cenoskop
