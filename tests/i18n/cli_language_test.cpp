// cenoskop-cli --lang: the extract, the option expansions and the messages in each language;
// without the option the printed Russian, so that scripts keep their output.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "broken/good_issue.h"
#include "data/crypt.h"
#include "data/ui_text.h"
#include "language_texts.h"
#include "qt_environment.h"
#include "report/pdf_reader.h"
#include "spoiled_startup_tables.h"
#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

using testing::runCli;

// Without the option cenoskop-cli speaks Russian; with it, the language named.
struct LanguageCase {
    // Shown in the test's trace.
    std::string name;
    // Left empty for the case without the option.
    std::vector<std::string> lang;  // the option, or none
    const testing::LanguageTexts& texts;
};

// This gives four cases: no option (Russian), then ru, uk and en given explicitly. The first two
// must print the same Russian.
std::vector<LanguageCase> languageCases() {
    std::vector<LanguageCase> cases = {
        {"without the option: Russian", {}, testing::languageTexts(UiLanguage::Russian)}};
    for (const UiLanguage language :
         {UiLanguage::Russian, UiLanguage::Ukrainian, UiLanguage::English}) {
        const std::string code(languageCode(language));
        cases.push_back({code, {"--lang", code}, testing::languageTexts(language)});
    }
    return cases;
}

// The language option goes ahead of the command and its arguments, in the same place as the other
// global options such as --today.
std::vector<std::string> with(const std::vector<std::string>& lang, std::vector<std::string> args) {
    args.insert(args.begin(), lang.begin(), lang.end());
    return args;
}

// QtPdf reads the extracts back under an application object.
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new testing::QtEnvironment<QGuiApplication>);

TEST(CliLanguage, TextsInEachLanguage) {
    // One file named by the process id is reused for every language, and each extract overwrites
    // it.
    const auto pdf = std::filesystem::temp_directory_path() /
                     ("cenoskop-lang-" + std::to_string(::getpid()) + ".pdf");
    for (const LanguageCase& c : languageCases()) {
        SCOPED_TRACE(c.name);
        const auto lookup = runCli(with(c.lang, {"lookup", "TSR"}));
        ASSERT_EQ(lookup.exitCode, 0) << lookup.err;
        // lookup prints JSON, and its description field is the option's text in the chosen
        // language.
        EXPECT_EQ(nlohmann::json::parse(lookup.out)["description"], c.texts.option);

        const auto chars = runCli(with(c.lang, {"chars", "--model", "10001"}));
        ASSERT_EQ(chars.exitCode, 0) << chars.err;
        EXPECT_NE(chars.out.find(c.texts.characteristic), std::string::npos) << chars.out;

        // --today fixes the date the extract prints, so the expected date text is stable.
        const auto extract =
            runCli(with(c.lang, {"--today", "2024-05-17", "extract", "--model", "10001",
                                 "--options", "yes", "--pdf", pdf.string()}));
        ASSERT_EQ(extract.exitCode, 0) << extract.err;
        report_testing::PdfReader reader(QString::fromStdString(pdf.string()));
        ASSERT_TRUE(reader.loaded());
        // Only the first page's text is checked.
        const QString text = reader.text(0);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.texts.extractModelCaption)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.texts.extractSource))) << text.toStdString();
        // Where a language gives no date text, that check is skipped.
        if (c.texts.extractDate != nullptr) {
            EXPECT_TRUE(text.contains(QString::fromUtf8(c.texts.extractDate)))
                << text.toStdString();
        }
        // The exchange rate's caption, wrapped or not.
        EXPECT_TRUE(text.simplified().contains(QString::fromUtf8(c.texts.issueDate)))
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
    // This builds the command from the temporary issue's folder, which is known only inside the
    // run loop.
    const auto issueCommand = [](const char* command) {
        return [command](const fs::path& issue) {
            return std::vector<std::string>{"--issue", issue.string(), command};
        };
    };
    const std::string undecipherable = CryptString("1#Audi#") + "\r\n#?!*\r\n";
    const struct {
        const char* name;
        // The record spoiler runs before the issue is written, and the folder spoiler runs after.
        // Either one may be empty.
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
             // 1 << 32 is 4294967296 bytes, one more than the 4294967295 the message gives as the
             // most a data file holds.
             fs::resize_file(issue.dir() / "Data" / "5.dat", uint64_t{1} << 32);
         },
         issueCommand("new-makes"),
         "Data\\5.dat слишком велик: 4294967296 байт, а файл данных вмещает не больше 4294967295",
         "Data\\5.dat надто великий: розмір 4294967296 Б, а файл даних уміщує не більше ніж "
         "4294967295",
         "Data\\5.dat is too large: 4294967296 bytes; a data file holds at most 4294967295"},
    };
    // The expected file names keep the backslash, as in "Data\\0.dat", whatever the system's
    // separator.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [lang, expected] :
             {std::pair{std::vector<std::string>{}, c.ru},
              std::pair{std::vector<std::string>{"--lang", "uk"}, c.uk},
              std::pair{std::vector<std::string>{"--lang", "en"}, c.en}}) {
            SCOPED_TRACE(lang.empty() ? "without --lang" : lang[1]);
            // A fresh issue is made for every language, so a file spoiled in one run never reaches
            // the next.
            TempIssue issue;
            GoodIssue good;
            if (c.records) c.records(good);
            good.writeTo(issue);
            if (c.folder) c.folder(issue);
            const auto r = runCli(with(lang, c.command(issue.dir())));
            // Every case here is a failure with exit code 1. The message is matched as a substring
            // of stderr.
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
        // These are the sample's counts of used and new extracts. Each language must lay them all
        // out with an empty problems list.
        EXPECT_EQ(report["used"], 479);
        EXPECT_EQ(report["new"], 281);
        EXPECT_EQ(report["problems"], nlohmann::json::array()) << r.out.substr(0, 2000);
    }
}

