/*
 * Tests how the two extract reports are built from the fixture's form state. Page 0 gives the
 * used-vehicle report named QR and page 1 the new-vehicle report QRNC, and each is checked through
 * the named texts of its bands. The fixture's boxes record every question and information box, and
 * boxes.answer decides whether the options join the characteristics. Refusals return no report.
 * The form-free builders UsedExtractReport and NewExtractReport are compared text for text with
 * what the form prints.
 */
#include "report/report_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "data/cp1251.h"
#include "equipment/option_codes.h"
#include "extract_fixture.h"

namespace cenoskop {
namespace {

using Lines = std::vector<std::string>;

// Joins gtest's Test with ExtractFixture, whose print, setModel, setNew, used, rep, store and
// boxes the tests below call directly.
class BPrintClickTest : public ::testing::Test, public report_testing::ExtractFixture {};

// The report must hold a text of this name; its lines come back whole.
Lines linesOf(const Report& r, const char* name) {
    return r.text(name)->lines;
}
// A text's first line is its caption; at() throws on a text with no lines, and gtest reports that
// as a failure of the calling test.
std::string captionOf(const Report& r, const char* name) {
    return r.text(name)->lines.at(0);
}

// The names column QRC starts with an empty line and the heading and then names one characteristic
// per line. kValues is the values column QRV, empty on those first two rows so that each value
// stands level with its name.
const Lines kCharacteristics = {"", cp(u8"   Технические характеристики ТС:"), cp(u8"Тип кузова:"),
                                cp(u8"Длина, мм:")};
const Lines kValues = {"", "", cp(u8"Седан"), "4586"};

TEST_F(BPrintClickTest, UsedVehicleCopiesTheSelectedYearAndTheCharacteristics) {
    // Answering no keeps the options out, so QRC equals kCharacteristics exactly, yet the question
    // is still asked once.
    boxes.answer = false;
    const auto report = print(0);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->name, "QR");
    EXPECT_EQ(captionOf(*report, "lrModel"), "Audi A4 2.0");
    EXPECT_EQ(captionOf(*report, "lrYear"), "2007");
    EXPECT_EQ(captionOf(*report, "lrPred"), "8500");
    EXPECT_EQ(captionOf(*report, "lrProd"), "7900");
    EXPECT_EQ(captionOf(*report, "lrProb"), "60");
    EXPECT_EQ(captionOf(*report, "lrAVG"), "15");
    EXPECT_EQ(linesOf(*report, "QRC"), kCharacteristics);
    EXPECT_EQ(linesOf(*report, "QRV"), kValues);
    EXPECT_EQ(report->text("QRSysData1")->date, (Date{2024, 5, 17}));
    EXPECT_EQ(boxes.questions, 1);
    EXPECT_EQ(boxes.questionText, cp(u8"Вы желаете включить в выписку опции модификации?"));
    EXPECT_EQ(boxes.questionCaption, cp(u8"Опции модификации"));
    EXPECT_TRUE(boxes.informed.empty());
}

TEST_F(BPrintClickTest, TheOptionsFollowTheCharacteristicsOnlyWhenTheAnswerIsYesAndThereAreAny) {
    const Lines heading = {"", cp(u8"   Опции модификации:")};
    const struct {
        const char* name;
        const char* modelId;
        bool answer;
        Lines options;  // after the characteristics
    } cases[] = {
        {"yes: two rows of one model in table order under one heading",
         "101",
         true,
         {"", cp(u8"   Опции модификации:"), "ABS",
          cp(u8"Программа электронной стабилизации движения"), cp(u8"Кондиционер")}},
        {"no", "101", false, {}},
        {"yes for a model without options", "999", true, {}},
        {"yes for options that are not equipment", "103", true, {}},
        {"yes: an unknown code stands as its own description",
         "104",
         true,
         {"", cp(u8"   Опции модификации:"), cp(u8"нечто")}},
    };
    // Each case appends its option lines after the characteristics, while QRV stays kValues:
    // options only ever stand in the names column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model id picks which option rows the extract looks up: 999 has none, 103 has none
        // that are equipment, and 104 has a code with no description.
        setModel(c.modelId);
        boxes.answer = c.answer;
        const auto report = print(0);
        ASSERT_TRUE(report);
        Lines expected = kCharacteristics;
        expected.insert(expected.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(linesOf(*report, "QRC"), expected);
        EXPECT_EQ(linesOf(*report, "QRV"), kValues);
    }
}

TEST_F(BPrintClickTest, KzAndReducedPriceLinesPrintWhatTheValuationLeft) {
    const struct {
        const char* name;
        UsedExtractCaptions captions;
    } cases[] = {
        {"no Kz, no reduced price", {"", "", "", "", "15", "", ""}},
        {"Kz with analog and reduced price",
         {"0.85", cp(u8"Значение Кз: "), "Neoplan N316", cp(u8"Аналог: "), "80", "96720",
          cp(u8"Приведенная Цн: ")}},
    };
    // Each of the seven captions left by the valuation in used.extract comes out on the report
    // unchanged, empty ones included.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        used.extract = c.captions;
        const auto report = print(0);
        ASSERT_TRUE(report);
        EXPECT_EQ(captionOf(*report, "lrKZ"), c.captions.lrKZ);
        EXPECT_EQ(captionOf(*report, "QRLabel13"), c.captions.QRLabel13);
        EXPECT_EQ(captionOf(*report, "lrKZA"), c.captions.lrKZA);
        EXPECT_EQ(captionOf(*report, "QRLabel18"), c.captions.QRLabel18);
        EXPECT_EQ(captionOf(*report, "lrCN"), c.captions.lrCN);
        EXPECT_EQ(captionOf(*report, "QRLabel15"), c.captions.QRLabel15);
        EXPECT_EQ(captionOf(*report, "lrAVG"), c.captions.lrAVG);
    }
}

