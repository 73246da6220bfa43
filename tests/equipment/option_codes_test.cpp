/*
 * Tests the option-code tables and the text helpers that use them. MapLookalikeLetters swaps
 * Cyrillic capitals for lookalike Latin characters. LookupOptionCode trims a code, filters ignored
 * texts and finds its description. StripParentheses removes remarks in brackets, and
 * RepairOptionText applies the replacement pairs in order. ExpandOptionCodes repairs a text and
 * looks up each comma-separated code. Table entries are checked by their 1-based number, so
 * inserting or reordering entries breaks these tests even when the content is unchanged.
 */
#include "equipment/option_codes.h"

#include <gtest/gtest.h>

#include "equipment/text.h"

namespace cenoskop {
namespace {

using testing::shown;
using testing::utf8;

// The numbered checks below only sample each table, so these sizes catch lost or doubled entries.
TEST(OptionTables, HaveTheirSizes) {
    EXPECT_EQ(LookalikeLetters().size(), 14U);
    EXPECT_EQ(IgnoredOptionCodes().size(), 44U);
    EXPECT_EQ(OptionDictionary().size(), 176U);
    EXPECT_EQ(OptionReplacements().size(), 209U);
}

struct PairCase {
    const char* table;
    int number;  // counted from 1, as the entries are numbered
    const char8_t* first;
    const char8_t* second;
};

// Any name other than the two listed selects the replacement table.
const std::vector<OptionPair>& tableNamed(std::string_view name) {
    if (name == "letters") return LookalikeLetters();
    if (name == "dictionary") return OptionDictionary();
    return OptionReplacements();
}

TEST(OptionTables, KeepTheirTrickyEntries) {
    // These entries keep odd spacing, single Latin letters among Cyrillic ones and duplicate keys:
    // CBC, DBC and SMC appear twice, and entries 70 and 76 end with a space. Pair 209 turns
    // "AW`15" into "VSC", so ExpandOptionCodes gives VSC for that text, while LookupOptionCode
    // alone finds dictionary entry 162.
    const PairCase cases[] = {
        {"letters", 1, u8"А", u8"A"},
        {"letters", 4, u8"Ё", u8"E"},
        {"letters", 5, u8"З", u8"3"},
        {"letters", 13, u8"У", u8"Y"},
        {"letters", 14, u8"Х", u8"X"},
        {"dictionary", 1, u8"100", u8"Сидения с развитой боковой (поясничной) поддержкой"},
        {"dictionary", 13, u8"320",
         u8"Отделка руля и рукоятки переключения скоростей из кожи (дерева) "},
        {"dictionary", 25, u8"673", u8"Рoзетка на 12 V"},
        {"dictionary", 32, u8"878", u8"Специальные колпаки  на колесах"},
        {"dictionary", 33, u8"927", u8"Пластиковые \"молдинги\""},
        {"dictionary", 36, u8"008", u8"Дистанционное управление откр\\закр. дверей"},
        {"dictionary", 44, u8"072", u8"Разводка для  авторадио"},
        {"dictionary", 70, u8"CBC ", u8"Система контроля над торможением на поворотах"},
        {"dictionary", 76, u8"DBC ", u8"Система контроля над торможением"},
        {"dictionary", 96, u8"intelligent key",
         u8"Ключ карта (запуска двигателя, закрытия дверей и д.р.)"},
        {"dictionary", 118, u8"SMC", u8"Регулируемый клиренс"},
        {"dictionary", 137, u8"CBC", u8"Система контроля над торможением на поворотах"},
        {"dictionary", 143, u8"DBC", u8"Система контроля над торможением"},
        {"dictionary", 146, u8"SMC", u8"Регулируемый клиренс"},
        {"dictionary", 150, u8"ГБО", u8"Газобалонное оборудование"},
        {"dictionary", 162, u8"AW`15", u8"Легкосплавные диски 15\""},
        {"dictionary", 176, u8"ТСУ", u8"Тягово-сцепное устройство (фаркоп)"},
        {"replacements", 1, u8"AW`195", u8"AW, 195"},
        {"replacements", 4, u8"AW 17\"", u8"AW`17"},
        {"replacements", 53, u8"2008 г.в. акция2 AB", u8""},
        {"replacements", 75, u8"2010 г.в. РоссияPS", u8"PS"},
        {"replacements", 91, u8"2010 г.в.AB", u8"AB"},
        {"replacements", 92, u8"2010 г.в.ABS", u8"ABS"},
        {"replacements", 157, u8"HS EPS", u8"HS, EPS"},
        {"replacements", 158, u8"HS EPS", u8"HS, EPS"},
        {"replacements", 161, u8"HW CL ", u8"HW, CL "},
        {"replacements", 172, u8"RW 082", u8"RW, 082 "},
        {"replacements", 176, u8"RW TON", u8"RW, TON "},
        {"replacements", 184, u8"ГБО BRC", u8"ГБО, BRC"},
        {"replacements", 185, u8"211030", u8"211, 030"},
        {"replacements", 189, u8"211030", u8"211, 030"},
        {"replacements", 206, u8",TCS", u8", TRC"},
        {"replacements", 207, u8" TCS", u8" TRC"},
        {"replacements", 209, u8"AW`15", u8"VSC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.number));
        // at throws std::out_of_range when the table is shorter than the number, and gtest reports
        // that as a failure of this test.
        const auto& entry = tableNamed(c.table).at(c.number - 1);
        EXPECT_EQ(shown(entry.first), utf8(c.first));
        EXPECT_EQ(shown(entry.second), utf8(c.second));
    }
}

TEST(OptionTables, ListTheIgnoredTextsInOrder) {
    const auto& ignored = IgnoredOptionCodes();
    const struct {
        int number;
        const char8_t* text;
    } cases[] = {// Entry 2 is written in Cyrillic letters, entry 10 in Latin ones.
                 {1, u8"склад"},          {2, u8"5 АТ"},           {5, u8"2009 г.в.2009 г.в."},
                 {10, u8"5 AT"},          {11, u8"5 мест"},        {26, u8"Bose"},
                 {37, u8"-LexusPremium"}, {38, u8"Mark Levinson"}, {43, u8"акция"},
                 {44, u8"Люкс"}};
    // The ignored texts are checked by position, so their order is part of what is tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(shown(ignored.at(c.number - 1)), utf8(c.text));
    }
}

TEST(MapLookalikeLetters, MapsOnlyTheListedCapitals) {
    const struct {
        const char8_t* in;
        const char8_t* out;
    } cases[] = {
        {u8"АВЕЁЗКМНОРСТУХ", u8"ABEE3KMHOPCTYX"},
        {u8"авеёзкмнорстух", u8"авеёзкмнорстух"},  // lower case stays
        {u8"ЗИЛ-130", u8"3ИЛ-130"},
        {u8"ЖБ abc", u8"ЖБ abc"},
        {u8"", u8""},
    };
    // Only the listed capitals change; lower-case letters, other Cyrillic letters, digits and
    // punctuation pass through.
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.in));
        const std::string mapped = MapLookalikeLetters(cp(c.in));
        EXPECT_EQ(shown(mapped), utf8(c.out));
        // Each letter is replaced by exactly one character, so the converted string keeps its
        // length.
        EXPECT_EQ(mapped.size(), cp(c.in).size());
    }
}

