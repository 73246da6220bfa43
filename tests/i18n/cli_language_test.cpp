// cenoskop-cli --lang: the extract, the option expansions and the messages in each language;
// without the option the printed Russian, so that scripts keep their output.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "qt_environment.h"
#include "report/pdf_reader.h"
#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

using testing::runCli;

struct LanguageCase {
    const char* name;
    std::vector<std::string> lang;  // the option, or none
    const char* option;             // "SR" expanded
    const char* characteristic;     // the first caption of the characteristics
    const char* extractCaption;     // the extract's model caption
    const char* extractSource;      // the footer's source caption
    const char* date;               // the extract's date of 2 August 2011, none: the system's form
    QRegularExpression foreign;     // letters the language's own texts do not hold
};

const LanguageCase kCases[] = {
    {"without the option: Russian",
     {},
     "Люк",
     "Тип кузова:",
     "Модель ТС:",
     "Источник информации:",
     nullptr,
     QRegularExpression(QStringLiteral("[іїєґ]"))},
    {"ru",
     {"--lang", "ru"},
     "Люк",
     "Тип кузова:",
     "Модель ТС:",
     "Источник информации:",
     nullptr,
     QRegularExpression(QStringLiteral("[іїєґ]"))},
    {"uk",
     {"--lang", "uk"},
     "Люк",
     "Тип кузова:",
     "Модель КТЗ:",
     "Джерело інформації:",
     "02.08.2011",
     QRegularExpression(QStringLiteral("[ыэъё]"))},
    {"en",
     {"--lang", "en"},
     "Sunroof",
     "Body type:",
     "Vehicle model:",
     "Source:",
     "2 August 2011",
     QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"))},
};

std::vector<std::string> with(const std::vector<std::string>& lang, std::vector<std::string> args) {
    args.insert(args.begin(), lang.begin(), lang.end());
    return args;
}

// QtPdf reads the extracts back under an application object.
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QGuiApplication>);

TEST(CliLanguage, TextsInEachLanguage) {
    const auto pdf = std::filesystem::temp_directory_path() /
                     ("cenoskop-lang-" + std::to_string(::getpid()) + ".pdf");
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto lookup = runCli(with(c.lang, {"lookup", "SR"}));
        ASSERT_EQ(lookup.exitCode, 0) << lookup.err;
        EXPECT_EQ(nlohmann::json::parse(lookup.out)["description"], c.option);

        const auto chars = runCli(with(c.lang, {"chars", "--model", "10001"}));
        ASSERT_EQ(chars.exitCode, 0) << chars.err;
        EXPECT_NE(chars.out.find(c.characteristic), std::string::npos) << chars.out;

        const auto extract =
            runCli(with(c.lang, {"--today", "2011-08-02", "extract", "--model", "10001",
                                 "--options", "yes", "--pdf", pdf.string()}));
        ASSERT_EQ(extract.exitCode, 0) << extract.err;
        report_testing::PdfReader reader(QString::fromStdString(pdf.string()));
        ASSERT_TRUE(reader.loaded());
        const QString text = reader.text(0);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.extractCaption))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.extractSource))) << text.toStdString();
        if (c.date != nullptr) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.date))) << text.toStdString();
        }
        // Figures are the same in every language: the exchange rate as printed.
        EXPECT_TRUE(text.contains(QStringLiteral("7.9712")));
    }
    std::filesystem::remove(pdf);
}

TEST(CliLanguage, AnUnknownLanguageIsAUsageError) {
    for (const char* code : {"de", "ukr", "", "UK"}) {
        SCOPED_TRACE(code);
        const auto r = runCli({"--lang", code, "lookup", "SR"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("--lang takes uk, ru or en"), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace cenoskop
