// check_catalogues, the build's check of the catalogues, on small catalogues written for each
// case: what Qt Linguist and lupdate write for an unfinished, a dropped or a new text, Russian
// left in the Ukrainian catalogue, and the corrections of Qt's own catalogues.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/cli_runner.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;

// A catalogue of one context with the messages given, as Qt Linguist writes it.
std::string catalogue(const std::string& language, const std::string& messages,
                      const std::string& sourceLanguage = "ru") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
           "language=\"" +
           language + "\" sourcelanguage=\"" + sourceLanguage +
           "\">\n<context>\n    <name>MainWindow</name>\n" + messages + "</context>\n</TS>\n";
}

// The between text goes right after the source line, so the caller must indent it and end it with
// a newline. The translation element gets a line of its own, which makes every message four lines
// long when between is empty.
std::string message(const std::string& source, const std::string& translation,
                    const std::string& between = "") {
    return "    <message>\n        <source>" + source + "</source>\n" + between + "        " +
           translation + "\n    </message>\n";
}

// A finished translation is one whose element has no type attribute.
std::string finished(const std::string& source, const std::string& text) {
    return message(source, "<translation>" + text + "</translation>");
}

// kClear differs from its source. kMake is identical to its source and passes in the Ukrainian
// catalogue only because "Марка" is listed in same.txt.
const std::string kClear = finished("Очистить фильтр", "Очистити фільтр");
const std::string kMake = finished("Марка", "Марка");

class CatalogueCheck : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes that run at once apart. The default
    // list holds only "Марка", so kMake passes in every test.
    CatalogueCheck()
        : dir_(fs::temp_directory_path() / ("cenoskop-catalogues-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        write("same.txt", "# alike\nМарка\n");
    }
    ~CatalogueCheck() override { fs::remove_all(dir_); }

    // Each call overwrites a file of the same name, so the case loop reuses tree.ts and
    // updated.ts. Writing in binary mode keeps the UTF-8 bytes and the "\n" line ends exactly as
    // given.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }

    // The check of one catalogue as the tree holds it and as lupdate brought it up to date.
    testing::CliResult check(const std::string& tree, const std::string& updated,
                             std::vector<std::string> more = {}) const {
        // The list comes first, then --catalogue with the tree's file before the updated one. Any
        // extra options go at the end.
        std::vector<std::string> args{"--same-in-uk", (dir_ / "same.txt").string(), "--catalogue",
                                      write("tree.ts", tree), write("updated.ts", updated)};
        args.insert(args.end(), more.begin(), more.end());
        return testing::runProgram(CHECK_CATALOGUES, args);
    }

    fs::path dir_;
};

