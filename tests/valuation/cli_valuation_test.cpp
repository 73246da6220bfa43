// The models, chars and value commands of cenoskop-cli over a tiny issue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/cp1251.h"
#include "tools/cli_runner.h"
#include "valuation_fixtures.h"

namespace cenoskop {
namespace {

using nlohmann::json;
using testing::runCli;
using valuation_testing::costLine;
using valuation_testing::modelLine;
using valuation_testing::TempIssue;

// Each test gets a fresh TempIssue filled by the constructor. Table 0 gets two make lines, table 1
// the model lines and table 2 the cost lines keyed by model id.
class CliValuation : public ::testing::Test {
  protected:
    CliValuation() {
        issue.write(0, {cp(u8"1#Audi#"), cp(u8"40#ЛАЗ#")});
        // Model 402 is under make 41, which table 0 does not list. Its displacement "7,2" triggers
        // the conversion errors checked in Errors.
        issue.write(1, {
                           modelLine(u8"1", u8"101", u8"A4 1.8",
                                     {{5, u8"1781"},
                                      {7, u8"C"},
                                      {8, u8"Б"},
                                      {18, u8"AU1"},
                                      {19, u8"Audi 80"},
                                      {20, u8"1.1"},
                                      {10, u8"4"},
                                      {25, u8"2"}}),
                           modelLine(u8"1", u8"104", u8"TT 1.8",
                                     {{5, u8"1781"}, {7, u8"Cb"}, {8, u8"Б"}, {25, u8"2"}}),
                           modelLine(u8"40", u8"401", u8"A183",
                                     {{7, u8"B"}, {8, u8"Д"}, {10, u8"15"}, {25, u8"3"}}),
                           modelLine(u8"41", u8"402", u8"A184", {{5, u8"7,2"}, {25, u8"3"}}),
                       });
        // Model 101 gives the ordinary value case. 104 has a sale price above its new price of
        // 5000. 401 has a zero new price and a bus-make mileage category.
        issue.write(
            2, {
                   costLine(u8"101", u8"15", u8"12345.5", {{2010, u8"1500"}, {2008, u8"1000"}}),
                   costLine(u8"104", u8"15", u8"5000", {{2010, u8"6000"}}),
                   costLine(u8"401", u8"60", u8"0", {{2008, u8"80000"}, {1997, u8"30000"}}),
               });
    }

    // Prepends the issue directory and a fixed date so that month-based mileage figures stay
    // stable. On a non-zero exit it records a failure with standard error and returns a null json,
    // so later comparisons fail instead of the parse throwing.
    json run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--issue", issue.dir().string(), "--today", "2011-08-02"});
        const auto r = runCli(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.exitCode == 0 ? json::parse(r.out) : json();
    }