TEST_F(BPrintClickTest, AUsedVehicleWithoutAPricedYearIsRefused) {
    // With no fixed rows and only row 0, the price table has no priced year, so the report is
    // refused with one information box and no options question. rep stays as it was, as the kept
    // lrYear shows.
    used.gCost.setFixedRows(0);
    used.gCost.setRowCount(1);
    used.gCost.setSelectionSilently(0);
    rep.lrYear = "kept";
    EXPECT_FALSE(print(0));
    ASSERT_EQ(boxes.informed.size(), 1u);
    EXPECT_EQ(boxes.informed[0].first, NoPricedYearText());
    EXPECT_EQ(boxes.informed[0].second, "");
    EXPECT_EQ(boxes.questions, 0);
    EXPECT_EQ(rep.lrYear, "kept");
}

TEST_F(BPrintClickTest, NewVehicleWithAbbreviations) {
    // QRMemo1 holds the heading, an empty line and the codes, and QRMemo2 two empty lines and the
    // descriptions, so each code stands level with its description.
    const auto report = print(1);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->name, "QRNC");
    EXPECT_EQ(captionOf(*report, "lrModelNC"), cp(u8"Audi A4 1.8"));
    EXPECT_EQ(captionOf(*report, "lrNCProd"), "31650 EUR");
    EXPECT_EQ(captionOf(*report, "L_SupplierInfo"), cp(u8"Ауди Центр"));
    // Only dictionary codes (mode 1); "нечто" is left out.
    EXPECT_EQ(linesOf(*report, "QRMemo1"), (Lines{cp(u8"Условные сокращения:"), "", "ABS", "ESP"}));
    EXPECT_EQ(linesOf(*report, "QRMemo2"),
              (Lines{"", "", "ABS", cp(u8"Программа электронной стабилизации движения")}));
    EXPECT_EQ(report->text("QRMemo1")->color, kReportBlack);
    EXPECT_EQ(report->text("QRMemo2")->color, kReportBlack);
    EXPECT_EQ(boxes.questions, 0);
    EXPECT_TRUE(boxes.informed.empty());
}

TEST_F(BPrintClickTest, TheSevenVehicleGroupsPrintTheirAbbreviationsWhite) {
    // Printing the Audi first fills the memos. Each group afterwards shows that only their colour
    // turns white, while their text is left as it was; model, price and supplier still follow the
    // new row.
    ASSERT_TRUE(print(1));  // the memos now hold the Audi's abbreviations
    const Lines kept = rep.QRMemo1.printedLines();
    ASSERT_EQ(kept.size(), 4u);
    // The names as the printed list gives them, not read back from the list under test.
    for (const char8_t* name :
         {u8"Автобусы", u8"Грузовые автомобили", u8"Кузова, фургоны", u8"Мотоциклы",
          u8"Прицепы и полуприцепы", u8"Сельхозтехника", u8"Спецтехника"}) {
        const std::string group = cp(name);
        SCOPED_TRACE(toUtf8(group));
        setNew(group, cp(u8"А092 городской, дв. Isuzu, ABS, AC"), cp(u8"Богдан А092"), "455000 грн",
               cp(u8"Автодом"));
        const auto report = print(1);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->text("QRMemo1")->color, kReportWhite);
        EXPECT_EQ(report->text("QRMemo2")->color, kReportWhite);
        EXPECT_EQ(linesOf(*report, "QRMemo1"), kept);  // texts not touched
        EXPECT_EQ(captionOf(*report, "lrModelNC"), cp(u8"Богдан А092"));
        EXPECT_EQ(captionOf(*report, "lrNCProd"), "455000 грн");
        EXPECT_EQ(captionOf(*report, "L_SupplierInfo"), cp(u8"Автодом"));
    }
    // The list has exactly the seven names looped over above, so the loop covers all of it.
    EXPECT_EQ(WhiteAbbreviationGroups().size(), 7u);
}

