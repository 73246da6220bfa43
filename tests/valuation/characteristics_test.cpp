/*
 * Checks how a model's stored cells become the captioned rows, the comment and the Kz labels of a
 * CharResult, and how the same codes decide filter matches. Each test builds a small Table with
 * tableOf and modelLine, keyed by column number, then calls GetCharFromModel with a model id. The
 * result carries the rows, a rowCount for the grid and optional labels for the screen and the
 * extract. Separate tests cover gCharColumnWidths, charTextsOf over a whole table, and
 * BodyTypeAccepts and EngineTypeAccepts, which must accept the same codes the grid shows as text.
 */
#include "valuation/characteristics.h"

#include <gtest/gtest.h>

#include "data/cp1251.h"
#include "valuation/vehicle_codes.h"
#include "valuation_fixtures.h"

namespace cenoskop {
namespace {

using valuation_testing::modelLine;
using valuation_testing::shown;
using valuation_testing::tableOf;

// Turns each row's caption and value into a pair through toUtf8, so a whole grid compares against
// literal pairs in one EXPECT_EQ and a mismatch prints every row.
std::vector<std::pair<std::string, std::string>> rowsOf(const CharResult& r) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& row : r.rows) out.emplace_back(toUtf8(row.caption), toUtf8(row.value));
    return out;
}

// The line fills every column from 3 to 24 except 10 and 18 to 20. Rows come out in caption order,
// not column order: body type (7) comes first, then displacement (5), cylinders (6), and power in
// kW (3) and hp (4). Column 17 goes to the comment and not to a row, so 18 filled cells give 17
// rows.
TEST(GetCharFromModel, ListsEveryCharacteristicInOrder) {
    const Table models = tableOf({modelLine(u8"1", u8"101", u8"A4 1.8 T",
                                            {{3, u8"110"},
                                             {4, u8"150"},
                                             {5, u8"1781"},
                                             {6, u8"4"},
                                             {7, u8"C"},
                                             {8, u8"Б"},
                                             {9, u8"П"},
                                             {11, u8"1320"},
                                             {12, u8"1890"},
                                             {13, u8"5W-30"},
                                             {14, u8"75W-90"},
                                             {15, u8"ATF"},
                                             {16, u8"R134a"},
                                             {17, u8"Комментарий"},
                                             {21, u8"4548"},
                                             {22, u8"1766"},
                                             {23, u8"1428"},
                                             {24, u8"2650"}})});
    const CharResult r = GetCharFromModel("101", models);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Тип кузова:", "Седан"},
        {"Объем двигателя, см3:", "1781"},
        {"Количество цилиндров:", "4"},
        {"Мощность двигателя, кВт:", "110"},
        {"Мощность двигателя, л.с.:", "150"},
        {"Тип двигателя:", "Бензин"},
        {"Привод:", "Передний"},
        {"Снаряженная масса, кг:", "1320"},
        {"Максимальная разрешенная масса, кг:", "1890"},
        {"Масло моторное:", "5W-30"},
        {"Масло для МКПП:", "75W-90"},
        {"Масло для АКПП:", "ATF"},
        {"Хладагент:", "R134a"},
        {"Длина, мм:", "4548"},
        {"Ширина, мм:", "1766"},
        {"Высота, мм:", "1428"},
        {"Колесная база, мм:", "2650"},
    };
    EXPECT_EQ(rowsOf(r), expected);
    // rowCount equals the number of rows only when rows exist; the tests below show an empty
    // result still reporting 1 or 30.
    EXPECT_EQ(r.rowCount, 17);
    EXPECT_EQ(shown(r.comment), "Комментарий");
}

TEST(GetCharFromModel, ZeroOrEmptyCellsLeaveTheirRowsOutAndTheRestMoveUp) {
    // Kerb mass "0" and an empty engine oil drop out; power "0" is shown (only masses and
    // dimensions treat "0" as absent).
    const Table models = tableOf({modelLine(
        u8"1", u8"7", u8"M",
        {{3, u8"0"}, {11, u8"0"}, {12, u8"2100"}, {14, u8"Dexron"}, {21, u8"0"}, {24, u8"3000"}})});
    // Kerb mass (11) and length (21) hold "0" and drop out. Engine oil (13) is never filled. Four
    // rows remain and close up in caption order, and rowCount follows them.
    const CharResult r = GetCharFromModel("7", models);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Мощность двигателя, кВт:", "0"},
        {"Максимальная разрешенная масса, кг:", "2100"},
        {"Масло для МКПП:", "Dexron"},
        {"Колесная база, мм:", "3000"},
    };
    EXPECT_EQ(rowsOf(r), expected);
    EXPECT_EQ(r.rowCount, 4);
    EXPECT_FALSE(r.comment) << "an empty comment leaves the memo as the caller cleared it";
}