TEST(LookupOptionCode, ClassifiesCodes) {
    const struct {
        const char* name;
        const char8_t* code;
        const char8_t* description;
        bool unrecognised;
    } cases[] = {
        {"known", u8"ABS", u8"ABS", false},
        {"Latin lower case", u8"abs", u8"ABS", false},
        {"mixed case", u8"Esp", u8"Программа электронной стабилизации движения", false},
        {"Cyrillic capitals", u8"АВS", u8"ABS", false},
        {"Cyrillic lower case a", u8"аbs", u8"аbs", true},
        {"trimmed", u8" \t ESP \r", u8"Программа электронной стабилизации движения", false},
        {"capital O mapped", u8"Оборудование", u8"Oборудование", true},
        {"unknown heading", u8"Дополнительное оборудование, устанавливаемое на ВАЗ",
         u8"Дополнительное оборудование, устанавливаемое на BA3", true},
        {"empty", u8"", u8"", true},
        {"blank", u8"  \t", u8"", true},
        {"ignored", u8"склад", u8"", false},
        {"ignored upper-cased", u8"СКЛАД", u8"", false},
        {"ignored Cyrillic 5 АТ", u8"5 АТ", u8"", false},
        {"ignored Cyrillic lower case", u8"5 ат", u8"", false},
        {"ignored Latin 5 AT", u8"5 at", u8"", false},
        {"ignored model year", u8"2010 Г.В.", u8"", false},
        {"ignored before mapping", u8"Люкс", u8"", false},
        {"duplicate SMC", u8"SMC", u8"Регулируемый клиренс", false},
        {"CBC below its spaced twin", u8"CBC", u8"Система контроля над торможением на поворотах",
         false},
        {"DBC below its spaced twin", u8"dbc", u8"Система контроля над торможением", false},
        {"Cyrillic code", u8"ГБО", u8"Газобалонное оборудование", false},
        {"Cyrillic code typed with Latin O", u8"ГБO", u8"Газобалонное оборудование", false},
        {"Cyrillic code typed in Latin", u8"TCY", u8"Тягово-сцепное устройство (фаркоп)", false},
        {"Cyrillic code in lower case", u8"тсу", u8"тсу", true},
        {"Cyrillic word", u8"метал", u8"Окраска эмалью \"металлик\"", false},
        {"Cyrillic word upper-cased", u8"МЕТАЛ", u8"METAЛ", true},
        {"grave accent", u8"aw`15", u8"Легкосплавные диски 15\"", false},
        {"code with a space", u8"Intelligent Key",
         u8"Ключ карта (запуска двигателя, закрытия дверей и д.р.)", false},
        {"Latin o in description", u8"673", u8"Рoзетка на 12 V", false},
        {"backslash in description", u8"008", u8"Дистанционное управление откр\\закр. дверей",
         false},
        {"digits with a space", u8"1 ab", u8"1 подушка безопасности", false},
    };
    // Ignored texts are matched before the lookalike mapping and without regard to case in both
    // alphabets; they return an empty description and are not unrecognised. Known codes match
    // after trimming, Latin case folding and mapping on both sides, so "TCY" and "ГБO" find
    // Cyrillic keys. Cyrillic lower case is not folded, so "аbs" and "тсу" fail. An unrecognised
    // code returns its trimmed, mapped text, and empty or blank input is unrecognised with an
    // empty description.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OptionLookup found = LookupOptionCode(cp(c.code));
        EXPECT_EQ(shown(found.description), utf8(c.description));
        EXPECT_EQ(found.unrecognised, c.unrecognised);
    }
}