TEST_F(BPrintClickTest, OtherMakesPrintBlackAgainAndNamesMatchExactly) {
    // Names match only exactly: the singular, lowercase or a trailing space fall outside the white
    // groups, and memos set white beforehand go back to black.
    for (const char8_t* make : {u8"Автобус", u8"автобусы", u8"Автобусы ", u8"ГАЗ"}) {
        SCOPED_TRACE(toUtf8(cp(make)));
        rep.QRMemo1.color = kReportWhite;
        rep.QRMemo2.color = kReportWhite;
        // After the engine mark only ABS remains, so QRMemo1 has the heading, an empty line and
        // ABS.
        setNew(cp(make), cp(u8"Газель, дв. , ABS"), "M", "1 USD", "S");
        const auto report = print(1);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->text("QRMemo1")->color, kReportBlack);
        EXPECT_EQ(report->text("QRMemo2")->color, kReportBlack);
        EXPECT_EQ(linesOf(*report, "QRMemo1"), (Lines{cp(u8"Условные сокращения:"), "", "ABS"}));
    }
}

TEST_F(BPrintClickTest, WithoutAnyDictionaryCodeBothMemosAreEmptied) {
    ASSERT_TRUE(print(1));
    // Neither 'нечто' nor 'склад' is a dictionary code, so both memos end up empty instead of
    // keeping the Audi's lines from the print before.
    setNew("Audi", cp(u8"A4, седан, 4 дв. , нечто, склад"), "M", "1 EUR", "S");
    const auto report = print(1);
    ASSERT_TRUE(report);
    EXPECT_TRUE(linesOf(*report, "QRMemo1").empty());
    EXPECT_TRUE(linesOf(*report, "QRMemo2").empty());
}

TEST_F(BPrintClickTest, WithoutAPriceThereIsNoExtractButTheBlockAndSupplierAreRewritten) {
    rep.lrModelNC = "before";
    // An empty price refuses the extract with no box, and lrModelNC keeps its old value. Yet
    // L_SupplierInfo is emptied and QRMemo1 already holds AC, so the abbreviation block and the
    // supplier are written before the price is checked.
    setNew("Audi", cp(u8"A6, дв. , AC"), "Audi A6", "", "");
    EXPECT_FALSE(print(1));
    EXPECT_TRUE(boxes.informed.empty());
    EXPECT_EQ(boxes.questions, 0);
    EXPECT_EQ(rep.lrModelNC, "before");
    EXPECT_EQ(rep.L_SupplierInfo, "");
    EXPECT_EQ(rep.QRMemo1.printedLines(), (Lines{cp(u8"Условные сокращения:"), "", "AC"}));
}

// Every text of a report, band by band: its name, printed lines, colour and date.
using PrintedText = std::tuple<std::string, Lines, uint32_t, std::optional<Date>>;
// Flattens the report in band order, so two equal results print the same names, lines, colours and
// dates in the same order.
std::vector<PrintedText> printedTexts(const Report& r) {
    std::vector<PrintedText> texts;
    for (const ReportBand& band : r.bands) {
        for (const ReportText& t : band.texts) texts.emplace_back(t.name, t.lines, t.color, t.date);
    }
    return texts;
}