TEST(GetCharFromModel, CodedCellsAreShownThroughTheirTables) {
    struct Case {
        int column;
        const char8_t* code;
        const char* shown;
    };
    // Each case puts one code into column 7 (body), 8 (engine) or 9 (drive). Lookalike Latin and
    // Cyrillic letters such as C/С and X/Х give the same body, while B and Б are separate codes.
    // An unknown code, or a lower-case Latin letter, is still shown, exactly as stored.
    const Case cases[] = {
        {7, u8"C", "Седан"},     // Latin
        {7, u8"С", "Седан"},     // Cyrillic
        {7, u8"c", "c"},         // lower-case Latin: not a code
        {7, u8"B", "Автобус"},   // Latin
        {7, u8"Б", "Бортовой"},  // Cyrillic
        {7, u8"Bl", "Грузовой бортовой"},
        {7, u8"См", "Самосвал"},
        {7, u8"Ст", "Седельный тягач"},
        {7, u8"Х", "Хетчбек"},
        {7, u8"X", "Хетчбек"},
        {7, u8"Cp", "Купе"},
        {7, u8"Ma", "Микроавтобус"},
        {7, u8"Zz", "Zz"},
        {8, u8"Д", "Дизель"},
        {8, u8"д", "Дизель"},  // upper-cased before the comparison
        {8, u8"б", "Бензин"},
        {8, u8"Г", "Г"},  // gas: outside the table, shown as stored
        {8, u8"g", "g"},  // shown as stored, not upper-cased
        {9, u8"r", "Задний"},
        {9, u8"з", "Задний"},
        {9, u8"v", "Передний"},
        {9, u8"П", "Передний"},
        {9, u8"4", "Полный"},
        {9, u8"4x4", "4x4"},
        {9, u8"p", "p"},
    };
    // Every case builds its own one-line table, so a code never carries over into the next case,
    // and the trace names the column and code of a failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("column ") + std::to_string(c.column) + " code " +
                     reinterpret_cast<const char*>(c.code));
        const Table models = tableOf({modelLine(u8"1", u8"9", u8"M", {{c.column, c.code}})});
        const CharResult r = GetCharFromModel("9", models);
        // ASSERT and not EXPECT, because rows[0] below would be out of range if no row came out.
        ASSERT_EQ(r.rows.size(), 1u);
        EXPECT_EQ(toUtf8(r.rows[0].value), c.shown);
    }
}