TEST(StripParentheses, DropsRemarksAndLeavesSeparators) {
    const struct {
        const char8_t* in;
        const char8_t* out;
    } cases[] = {
        {u8"ABS (антиблокировочная), ESP", u8"ABS , ESP"},
        {u8"Кондиционер (климат) ABS", u8"Кондиционер ,  ABS"},
        {u8"AB (x)C", u8"AB C"},  // one character after ")": no separator
        {u8"A) x (y", u8"A, y"},  // below depth 0 nothing is copied
        {u8"A) B", u8"A, "},      // the separator is added, then nothing is copied
        {u8"X),Y", u8"X"},        // a comma after ")": no separator
        {u8"(x)", u8""},
        {u8"A (B (C) D) E", u8"A , ,  E"},  // every ")" leaves a separator
        {u8"ABS, ESP", u8"ABS, ESP"},
        {u8"", u8""},
    };
    // Text is copied only while the bracket depth is 0. Whether a ")" adds ", " depends on what
    // follows it, as the cases show.
    for (const auto& c : cases) {
        SCOPED_TRACE(utf8(c.in));
        EXPECT_EQ(shown(StripParentheses(cp(c.in))), utf8(c.out));
    }
}

TEST(RepairOptionText, ReplacesInOrderWithATrailingSpace) {
    const struct {
        const char* name;
        const char8_t* in;
        const char8_t* out;
    } cases[] = {
        {"split codes", u8"041 AC", u8"041, AC "},
        {"rename", u8"4WD", u8"AWD "},
        {"typing error", u8"xenon", u8"XEN "},
        {"case ignored", u8"Xenon", u8"XEN "},
        {"Cyrillic pattern, case ignored", u8"2010 Г.В.ps", u8"PS "},
        {"empty replacement leaves a space", u8"2008 г.в. акция2 AB", u8" "},
        {"replacement ending with a space", u8"RW 082", u8"RW, 082  "},
        {"pattern ending with a space", u8"HW CL , AB", u8"HW, CL  , AB"},
        {"pattern without its space", u8"HW CL", u8"HW CL"},
        {"no overlaps, no second search", u8"1111", u8"211 1"},
        {"every occurrence", u8"111111", u8"211 211 "},
        {"later pairs see the insertion", u8"2009 г.в.029", u8"028  "},
        {"repeated pair changes nothing more", u8"211030", u8"211, 030 "},
        {"last pair", u8"AW`15", u8"VSC "},
        {"nothing to repair", u8"ABS, ESP", u8"ABS, ESP"},
    };
    // Pairs are applied in table order, ignoring case in both alphabets, to every non-overlapping
    // occurrence. A later pair sees what an earlier one inserted. Each replacement is followed by
    // a space, as "HW CL , AB" and "111111" show, while a text that no pattern matches comes back
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(RepairOptionText(cp(c.in))), utf8(c.out));
    }
}