// The extracts made without a form (the command-line tool's) are what a form that has printed
// nothing before prints, on the date given; a form's memos kept from an earlier extract never
// reach them.
TEST_F(BPrintClickTest, ExtractsWithoutAFormAreWhatAFreshFormPrints) {
    const Date today{2024, 5, 17};
    // The source is built by hand to match the fixture's selected row, so the free extract and
    // print(0) must agree text for text and on the page.
    UsedExtractSource used;
    used.makeName = "Audi";
    used.modelName = "A4 2.0";
    used.modelId = "101";
    used.year = PriceRow{{"2007", "8500", "7900", "60", ""}};
    used.characteristics = {{cp(u8"Тип кузова:"), cp(u8"Седан")}, {cp(u8"Длина, мм:"), "4586"}};
    used.captions.lrAVG = "15";
    const auto formUsed = print(0);
    const auto freeUsed = UsedExtractReport(used, store, boxes.dialogs(), today);
    ASSERT_TRUE(formUsed && freeUsed);
    EXPECT_EQ(printedTexts(*freeUsed), printedTexts(*formUsed));
    EXPECT_EQ(freeUsed->page, formUsed->page);
    EXPECT_EQ(boxes.questions, 2);  // the options question asked of both

    const NewExtractSource audi{"Audi", cp(u8"A4 1.8, седан, 4 дв. , ABS, ESP, нечто"),
                                cp(u8"Audi A4 1.8"), "31650 EUR", cp(u8"Ауди Центр")};
    const auto formNew = print(1);
    const auto freeNew = NewExtractReport(audi, today);
    ASSERT_TRUE(formNew && freeNew);
    EXPECT_EQ(printedTexts(*freeNew), printedTexts(*formNew));
    EXPECT_EQ(freeNew->page, formNew->page);

    // A bus after the Audi: the form prints the Audi's abbreviations in white, the fresh
    // extract an empty block.
    const NewExtractSource bus{cp(u8"Автобусы"), cp(u8"А092 городской, дв. Isuzu, ABS, AC"),
                               cp(u8"Богдан А092"), "455000 грн", cp(u8"Автодом")};
    const auto freeBus = NewExtractReport(bus, today);
    ASSERT_TRUE(freeBus);
    EXPECT_TRUE(linesOf(*freeBus, "QRMemo1").empty());
    EXPECT_TRUE(linesOf(*freeBus, "QRMemo2").empty());
    // The colour still follows the group rule even with nothing to print.
    EXPECT_EQ(freeBus->text("QRMemo1")->color, kReportWhite);
    EXPECT_EQ(captionOf(*freeBus, "lrModelNC"), cp(u8"Богдан А092"));

    // Refusals as the form's: no year row, no price.
    used.year.reset();
    // With no year row, the free builder refuses through the same dialogs, adding one information
    // box.
    EXPECT_FALSE(UsedExtractReport(used, store, boxes.dialogs(), today));
    ASSERT_EQ(boxes.informed.size(), 1u);
    EXPECT_EQ(boxes.informed[0].first, NoPricedYearText());
    // A copy of the Audi source with only the price cleared, so the refusal comes from the price
    // alone.
    NewExtractSource unpriced = audi;
    unpriced.lPrice.clear();
    EXPECT_FALSE(NewExtractReport(unpriced, today));
}

TEST_F(BPrintClickTest, EachTabPrintsOnlyItsOwnExtract) {
    // Printing page 1 leaves lrModel empty and asks nothing. Printing page 0 afterwards keeps
    // lrModelNC, so each tab writes only its own fields.
    ASSERT_EQ(print(1)->name, "QRNC");
    EXPECT_TRUE(rep.lrModel.empty());
    EXPECT_EQ(boxes.questions, 0);
    ASSERT_EQ(print(0)->name, "QR");
    EXPECT_EQ(rep.lrModelNC, cp(u8"Audi A4 1.8"));
}

// abbreviationSource takes the text after the first 'дв. ' mark and drops one character after it,
// whatever it is, then any spaces that follow. For example, '4 дв. , ABS' loses the comma and
// space and gives 'ABS', but '4 дв. ABS, AC' loses the A and gives 'BS, AC'. Without the mark, or
// with the mark missing its space, the whole text comes back.
TEST(AbbreviationSource, TheEngineMarkAndTheCharacterAfterItAreSkipped) {
    const struct {
        const char* name;
        std::string description;
        std::string source;
    } cases[] = {
        {"comma after the mark", cp(u8"седан, 4 дв. , ABS, ESP"), "ABS, ESP"},
        {"dash after the mark", cp(u8"седан, 4 дв. - ABS, ESP"), "ABS, ESP"},
        {"two spaces after the mark", cp(u8"седан, 4 дв.  ABS"), "ABS"},
        {"a letter right after the mark is lost", cp(u8"4 дв. ABS, AC"), "BS, AC"},
        {"only the first mark counts", cp(u8"дв. , AC, дв. , PS"), cp(u8"AC, дв. , PS")},
        {"nothing after the mark", cp(u8"А092, дв. "), ""},
        {"one character after the mark", cp(u8"А092, дв. ,"), ""},
        {"no mark: the whole text", cp(u8"А092 городской, ABS"), cp(u8"А092 городской, ABS")},
        {"mark without its space", cp(u8"4 дв., ABS"), cp(u8"4 дв., ABS")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(abbreviationSource(c.description), c.source);
    }
}

}  // namespace
}  // namespace cenoskop