TEST_F(CatalogueCheck, FailsOnEveryUnfinishedDroppedOrUntranslatedEntry) {
    const struct {
        const char* name;
        std::string tree;
        // When updated is empty, the tree is passed as both files, so only faults inside the
        // catalogue itself can show.
        std::string updated;  // empty: as the tree
        // The fault is a substring of stderr, so a case may check only the tail of the message.
        const char* fault;    // nullptr: the check passes
    } cases[] = {
        {"complete", catalogue("uk", kClear + kMake), "", nullptr},
        {"unfinished",
         catalogue("uk",
                   message("Очистить фильтр", "<translation type=\"unfinished\"></translation>")),
         "", "MainWindow: \"Очистить фильтр\": unfinished translation"},
        {"unfinished, with a translator's comment and a text",
         catalogue("uk",
                   message("Очистить фильтр",
                           "<translation type=\"unfinished\">Очистити фільтр</translation>",
                           "        <translatorcomment>check the term</translatorcomment>\n")),
         "", "\"Очистить фильтр\": unfinished translation"},
        {"a text the sources dropped, marked vanished",
         catalogue("uk", message("Очистить фильтр",
                                 "<translation type=\"vanished\">Очистити фільтр</translation>")),
         catalogue("uk", kMake), "no longer have this text (vanished)"},
        {"a text the sources dropped, marked obsolete",
         catalogue("uk", message("Очистить фильтр",
                                 "<translation type=\"obsolete\">Очистити фільтр</translation>")),
         catalogue("uk", kMake), "no longer have this text (obsolete)"},
        {"a finished text the sources dropped", catalogue("uk", kClear + kMake),
         catalogue("uk", kMake), "\"Очистить фильтр\": the sources no longer have this text"},
        {"a new text of the sources", catalogue("uk", kMake),
         catalogue("uk", kMake + message("Фильтр", "<translation type=\"unfinished\"/>")),
         "\"Фильтр\": a text of the sources without a translation"},
        {"an empty translation", catalogue("en", finished("Фильтр", "")), "",
         "\"Фильтр\": empty translation"},
        {"an empty plural form",
         catalogue("en", message("%n строк",
                                 "<translation><numerusform>%n line</numerusform>"
                                 "<numerusform></numerusform></translation>")),
         "", "empty translation"},
        {"Russian left in the Ukrainian catalogue",
         catalogue("uk", finished("Очистить фильтр", "Очистить фильтр") + kMake), "",
         "\"Очистить фильтр\": the Ukrainian is the Russian source"},
        {"a listed text, written alike, with the source's spaces",
         catalogue("uk", finished("Марка ", "Марка ")), "", nullptr},
        {"a listed text with a mnemonic", catalogue("uk", finished("&amp;Марка", "&amp;Марка")), "",
         nullptr},
        {"English may keep a source (a code)", catalogue("en", finished("ABS", "ABS")), "",
         nullptr},
        {"a disambiguated text is a message of its own",
         catalogue("uk", message("до", "<translation>до</translation>",
                                 "        <comment>year</comment>\n") +
                             finished("до", "до")),
         catalogue("uk", finished("до", "до")), "\"до\": the sources no longer have this text"},
        {"not a catalogue", "<TS><context><name>X</name><message>", "", "not a catalogue"},
        {"no message at all", catalogue("uk", ""), "", "no message at all"},
    };
    // "до" is added to the list so that in the disambiguated case the text being identical to its
    // source is allowed, and only the dropped message fails. The list's plain "Марка" must also
    // cover "Марка " with its trailing space and "&amp;Марка" with its mnemonic.
    write("same.txt", "# alike\nМарка\nдо\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = check(c.tree, c.updated.empty() ? c.tree : c.updated);
        if (c.fault == nullptr) {
            // A passing catalogue must exit with 0 and print nothing at all on stderr.
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.err, "");
        } else {
            // Every fault, including a file that is not a catalogue, is expected to exit with 1.
            EXPECT_EQ(r.exitCode, 1) << r.err;
            EXPECT_NE(r.err.find(c.fault), std::string::npos) << r.err;
        }
    }
}

TEST_F(CatalogueCheck, ChecksTheCorrectionsOfQtsCatalogues) {
    const std::string fix =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\" language=\"uk\" "
        "sourcelanguage=\"en\">\n<context>\n    <name>QPrintPreviewDialog</name>\n" +
        message("Portrait", "<translation>Книжкова</translation>") +
        message("Landscape", "<translation type=\"unfinished\">Альбомна</translation>",
                "        <translatorcomment>orientation</translatorcomment>\n") +
        "</context>\n</TS>\n";
    const std::string good = catalogue("uk", kClear);
    // The main catalogue is complete, so any fault can only come from the fixes file given with
    // --qt-fixes.
    const auto r = check(good, good, {"--qt-fixes", write("fixes_uk.ts", fix)});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("fixes_uk.ts:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("QPrintPreviewDialog: \"Landscape\": unfinished translation"),
              std::string::npos)
        << r.err;
    // The finished "Portrait" must not be reported. Only the unfinished "Landscape" counts,
    // whatever text or translator's comment it has.
    EXPECT_EQ(r.err.find("Portrait"), std::string::npos) << r.err;
}

TEST_F(CatalogueCheck, NamesEveryFaultAndItsLine) {
    const std::string tree =
        catalogue("uk", kMake + finished("Очистить фильтр", "Очистить фильтр") +
                            message("Фильтр", "<translation type=\"unfinished\"></translation>"));
    const auto r = check(tree, tree);
    EXPECT_EQ(r.exitCode, 1);
    // Each fault is reported at the line of its <message> tag: 10 here, and 14 below.
    EXPECT_NE(r.err.find("tree.ts:10: MainWindow: \"Очистить фильтр\""), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("tree.ts:14: MainWindow: \"Фильтр\": unfinished"), std::string::npos)
        << r.err;
}

}  // namespace
}  // namespace cenoskop