TEST(GetCharFromModel, KzValueAndAnalogueOnScreenAndExtract) {
    struct Case {
        const char* name;
        const char8_t* kz;
        const char8_t* analog;
        const char* lKZValue;
        const char* lKZAnalog;
        const char* hint;
        const char* lrKZ;
        const char* QRLabel13;
        const char* lrKZA;
        const char* QRLabel18;
    };
    // Column 19 holds the analogue and 20 the Kz. A Kz of "0" or empty suppresses every label even
    // when an analogue is present. A real Kz with an empty analogue still writes both prefixes,
    // with an empty hint and lrKZA. The screen label joins the prefix, two tabs and the value; the
    // extract keeps the prefixes (QRLabel13, QRLabel18) apart from the values (lrKZ, lrKZA).
    const Case cases[] = {
        {.name = "value and analogue",
         .kz = u8"1.15",
         .analog = u8"Audi A6 2.4 (C5) 1997-2004",
         .lKZValue = "Значение Кз: \t\t1.15",
         .lKZAnalog = "Аналог: Audi A6 2.4 (C5) 1997-2004",
         .hint = "Audi A6 2.4 (C5) 1997-2004",
         .lrKZ = "1.15",
         .QRLabel13 = "Значение Кз: ",
         .lrKZA = "Audi A6 2.4 (C5) 1997-2004",
         .QRLabel18 = "Аналог: "},
        {.name = "value without analogue",
         .kz = u8"0.9",
         .analog = u8"",
         .lKZValue = "Значение Кз: \t\t0.9",
         .lKZAnalog = "Аналог: ",
         .hint = "",
         .lrKZ = "0.9",
         .QRLabel13 = "Значение Кз: ",
         .lrKZA = "",
         .QRLabel18 = "Аналог: "},
        {.name = "zero: nothing on screen or extract",
         .kz = u8"0",
         .analog = u8"VW Passat",
         .lKZValue = "<unset>",
         .lKZAnalog = "<unset>",
         .hint = "",
         .lrKZ = "",
         .QRLabel13 = "",
         .lrKZA = "",
         .QRLabel18 = ""},
        {.name = "empty: nothing on screen or extract",
         .kz = u8"",
         .analog = u8"VW Passat",
         .lKZValue = "<unset>",
         .lKZAnalog = "<unset>",
         .hint = "",
         .lrKZ = "",
         .QRLabel13 = "",
         .lrKZA = "",
         .QRLabel18 = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table models =
            tableOf({modelLine(u8"1", u8"5", u8"M", {{19, c.analog}, {20, c.kz}})});
        const CharResult r = GetCharFromModel("5", models);
        EXPECT_EQ(shown(r.lKZValue), c.lKZValue);
        EXPECT_EQ(shown(r.lKZAnalog), c.lKZAnalog);
        EXPECT_EQ(shown(r.lKZAnalogHint), c.hint);
        EXPECT_EQ(shown(r.lrKZ), c.lrKZ);
        EXPECT_EQ(shown(r.QRLabel13), c.QRLabel13);
        EXPECT_EQ(shown(r.lrKZA), c.lrKZA);
        EXPECT_EQ(shown(r.QRLabel18), c.QRLabel18);
    }
}

// The whole table is scanned. With id 5 on the first and third lines, the later displacement 1800
// wins over 1600, and the id 6 line between them is ignored.
TEST(GetCharFromModel, TheLastRowOfADuplicatedIdIsUsed) {
    const Table models = tableOf({modelLine(u8"1", u8"5", u8"first", {{5, u8"1600"}}),
                                  modelLine(u8"1", u8"6", u8"other", {{5, u8"2000"}}),
                                  modelLine(u8"1", u8"5", u8"last", {{5, u8"1800"}})});
    const CharResult r = GetCharFromModel("5", models);
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].value, "1800");
}

// The table line also has an empty id, yet nothing is read from it. The result only sets rowCount
// to 30 with no rows, and the line's displacement and Kz appear nowhere.
TEST(GetCharFromModel, AnEmptyIdWritesOnlyTheEmptiedGrid) {
    const Table models =
        tableOf({modelLine(u8"1", u8"", u8"no id", {{5, u8"1600"}, {20, u8"1.1"}})});
    const CharResult r = GetCharFromModel("", models);
    EXPECT_EQ(r.rowCount, 30);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_FALSE(r.comment || r.lKZValue || r.lKZAnalog || r.lKZAnalogHint || r.lrKZ ||
                 r.QRLabel13 || r.lrKZA || r.QRLabel18);
}

TEST(GetCharFromModel, AnUnknownIdShowsNoOtherModelsFigures) {
    const Table models =
        tableOf({modelLine(u8"1", u8"5", u8"M", {{5, u8"1600"}, {17, u8"note"}, {20, u8"1.1"}})});
    // Runs once against a table without id 404 and once against a default Table. The null pointer
    // only selects the second branch and is never dereferenced.
    for (const Table* table : {&models, static_cast<const Table*>(nullptr)}) {
        SCOPED_TRACE(table ? "id not in the table" : "empty table");
        const CharResult r = GetCharFromModel("404", table ? *table : Table());
        EXPECT_TRUE(r.rows.empty());
        EXPECT_EQ(r.rowCount, 1) << "the grid keeps one blank row";
        EXPECT_FALSE(r.comment);
        EXPECT_FALSE(r.lKZValue);
        EXPECT_FALSE(r.lKZAnalog);
        // The extract must not keep the previous model's Kz either.
        EXPECT_EQ(shown(r.lrKZ), "");
        EXPECT_EQ(shown(r.QRLabel13), "");
        EXPECT_EQ(shown(r.lrKZA), "");
        EXPECT_EQ(shown(r.QRLabel18), "");
    }
}

// A model line with no characteristic cells reports one blank row, the same as an unknown id, and
// not the 30 of an empty id.
TEST(GetCharFromModel, AModelWithoutCharacteristicsShowsOneBlankRow) {
    const Table models = tableOf({modelLine(u8"1", u8"5", u8"bare")});
    const CharResult r = GetCharFromModel("5", models);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(r.rowCount, 1);
}

