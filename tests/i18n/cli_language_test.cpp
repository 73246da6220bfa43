// cenoskop-cli --lang: the extract, the option expansions and the messages in each language;
// without the option the printed Russian, so that scripts keep their output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "broken/good_issue.h"
#include "data/crypt.h"
#include "qt_environment.h"
#include "report/pdf_reader.h"
#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

using testing::runCli;

struct LanguageCase {
    const char* name;
    std::vector<std::string> lang;  // the option, or none
    const char* option;             // "TSR" expanded
    const char* characteristic;     // the engine type's caption among the characteristics
    const char* extractCaption;     // the extract's model caption
    const char* extractSource;      // the footer's source caption
    const char* date;               // the extract's date of 17 May 2024, none: the system's form
    const char* issueDate;          // the issue's price date in the extract's captions
};

const LanguageCase kCases[] = {
    {"without the option: Russian",
     {},
     "Двойной люк",
     "Тип двигателя:",
     "Модель ТС:",
     "Источник информации:",
     nullptr,
     "на 02.08.2011"},
    {"ru",
     {"--lang", "ru"},
     "Двойной люк",
     "Тип двигателя:",
     "Модель ТС:",
     "Источник информации:",
     nullptr,
     "на 02.08.2011"},
    {"uk",
     {"--lang", "uk"},
     "Подвійний люк",
     "Тип двигуна:",
     "Модель КТЗ:",
     "Джерело інформації:",
     "17.05.2024",
     "на 02.08.2011"},
    {"en",
     {"--lang", "en"},
     "Twin sunroof",
     "Engine type:",
     "Model:",
     "Source:",
     "17 May 2024",
     "on 2 August 2011"},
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
        const auto lookup = runCli(with(c.lang, {"lookup", "TSR"}));
        ASSERT_EQ(lookup.exitCode, 0) << lookup.err;
        EXPECT_EQ(nlohmann::json::parse(lookup.out)["description"], c.option);

        const auto chars = runCli(with(c.lang, {"chars", "--model", "10001"}));
        ASSERT_EQ(chars.exitCode, 0) << chars.err;
        EXPECT_NE(chars.out.find(c.characteristic), std::string::npos) << chars.out;

        const auto extract =
            runCli(with(c.lang, {"--today", "2024-05-17", "extract", "--model", "10001",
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
        // The exchange rate's caption, wrapped or not.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(c.issueDate)))
            << text.toStdString();
        // Figures are the same in every language: the exchange rate as printed.
        EXPECT_TRUE(text.contains(QStringLiteral("7.9712")));
    }
    std::filesystem::remove(pdf);
}

// The messages of the data's loaders and of the publisher's commands, one of each kind, in the
// language chosen; without the option in the printed Russian.
TEST(CliLanguage, MessagesOfTheLoadersAndThePublishersCommands) {
    namespace fs = std::filesystem;
    using testing::GoodIssue;
    using testing::TempIssue;
    const auto issueCommand = [](const char* command) {
        return [command](const fs::path& issue) {
            return std::vector<std::string>{"--issue", issue.string(), command};
        };
    };
    const auto unpack = [](const fs::path& issue) {
        return std::vector<std::string>{"unpack", (issue / "Data").string(),
                                        (issue / "out").string()};
    };
    const std::string undecipherable = CryptString("1#Audi#") + "\r\n#?!*\r\n";
    const struct {
        const char* name;
        std::function<void(GoodIssue&)> records;       // spoils the plain records
        std::function<void(const TempIssue&)> folder;  // spoils the written files
        std::function<std::vector<std::string>(const fs::path& issue)> command;
        const char* ru;
        const char* uk;
        const char* en;
    } cases[] = {
        {"a line that does not decipher: the run time's message, the file's line",
         {},
         [&](const TempIssue& issue) { issue.writeRaw("Data/0.dat", undecipherable); },
         issueCommand("makes"),
         "UnCryptString failed.\n",
         "UnCryptString: рядок не розшифровано.\n",
         "UnCryptString failed.\n"},
        {"the file's line of a line that does not decipher",
         {},
         [&](const TempIssue& issue) { issue.writeRaw("Data/0.dat", undecipherable); },
         issueCommand("makes"),
         "0.dat, строка 2",
         "0.dat, рядок 2",
         "0.dat, line 2"},
        {"a make line without a name",
         [](GoodIssue& g) { g.lines[0][1] = "35#"; },
         {},
         issueCommand("makes"),
         "Data\\0.dat, строка 2: у марки должны быть код и название",
         "Data\\0.dat, рядок 2: марка повинна мати код і назву",
         "Data\\0.dat, line 2: a make needs a code and a name"},
        {"a data file over 4 GiB",
         {},
         [](const TempIssue& issue) {
             fs::resize_file(issue.dir() / "Data" / "5.dat", uint64_t{1} << 32);
         },
         issueCommand("new-makes"),
         "Data\\5.dat слишком велик: 4294967296 байт, а файл данных вмещает не больше 4294967295",
         "Data\\5.dat надто великий: розмір 4294967296 Б, а файл даних уміщує не більше ніж "
         "4294967295",
         "Data\\5.dat is too large: 4294967296 bytes; a data file holds at most 4294967295"},
        {"a start-up table too short",
         {},
         [](const TempIssue& issue) {
             issue.writeRaw("Data/VINCode.dat", GoodIssue::vinCodeBytes().substr(0, 10 * 12));
         },
         unpack,
         " повреждён: в нём меньше 90 строк (10).",
         " пошкоджено: у ньому менше ніж 90 рядків (10).",
         " is damaged: it has fewer than 90 lines (10)."},
        {"a start-up table with a short line: the line is the subject",
         {},
         [](const TempIssue& issue) {
             const std::string good = GoodIssue::vinCodeBytes();
             issue.writeRaw("Data/VINCode.dat", good.substr(0, 48) + "WVW\r\n" + good.substr(60));
         },
         unpack,
         " повреждён: в строке 5 меньше 9 символов.",
         " пошкоджено: рядок 5 коротший за 9 символів.",
         " is damaged: line 5 is shorter than 9 characters."},
        {"a start-up table that cannot be read",
         {},
         [](const TempIssue& issue) {
             const fs::path vin = issue.dir() / "Data" / "VINCode.dat";
             fs::remove(vin);
             ASSERT_EQ(::mkfifo(vin.c_str(), 0644), 0);
         },
         unpack,
         "Не удаётся прочитать файл ",
         "Не вдається прочитати файл ",
         "Cannot read the file "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [lang, expected] :
             {std::pair{std::vector<std::string>{}, c.ru},
              std::pair{std::vector<std::string>{"--lang", "uk"}, c.uk},
              std::pair{std::vector<std::string>{"--lang", "en"}, c.en}}) {
            SCOPED_TRACE(lang.empty() ? "without --lang" : lang[1]);
            TempIssue issue;
            GoodIssue good;
            if (c.records) c.records(good);
            good.writeTo(issue);
            if (c.folder) c.folder(issue);
            const auto r = runCli(with(lang, c.command(issue.dir())));
            EXPECT_EQ(r.exitCode, 1) << r.err;
            EXPECT_NE(r.err.find(expected), std::string::npos) << r.err;
        }
    }
}

// Every extract of the sample, used and new, laid out in each language: no caption runs into
// its figure, no text leaves its label or band (a longer translation must keep the widths).
TEST(CliLanguage, EveryExtractLaysOutInEachLanguage) {
    for (const char* code : {"uk", "ru", "en"}) {
        SCOPED_TRACE(code);
        const auto r = runCli({"--lang", code, "extract-all"});
        ASSERT_EQ(r.exitCode, 0) << r.err << r.out.substr(0, 2000);
        const auto report = nlohmann::json::parse(r.out);
        EXPECT_EQ(report["used"], 479);
        EXPECT_EQ(report["new"], 281);
        EXPECT_EQ(report["problems"], nlohmann::json::array()) << r.out.substr(0, 2000);
    }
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