    TempIssue issue;
};

TEST_F(CliValuation, ModelsOfAMakeUnderTheFilters) {
    // Column 18 becomes group, 10 class and 25 sale_class. TT 1.8 lacks 18 and 10, so those come
    // out empty.
    EXPECT_EQ(run({"models", "--make", "1"}), json::parse(R"({"models": [
                  {"name": "A4 1.8", "id": "101", "group": "AU1", "class": "4", "sale_class": "2"},
                  {"name": "TT 1.8", "id": "104", "group": "", "class": "", "sale_class": "2"}]})"));
    EXPECT_EQ(run({"models", "--make", "1", "--body", "Кабриолет"})["models"].size(), 1u);
    EXPECT_EQ(run({"models", "--make", "1", "--model-filter", "a"})["models"][0]["id"], "101");
    // Both make-1 models have displacement 1781, so a lower bound of 1782 excludes them. Make 40's
    // bus has no displacement, which counts as 9999, so an upper bound of 9998 excludes it.
    EXPECT_EQ(run({"models", "--make", "1", "--from", "1782"})["models"].size(), 0u);
    EXPECT_EQ(run({"models", "--make", "1", "--engine", "Дизель"})["models"].size(), 0u);
    EXPECT_EQ(run({"models", "--make", "40", "--to", "9998"})["models"].size(), 0u);
}

TEST_F(CliValuation, CharsOfAModel) {
    const json j = run({"chars", "--model", "101"});
    // Only columns 5, 7 and 8 of model 101 produce rows; the other filled columns feed the Kz
    // fields or the model list.
    EXPECT_EQ(j["rows"],
              json::parse(R"([["Тип кузова:", "Седан"], ["Объем двигателя, см3:", "1781"],
                                        ["Тип двигателя:", "Бензин"]])"));
    EXPECT_EQ(j["lKZValue"], "Значение Кз: \t\t1.1");
    EXPECT_EQ(j["lKZAnalog"], "Аналог: Audi 80");
    EXPECT_EQ(j["lKZAnalogHint"], "Audi 80");
    EXPECT_EQ(j["lrKZ"], "1.1");
    EXPECT_EQ(j["QRLabel13"], "Значение Кз: ");
    EXPECT_EQ(j["lrKZA"], "Audi 80");
    EXPECT_EQ(j["QRLabel18"], "Аналог: ");
    EXPECT_EQ(j["comment"], "");

    // An unknown model is no error for chars: it exits 0 with no rows and an empty lrKZ, unlike
    // value in Errors.
    const json unknown = run({"chars", "--model", "999"});
    EXPECT_EQ(unknown["rows"], json::array());
    EXPECT_EQ(unknown["lrKZ"], "");
}

TEST_F(CliValuation, ValueOfAModel) {
    // 2010 asks 1500, and sale class 2 gives 1420. 15 months at normative 15 gives 18.75, shown as
    // 18.7. 2008 has 39 months, giving 48.75, shown as 48.7. The new price 12345.5 rounds to 12346
    // on screen but stays as stored in lrCN.
    EXPECT_EQ(run({"value", "--model", "101"}), json::parse(R"({
        "rows": [["2010", "1500", "1420", "18.7", ""], ["2008", "1000", "940", "48.7", ""]],
        "lAVGProbeg": "Среднегодовой норм.пробег, тыс.км: \t15",
        "lBusGruz": "",
        "lPriceNew": "Приведенная Цн: \t12346",
        "lrAVG": "15", "lrCN": "12345.5", "QRLabel15": "Приведенная Цн: ",
        "decline_error": false})"));

    // Model 401 is make 40, class 15, with priced years 2008 (age 3) and 1997 (age 14), giving
    // A5,A6,A7. Sale class 3 turns 80000 into 76800, and 39 months at 60 gives 195. Its zero new
    // price leaves lPriceNew empty and shows "-" for the decline.
    const json bus = run({"value", "--model", "401", "--developer-view"});
    EXPECT_EQ(bus["lBusGruz"], "Категория по пробегу: \tA5,A6,A7");
    EXPECT_EQ(bus["rows"][0], json::parse(R"(["2008", "80000", "76800", "195", "-"])"));
    EXPECT_EQ(bus["lPriceNew"], "");
    EXPECT_EQ(bus["QRLabel15"], "");

    // Model 104's sale price of 5670 is 113 percent of 5000, so the decline is -13, but the error
    // flag is raised only in the developer view.
    EXPECT_EQ(run({"value", "--model", "104"})["decline_error"], false);
    const json dev = run({"value", "--model", "104", "--developer-view"});
    EXPECT_EQ(dev["decline_error"], true);
    EXPECT_EQ(dev["rows"][0][4], "-13");
}

TEST_F(CliValuation, Errors) {
    const std::vector<std::string> base = {"--issue", issue.dir().string()};
    auto with = [&](std::vector<std::string> args) {
        args.insert(args.begin(), base.begin(), base.end());
        return runCli(args);
    };
    // Usage errors exit 2 with a message prefixed by command, and conversion errors in the data
    // exit 1 with the converter's message. Either way nothing reaches standard output, and only
    // the first line of standard error is compared.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        std::string firstLine;  // of standard error
    } cases[] = {
        {{"value", "--model", "999"},
         2,
         "cenoskop-cli: value: no model with id 999 in Data\\1.dat"},
        {{"value"}, 2, "cenoskop-cli: value: --model is required"},
        {{"models"}, 2, "cenoskop-cli: models: --make is required"},
        {{"models", "--make", "1", "--from", "x"},
         2,
         "cenoskop-cli: models: --from takes a whole number"},
        {{"chars", "extra"}, 2, "cenoskop-cli: chars: chars takes no positional arguments"},
        // The model list of make 41 meets a displacement that is not a whole number.
        {{"value", "--model", "402"}, 1, "'7,2' is not a valid integer value."},
        {{"models", "--make", "41"}, 1, "'7,2' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        const auto r = with(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace cenoskop