struct ExpandCase {
    const char* name;
    const char8_t* in;
    // Mode 0 puts "\n\r" before each entry and lists unrecognised codes; mode 1 puts "\n" before
    // each entry and drops unrecognised ones.
    int mode;
    const char8_t* codes;
    const char8_t* descriptions;
};

TEST(ExpandOptionCodes, ListsCodesAndDescriptions) {
    // The codes list shows each token after repair, minus one space after its comma, while
    // descriptions hold the dictionary text or the lookup's own text for an unrecognised code.
    // Ignored, blank and empty tokens add nothing, so a text holding only these gives two empty
    // strings. A leading "; " is removed, but " ; ABS" stays one unrecognised token.
    const ExpandCase cases[] = {
        {"empty", u8"", 0, u8"", u8""},
        {"empty mode 1", u8"", 1, u8"", u8""},
        {"only ignored", u8"склад, акция", 0, u8"", u8""},
        {"only ignored mode 1", u8"склад, акция", 1, u8"", u8""},
        {"two codes", u8"ABS, ESP", 0, u8"\n\rABS\n\rESP",
         u8"\n\rABS\n\rПрограмма электронной стабилизации движения"},
        {"two codes mode 1", u8"ABS, ESP", 1, u8"\nABS\nESP",
         u8"\nABS\nПрограмма электронной стабилизации движения"},
        {"unrecognised listed", u8"ABS, нечто", 0, u8"\n\rABS\n\rнечто", u8"\n\rABS\n\rнечто"},
        {"unrecognised dropped", u8"ABS, нечто", 1, u8"\nABS", u8"\nABS"},
        {"xenon", u8"xenon", 0, u8"\n\rXEN ", u8"\n\rГалогенные фары"},
        {"4WD", u8"4WD", 1, u8"\nAWD ", u8"\nПолный привод"},
        {"split by a repair", u8"041 AC", 0, u8"\n\r041\n\rAC ",
         u8"\n\rЭлектрический привод и обогрев внешних зеркал заднего вида\n\rКондиционер"},
        {"semicolon removed", u8"; ABS", 0, u8"\n\rABS", u8"\n\rABS"},
        {"semicolon after a space kept", u8" ; ABS", 0, u8"\n\r ; ABS", u8"\n\r; ABS"},
        {"semicolon after a space mode 1", u8" ; ABS", 1, u8"", u8""},
        {"Latin lower case", u8"abs", 1, u8"\nabs", u8"\nABS"},
        {"Cyrillic capitals", u8"АВS", 1, u8"\nАВS", u8"\nABS"},
        {"Cyrillic lower case", u8"аbs", 1, u8"", u8""},
        {"ignored model year", u8"2010 г.в.", 0, u8"", u8""},
        {"blank after a repair", u8"2008 г.в. акция2 AB", 0, u8"", u8""},
        {"later pair repairs again", u8"2009 г.в.029", 0, u8"\n\r028  ",
         u8"\n\rЭлектроподъемники передних стекол"},
        {"replacement ending with a space", u8"RW 082", 1, u8"\nRW\n082  ",
         u8"\nЗаднее стекло обогреваемое с очистителем\nРадиоподготовка"},
        {"pattern ending with a space", u8"HW CL , AB", 1, u8"\nHW\nCL  \nAB",
         u8"\nОмыватель передних фар\nЦентральный замок\nВоздушная подушка безопасности"},
        {"AW`15 becomes VSC", u8"AW`15", 1, u8"\nVSC ", u8"\nСистема курсовой устойчивости"},
        {"longer pattern repaired before its prefix", u8"inteligentkey SR", 0,
         u8"\n\rintelligent key\n\rSR ",
         u8"\n\rКлюч карта (запуска двигателя, закрытия дверей и д.р.)\n\rЛюк"},
        {"spaces kept in the codes", u8"ABS,  ESP", 0, u8"\n\rABS\n\r ESP",
         u8"\n\rABS\n\rПрограмма электронной стабилизации движения"},
        {"empty token skipped", u8"ABS, , ESP", 1, u8"\nABS\nESP",
         u8"\nABS\nПрограмма электронной стабилизации движения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "later pair repairs again" and "longer pattern" cases depend on the order of the
        // pairs in OptionReplacements.
        const ExpandedOptions out = ExpandOptionCodes(cp(c.in), c.mode);
        EXPECT_EQ(shown(out.codes), utf8(c.codes));
        EXPECT_EQ(shown(out.descriptions), utf8(c.descriptions));
    }
}

// The example text says "2010 г.в.ABS" is repaired to "ABS ", but pair 91 ("2010 г.в.AB")
// comes before pair 92 and takes the text first: it becomes "AB S", an unrecognised code.
TEST(ExpandOptionCodes, ModelYearBeforeABSMeetsTheShorterPatternFirst) {
    EXPECT_EQ(shown(RepairOptionText(cp(u8"2010 г.в.ABS"))), "AB S");
    const ExpandedOptions mode0 = ExpandOptionCodes(cp(u8"2010 г.в.ABS"), 0);
    EXPECT_EQ(mode0.codes, "\n\rAB S");
    EXPECT_EQ(mode0.descriptions, "\n\rAB S");
    // Mode 1 drops the unrecognised "AB S", so both lists come out empty.
    const ExpandedOptions mode1 = ExpandOptionCodes(cp(u8"2010 г.в.ABS"), 1);
    EXPECT_EQ(mode1.codes, "");
    EXPECT_EQ(mode1.descriptions, "");
    // With the year of 2009 there is no shorter pair, and the code is found.
    EXPECT_EQ(ExpandOptionCodes(cp(u8"2009 г.в.ABS"), 1).descriptions, "\nABS");
}

}  // namespace
}  // namespace cenoskop