TEST(CliLanguage, AnUnknownLanguageIsAUsageError) {
    // Only the exact lowercase codes are accepted, so a wrong language, a three-letter code, an
    // empty value and capitals are all usage errors with exit code 2.
    for (const char* code : {"de", "ukr", "", "UK"}) {
        SCOPED_TRACE(code);
        const auto r = runCli({"--lang", code, "lookup", "SR"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("--lang takes uk, ru or en"), std::string::npos) << r.err;
    }
}

// The start-up table's messages, as unpack reads the table before it writes anything.
TEST(CliLanguage, AStartupTableTheProgramCannotStartFromIsSaidInEachLanguage) {
    namespace fs = std::filesystem;
    // Each spoiled table is run four times. Both no option and an explicit ru must give the
    // Russian text.
    for (const auto& c : testing::spoiledStartupTables()) {
        SCOPED_TRACE(c.name);
        for (const auto& [lang, expected] :
             {std::pair{std::vector<std::string>{}, c.ru},
              std::pair{std::vector<std::string>{"--lang", "ru"}, c.ru},
              std::pair{std::vector<std::string>{"--lang", "uk"}, c.uk},
              std::pair{std::vector<std::string>{"--lang", "en"}, c.en}}) {
            SCOPED_TRACE(lang.empty() ? "without --lang" : lang[1]);
            testing::TempIssue issue;
            testing::GoodIssue().writeTo(issue);
            const fs::path table = issue.dir() / "Data" / "VINCode.dat";
            // The table is spoiled only after the good issue is written, starting from the good
            // table's bytes.
            testing::spoilStartupTable(c, table, testing::GoodIssue::vinCodeBytes());
            const auto r = runCli(with(
                lang, {"unpack", (issue.dir() / "Data").string(), (issue.dir() / "out").string()}));
            // symlink_status does not follow a link, so a link left in the table's place still
            // counts as present. Only a table that is really gone is read as absent.
            if (fs::symlink_status(table).type() == fs::file_type::not_found) {
                // Nothing to read: unpack takes the data files without it.
                EXPECT_EQ(r.exitCode, 0) << r.err;
                continue;
            }
            EXPECT_EQ(r.exitCode, 1) << r.err;
            // stderr must be exactly the message placed at the table's path, followed by ".\n".
            EXPECT_EQ(r.err, testing::atTable(expected, table) + ".\n");
            // unpack reads the table before it writes anything, so its output folder must never be
            // created.
            EXPECT_FALSE(fs::exists(issue.dir() / "out"));
        }
    }
}

}  // namespace
}  // namespace cenoskop
