// cenoskop-cli new-models and new-price over the sample issue: the model list of a make and the
// labels of one of its rows, worked out by hand from sample/issue60/5.txt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

using nlohmann::json;

// The command with its arguments, run over the sample issue.
testing::CliResult onSample(const char* command, const std::vector<std::string>& args) {
    std::vector<std::string> all{"--issue", CENOSKOP_BIN_DIR, command};
    all.insert(all.end(), args.begin(), args.end());
    return testing::runCli(all);
}

TEST(CliNewModels, TheMakesRowsAcrossItsRunsWithTheirHeights) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::vector<int> heights;
        std::string first, last;  // cell0 of the first and the last row
    } cases[] = {
        // Lines 36-41 and 45-53: the rows of Daewoo between them are not Chevrolet's; the
        // descriptions of lines 48 and 50 are split, so every row down to the 12th is 30 high.
        {"a make listed twice",
         {"--make", "Chevrolet"},
         {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 18, 18, 18},
         "Aveo::",
         "Niva 1.7 MT GLS, внедорожник, 5 дв. , ABS, EBD, AW`15, 416, CD, 097, computer"},
        {"no description split",
         {"--make", "Daewoo"},
         {18, 18, 18},
         "Lanos 1.5 MT SE, седан, 4 дв. - ABS, 2 AB, PS, CL, AC, TON, ISO FIX",
         "Nexia 1.5 MT GL, седан, 4 дв. , AC, PW, AM, TON, 097, ISO FIX"},
        // "ф6" matches nothing as typed; read on the Latin layout it is "a6".
        {"a model filter typed on another layout",
         {"--make", "Audi", "--model-filter", "ф6"},
         {30, 30, 30},
         "A6::",
         "A6 3.0 TDI quattro tiptronic Business, седан, 4 дв.  ABS, ESP, ВАS, 6 AB, 140, CL, PW, "
         "EPS, AW`17, HS, 211, XEN, ;         HW, CD-Changer, SR, EFS, 347, BT, 043, LKP-M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = onSample("new-models", c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const json models = json::parse(r.out).at("models");
        std::vector<int> heights;
        for (const json& m : models) heights.push_back(m.at("height").get<int>());
        EXPECT_EQ(heights, c.heights);
        ASSERT_FALSE(models.empty());
        EXPECT_EQ(models.front().at("cell0"), c.first);
        EXPECT_EQ(models.back().at("cell0"), c.last);
    }
}

TEST(CliNewPrice, TheLabelsOfARow) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        json labels;
    } cases[] = {
        {"the group of the nearest heading in the make's second run",
         {"--make", "Chevrolet", "--row", "8"},
         {{"lModel",
           "Captiva Captiva 2.4 MT LS, внедорожник, 5 дв. , AC, PS, PW, HS, 416, 097, "
           "041, RR, computer"},
          {"lPrice", "30870 USD"},
          {"e_SupplierInfo", "Поставщик информации: ООО \"АзиаАвто\""},
          {"hint", "ООО \"АзиаАвто\""}}},
        {"a split description shown whole",
         {"--make", "Audi", "--row", "3"},
         {{"lModel",
           "A4 A4 1.8 TFSI MT Ambition, седан, 4 дв. - ABS, ESP, BAS, 6 AB, 140, CL, "
           "РW, EPS, AW`17, HS, 416, 211, XEN, HW, Parktronic, CD-Changer, SR, EFS, 347, "
           "BT, 043, LKP-M"},
          {"lPrice", "34560 EUR"},
          {"e_SupplierInfo", "Поставщик информации: Ауди Центр Киев Юг"},
          {"hint", "Ауди Центр Киев Юг"}}},
        {"a heading without a heading above it: the make, no price",
         {"--make", "Audi", "--row", "1"},
         {{"lModel", "Audi A4::"}, {"lPrice", ""}, {"e_SupplierInfo", ""}, {"hint", ""}}},
        {"a model priced 0",
         {"--make", "Audi", "--row", "12"},
         {{"lModel",
           "Q7 Q7 3.0 TDI quattro tiptronic, внедорожник, 5 дв.  ABS, VSC, TRC, 10 AB, "
           "AW`19, HS, HSZ, 416, 211, HW, GPS, DVD, TEMS, PR, 210, 043, BT, LCD, AHC"},
          {"lPrice", ""},
          {"e_SupplierInfo", ""},
          {"hint", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = onSample("new-price", c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(json::parse(r.out), c.labels);
    }
}

TEST(CliNewPrice, RowsOutsideTheListAndMakesOutsideTheFilteredList) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string message;  // the first line of standard error
    } cases[] = {
        {"row 0 is the caption",
         {"--make", "Daewoo", "--row", "0"},
         2,
         "cenoskop-cli: new-price: --row takes a row of the model list, 1 to 3"},
        {"past the last row",
         {"--make", "Daewoo", "--row", "4"},
         2,
         "cenoskop-cli: new-price: --row takes a row of the model list, 1 to 3"},
        {"a make without a model the filter lets through",
         {"--make", "Daewoo", "--row", "1", "--model-filter", "Captiva"},
         1,
         "The make 'Daewoo' is not in the list."},
        // The caption row of an empty make list is not a make.
        {"the caption of an empty list",
         {"--make", "Марка ТС", "--row", "1", "--model-filter", "zzz"},
         1,
         "The make 'Марка ТС' is not in the list."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = onSample("new-price", c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.message);
    }
}

}  // namespace
}  // namespace cenoskop