TEST(GCharColumnWidths, SplitsTheWidthBetweenCaptionAndValue) {
    struct Case {
        int width, caption, value;
    };
    // In every case caption plus value equals width minus 5. At width 100 the caption takes all
    // 100 and value becomes -5, which the test expects as it is.
    for (const Case& c :
         {Case{293, 196, 92}, Case{294, 197, 92}, Case{500, 300, 195}, Case{100, 100, -5}}) {
        SCOPED_TRACE(c.width);
        const CharColumnWidths w = gCharColumnWidths(c.width);
        EXPECT_EQ(w.caption, c.caption);
        EXPECT_EQ(w.value, c.value);
    }
}

// What the characteristics grid can show for a whole table: every caption, and each value once,
// as shown, without the cells that leave their row out and without the comment or the Kz.
TEST(CharTextsOf, EveryCaptionAndEachShownValueOnce) {
    // Both models have displacement 1781 and body Седан, from Latin C on one and Cyrillic С on the
    // other, so each of these values appears once. Kerb mass "0" (11), the comment (17), the
    // analogue (19) and the Kz (20) add nothing.
    const Table models = tableOf(
        {modelLine(u8"1", u8"101", u8"A4",
                   {{5, u8"1781"},
                    {7, u8"C"},
                    {9, u8"4"},
                    {11, u8"0"},
                    {13, u8"5W-30"},
                    {17, u8"Комментарий"},
                    {19, u8"A6"},
                    {20, u8"1.1"}}),
         modelLine(u8"1", u8"102", u8"A6",
                   {{5, u8"1781"}, {7, u8"С"}, {8, u8"д"}, {12, u8"2000"}, {16, u8"R134a"}})});
    const CharTexts t = charTextsOf(models);
    std::vector<std::string> captions, values;
    for (const auto& c : t.captions) captions.push_back(toUtf8(c));
    for (const auto& v : t.values) values.push_back(toUtf8(v));
    // There are always the 17 captions of the full grid, whichever cells are filled; index 8 is
    // the ninth caption in grid order.
    EXPECT_EQ(captions.size(), 17u);
    EXPECT_EQ(captions.front(), "Тип кузова:");
    EXPECT_EQ(captions[8], "Максимальная разрешенная масса, кг:");
    EXPECT_EQ(captions.back(), "Колесная база, мм:");
    // Values keep first-seen order, model by model and caption by caption: Седан, 1781, Полный and
    // 5W-30 from 101, then only Дизель, 2000 and R134a are new from 102.
    EXPECT_EQ(values, (std::vector<std::string>{"Седан", "1781", "Полный", "5W-30", "Дизель",
                                                "2000", "R134a"}));
}

TEST(VehicleCodes, FilterTextsAcceptExactlyTheirCodes) {
    struct Case {
        const char8_t* text;
        const char8_t* code;
        bool accepted;
    };
    // Each filter text accepts only its own codes, compared exactly and case-sensitively. Седан
    // takes C and С but not c, Автобус takes B, Бортовой takes Б, and Купе takes Cp but not CP. A
    // near text such as Седанн, or the text itself used as a code, is rejected.
    const Case cases[] = {
        {u8"Седан", u8"C", true},     {u8"Седан", u8"С", true},      {u8"Седан", u8"c", false},
        {u8"Хетчбек", u8"Х", true},   {u8"Хетчбек", u8"X", true},    {u8"Бортовой", u8"Б", true},
        {u8"Бортовой", u8"B", false}, {u8"Автобус", u8"B", true},    {u8"Автобус", u8"Б", false},
        {u8"Самосвал", u8"См", true}, {u8"Купе", u8"Cp", true},      {u8"Купе", u8"CP", false},
        {u8"Седанн", u8"C", false},   {u8"Седан", u8"Седан", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(cp(c.text)) + " / " + toUtf8(cp(c.code)));
        EXPECT_EQ(BodyTypeAccepts(cp(c.text), cp(c.code)), c.accepted);
    }
    EXPECT_TRUE(EngineTypeAccepts(cp(u8"Бензин"), cp(u8"Б")));
    // Unlike the grid, which upper-cases engine codes before showing them, the filter rejects
    // lower-case б, and an empty code matches no text.
    EXPECT_FALSE(EngineTypeAccepts(cp(u8"Бензин"), cp(u8"б")));
    EXPECT_FALSE(EngineTypeAccepts(cp(u8"Бензин"), ""));
    EXPECT_TRUE(EngineTypeAccepts(cp(u8"Дизель"), cp(u8"Д")));
    EXPECT_FALSE(EngineTypeAccepts(cp(u8"Газ"), cp(u8"Д")));
}

}  // namespace
}  // namespace cenoskop
