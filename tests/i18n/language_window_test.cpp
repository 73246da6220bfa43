// The windows in every interface language, driven for real and headless: the language is chosen
// with the keyboard in the open windows (the contents window and the main window at once), every
// text of theirs is read through Qt's accessibility interface, the selections and filters stay,
// the extract and Qt's own dialogs follow, and the choice is remembered.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "app/application.h"
#include "app/core/language_form.h"
#include "app/course_window.h"
#include "app/grid_view.h"
#include "app/language_chooser.h"
#include "app/main_window.h"
#include "data/cp1251.h"
#include "equipment/option_codes.h"
#include "every_result.h"
#include "i18n/catalogues.h"
#include "language_texts.h"
#include "modal_windows.h"
#include "newcars/nc_model_cell.h"
#include "newcars/suppliers.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "report/report_form.h"
#include "widget_fit.h"

namespace cenoskop {
namespace {

namespace fs = std::filesystem;
const fs::path kBin = CENOSKOP_BIN_DIR;

// Every text the issue publishes (and the supplier directory's names and the vocabulary's codes,
// which the program shows as the data writes them), UTF-8: shown as published in any language.
std::vector<QString> publishedTexts(const DataStore& store) {
    std::set<QString> texts;
    for (const Table* t : {&store.MarkaData, &store.ModelData, &store.CostData, &store.CompData,
                           &store.ObData, &store.NCData}) {
        for (int r = 0; r < t->rowCount(); ++r) {
            for (int c = 0; c < t->fieldCount(r); ++c) {
                const std::string_view cell = t->cell(r, c);
                if (cell.size() >= 2) texts.insert(qs(std::string(cell)));
            }
        }
    }
    for (int r = 0; r < store.NCData.rowCount(); ++r) {
        texts.insert(qs(GetSupplierFromCode(std::string(store.NCData.cell(r, 4)))));
        // A long description as the list splits it over two lines.
        texts.insert(qs(SplitNCDescription(store.NCData.cell(r, 1))));
        // The codes of a description that the new-vehicle extract lists as abbreviations.
        const ExpandedOptions listed =
            ExpandOptionCodes(abbreviationSource(store.NCData.cell(r, 1)), 1);
        for (const QString& code : qs(listed.codes).split(QLatin1Char('\n'))) {
            if (code.trimmed().size() >= 2) texts.insert(code.trimmed());
        }
    }
    for (const OptionPair& p : OptionDictionary()) texts.insert(qs(p.first));
    // A code of the correction table that the vocabulary does not know is shown as the data
    // writes it, its look-alike capitals made Latin ("Оборудование" with a Latin "O").
    for (int r = 0; r < store.CompData.rowCount(); ++r) {
        const OptionLookup found = LookupOptionCode(store.CompData.cell(r, 1));
        if (found.unrecognised) texts.insert(qs(found.description));
    }
    for (const UiLanguage l : LanguageItems()) {
        texts.insert(QString::fromStdString(languageAutonym(l)));
    }
    // What the user typed into the filters stays as typed.
    for (const char8_t* typed : {testing::kUsedMakeTyped, testing::kNewMakeTyped}) {
        texts.insert(QString::fromUtf8(typed));
    }
    // The extract's footer cites the periodical by its registered title in every language.
    texts.insert(QStringLiteral("\"Ценоскоп\""));
    // A blank text (a model without a supplier) is nothing to take out.
    std::erase_if(texts, [](const QString& t) { return t.trimmed().isEmpty(); });
    // Longest first, so that a published text is removed whole before a part of it.
    std::vector<QString> sorted(texts.begin(), texts.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return sorted;
}

// Every name, value and description of the accessible tree under `root`.
void collectAccessibleTexts(QAccessibleInterface* node, QStringList& out, int depth = 0) {
    if (node == nullptr || depth > 40) return;
    for (const QAccessible::Text t :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
        const QString text = node->text(t);
        if (!text.trimmed().isEmpty()) out.push_back(text);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        collectAccessibleTexts(node->child(i), out, depth + 1);
    }
}

QStringList accessibleTexts(QWidget* window) {
    QStringList out;
    collectAccessibleTexts(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

// What of a text is the program's own: the text with every published text taken out.
QString ownPart(QString text, const std::vector<QString>& published) {
    // Line ends and the invisible break opportunities of long words are the window's, not text.
    text.remove(QChar(0x200B));
    text.replace(QLatin1String("\r"), QLatin1String(" "));
    for (const QString& p : published) {
        if (text.contains(p)) text.replace(p, QLatin1String(" "));
    }
    return text;
}

// The letters a language's own texts must not hold: Russian-only letters in Ukrainian, any
// Cyrillic in English.
QRegularExpression foreignLetters(UiLanguage language) {
    switch (language) {
        case UiLanguage::Ukrainian:
            return QRegularExpression(QStringLiteral("[ыэъёЫЭЪЁ]"));
        case UiLanguage::English:
            return QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        case UiLanguage::Russian:
            return QRegularExpression(QStringLiteral("[іїєґІЇЄҐ]"));
    }
    return {};
}

// The Russian source texts of the program that a Ukrainian text must not repeat: every source of
// the Ukrainian catalogue but those written alike in both languages (the list the catalogues'
// check reads), without the spaces at either end.
const QSet<QString>& russianOnlyTexts() {
    static const QSet<QString> texts = [] {
        QSet<QString> alike;
        QFile list(QStringLiteral(CENOSKOP_SOURCE_DIR "/translations/same_in_uk_and_ru.txt"));
        EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text));
        for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1Char('#'))) alike.insert(line.trimmed());
        }
        QSet<QString> sources;
        QFile ts(QStringLiteral(CENOSKOP_SOURCE_DIR "/translations/cenoskop_uk.ts"));
        EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("source")) {
                // As a window shows it: no mnemonic marker, no spaces at either end.
                QString source = xml.readElementText().trimmed();
                source.replace(QLatin1String("&&"), QString(QChar(1)));
                source.remove(QLatin1Char('&'));
                source.replace(QChar(1), QLatin1Char('&'));
                if (!alike.contains(source)) sources.insert(source);
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(sources.size(), 300);
        return sources;
    }();
    return texts;
}

// A text of the program left in Russian where the language is Ukrainian: an own text that is a
// Russian source as it stands.
bool russianLeftIn(UiLanguage language, const QString& own) {
    return language == UiLanguage::Ukrainian && russianOnlyTexts().contains(own.trimmed());
}

using Expected = testing::LanguageTexts;
using testing::kLanguageTexts;

// No letter of another language among the program's own texts of `window`, read as a screen
// reader reads them.
void expectOwnTextsIn(QWidget* window, UiLanguage language, const std::vector<QString>& published,
                      int atLeast) {
    const QStringList texts = accessibleTexts(window);
    EXPECT_GE(texts.size(), atLeast) << window->objectName().toStdString();
    for (const QString& text : texts) {
        const QString own = ownPart(text, published);
        EXPECT_FALSE(own.contains(foreignLetters(language)) || russianLeftIn(language, own))
            << languageCode(language) << ", " << window->metaObject()->className() << " "
            << window->objectName().toStdString() << ": " << text.toStdString();
    }
}

class LanguageWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store.folder = kBin;
        contents = std::make_unique<CourseWindow>(
            kBin, [] {}, [] {});
        contents->show();
        main = std::make_unique<MainWindow>(store);
        main->prepareFirstShow();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    void TearDown() override {
        main.reset();
        contents.reset();
        applyLanguage(UiLanguage::Russian);
        QCoreApplication::sendPostedEvents();
    }

    // Chooses the language with the keyboard in the chooser of `window`.
    void chooseWithKeys(QWidget* window, UiLanguage language) {
        auto* box = window->findChild<QComboBox*>(QStringLiteral("e_Language"));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < languageItemIndex(language); ++i) QTest::keyClick(box, Qt::Key_Down);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ASSERT_EQ(uiLanguage(), language);
    }

    GridView* grid(const char* name) {
        return main->findChild<GridView*>(QString::fromLatin1(name));
    }

    DataStore store;
    std::unique_ptr<CourseWindow> contents;
    std::unique_ptr<MainWindow> main;
};

TEST_F(LanguageWindowTest, EveryWindowFollowsTheLanguageKeepingItsState) {
    MainForm& form = main->form();
    const std::vector<QString> published = publishedTexts(store);
    // Makes typed on the wrong layout, a body-type filter, a model and a year with every result
    // label filled, a priced new vehicle, and the developer view.
    testing::showEveryResult(*main);
    ASSERT_FALSE(HasFatalFailure());
    auto* body = main->findChild<QComboBox*>(QStringLiteral("e_FilterKuzov"));
    auto* tabs = main->findChild<QTabWidget*>(QStringLiteral("pcMain"));
    form.FormMouseDown(MouseButton::Left, true, true, false, false, false);
    main->refresh();
    const int make = form.used.gMarka.selectedRow();
    const int model = form.used.gModel.selectedRow();
    const int models = form.used.gModel.rowCount();
    const int year = form.used.gCost.selectedRow();
    const int newRow = form.newCars.gNCModel.selectedRow();
    const std::string makeName = form.used.gMarka.cell(0, make);
    ASSERT_GT(model, 0);

    for (const Expected& e : kLanguageTexts) {
        SCOPED_TRACE(languageCode(e.language).data());
        // Alternately from either window: the other follows.
        QWidget* chooserWindow = main.get();
        if (e.language == UiLanguage::English) chooserWindow = contents.get();
        chooseWithKeys(chooserWindow, e.language);

        // The state is the same.
        EXPECT_EQ(form.used.gMarka.selectedRow(), make);
        EXPECT_EQ(form.used.gMarka.cell(0, make), makeName);
        EXPECT_EQ(form.used.gModel.selectedRow(), model);
        EXPECT_EQ(form.used.gModel.rowCount(), models);
        EXPECT_EQ(form.used.gCost.selectedRow(), year);
        EXPECT_EQ(form.filters.e_FilterKuzov.text, cp(u8"Седельный тягач"));
        EXPECT_EQ(form.filters.e_FilterMarkaOld.text, cp(testing::kUsedMakeTyped));
        EXPECT_EQ(form.newCars.gNCModel.selectedRow(), newRow);
        EXPECT_TRUE(form.developerView);

        // The texts speak the language.
        auto* print = main->findChild<QAction*>(QStringLiteral("bPrint"));
        EXPECT_EQ(print->text(), QString::fromUtf8(e.printButton));
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf8(e.usedTab));
        EXPECT_EQ(grid("gMarka")->model()->headerData(0, Qt::Horizontal).toString(),
                  QString::fromUtf8(e.makeCaption));
        EXPECT_EQ(body->currentText(), QString::fromUtf8(e.bodyItem));
        EXPECT_EQ(contents->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                  QString::fromUtf8(e.contentsHeading));
        EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Show facing pages"),
                  QString::fromUtf8(e.facingPages));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(e.qtCancel));
        for (auto* chooser : {contents->findChild<QComboBox*>(QStringLiteral("e_Language")),
                              main->findChild<QComboBox*>(QStringLiteral("e_Language"))}) {
            EXPECT_EQ(chooser->currentIndex(), languageItemIndex(e.language));
        }

        // Read as a screen reader reads them, each tab of the main window in turn: no letter of
        // another language and no Russian text left among the program's own texts, the result
        // labels and notes among them.
        expectOwnTextsIn(contents.get(), e.language, published, 20);
        QStringList shown;
        for (const int page : {1, 0}) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            expectOwnTextsIn(main.get(), e.language, published, 20);
            shown += accessibleTexts(main.get());
            // The labels sized to their texts are sized again to the new ones.
            testing::expectNothingCut(tabs->widget(page));
        }
        for (const char* result : e.results) {
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& t) {
                return t.startsWith(QString::fromUtf8(result));
            })) << result;
        }

        // The extracts of the selected year and of the new vehicle.
        for (const int page : {0, 1}) {
            ReportForm rep;
            rep.clock = [] { return Date{2011, 8, 2}; };
            Dialogs answers;
            answers.confirm = [](const std::string&, const std::string&) { return true; };
            const auto report = bPrintClick(rep, form.used, form.newCars, page, store, answers);
            ASSERT_TRUE(report.has_value());
            if (page == 0) {
                const ReportText* caption = report->text("capModel");
                ASSERT_NE(caption, nullptr);
                ASSERT_FALSE(caption->lines.empty());
                EXPECT_EQ(qs(caption->lines[0]), QString::fromUtf8(e.extractModelCaption));
            }
            for (const ReportBand& band : report->bands) {
                for (const ReportText& t : band.texts) {
                    for (const std::string& line : t.lines) {
                        const QString own = ownPart(qs(line), published);
                        EXPECT_FALSE(own.contains(foreignLetters(e.language)) ||
                                     russianLeftIn(e.language, own))
                            << page << ", " << t.name << ": " << toUtf8(line);
                    }
                }
            }
        }
    }
}

// The windows that open over the main and the contents window, each opened in the language
// chosen in those open windows: the norm-hour viewer (which also follows the languages chosen
// while it is open), the correction window, the extract's question and the print preview.
class ModalWindowLanguageTest : public LanguageWindowTest,
                                public ::testing::WithParamInterface<UiLanguage> {
  protected:
    QAction* action(const char* name) {
        return main->findChild<QAction*>(QString::fromLatin1(name));
    }
};

TEST_P(ModalWindowLanguageTest, EveryWindowSpeaksTheChosenLanguage) {
    const UiLanguage language = GetParam();
    const Expected& e = testing::languageTexts(language);
    const std::vector<QString> published = publishedTexts(store);
    chooseWithKeys(main.get(), language);

    const auto viewer = testing::whileModalsOpen(
        [&] { contents->form().documentButtonClick("bDoc8"); },
        [&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(e.viewerTitle));
            expectOwnTextsIn(window, language, published, 26);
            for (const Expected& other : kLanguageTexts) {
                SCOPED_TRACE(languageCode(other.language).data());
                applyLanguage(other.language);
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
                EXPECT_EQ(window->windowTitle(), QString::fromUtf8(other.viewerTitle));
                expectOwnTextsIn(window, other.language, published, 26);
            }
            applyLanguage(language);
            QCoreApplication::sendPostedEvents();
        },
        QMessageBox::Yes);
    EXPECT_EQ(viewer, std::vector<std::string>{"cenoskop::NormHourWindow"});

    const auto correction = testing::whileModalsOpen(
        [&] { action("bModif")->trigger(); },
        [&](QWidget* window) {
            EXPECT_EQ(window->windowTitle(), QString::fromUtf8(e.correctionTitle));
            expectOwnTextsIn(window, language, published, 4);
        },
        QMessageBox::Yes);
    EXPECT_EQ(correction, std::vector<std::string>{"cenoskop::CompDialog"});

    const auto extract = testing::whileModalsOpen(
        [&] { action("bPrint")->trigger(); },
        [&](QWidget* window) {
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                EXPECT_EQ(box->text(), QString::fromUtf8(e.question));
            } else {
                EXPECT_EQ(window->windowTitle(), QString::fromUtf8(e.previewTitle));
            }
            expectOwnTextsIn(window, language, published, 3);
        },
        QMessageBox::Yes);
    EXPECT_EQ(extract, (std::vector<std::string>{"QMessageBox", "QPrintPreviewDialog"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, ModalWindowLanguageTest,
                         ::testing::Values(UiLanguage::Ukrainian, UiLanguage::Russian,
                                           UiLanguage::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

// Qt's own print and preview dialogs in Ukrainian, as corrected: a page's orientation, the
// reverse order, the PDF export.
TEST_F(LanguageWindowTest, QtsPrintDialogsSpeakTheUkrainianTerms) {
    chooseWithKeys(main.get(), UiLanguage::Ukrainian);
    const struct {
        const char* context;
        const char* source;
        const char* expected;
    } cases[] = {
        {"QPrintPreviewDialog", "Portrait", "Книжкова"},
        {"QPrintPreviewDialog", "Landscape", "Альбомна"},
        {"QPrintPreviewDialog", "Export to PDF", "Експортувати в PDF"},
        {"QPageSetupWidget", "Portrait", "Книжкова"},
        {"QPageSetupWidget", "Landscape", "Альбомна"},
        {"QPageSetupWidget", "Reverse portrait", "Перевернута книжкова"},
        {"QPageSetupWidget", "Reverse landscape", "Перевернута альбомна"},
        {"QPrintSettingsOutput", "Reverse", "У зворотному порядку"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.source);
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.expected));
    }
}

TEST_F(LanguageWindowTest, TheChoiceIsRememberedForTheNextStart) {
    chooseWithKeys(main.get(), UiLanguage::English);
    EXPECT_EQ(rememberedLanguage(), std::optional<std::string>("en"));
    chooseWithKeys(contents.get(), UiLanguage::Ukrainian);
    EXPECT_EQ(rememberedLanguage(), std::optional<std::string>("uk"));
    EXPECT_EQ(startLanguage(std::nullopt, rememberedLanguage(), {"ru-RU"}), UiLanguage::Ukrainian);
}

TEST_F(LanguageWindowTest, AChoiceTheSettingsCannotTakeIsSaidOnceInABox) {
    // A file where the settings' folder should be: nothing can be written there, as in a
    // read-only home folder (whose permissions the tests, run as root, would pass by).
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("x"));
    const fs::path folder = pathFromQs(QFileInfo(probe.fileName()).absolutePath()) / "cenoskop";
    fs::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    std::vector<QString> texts;
    const auto boxes = testing::whileModalsOpen<QMessageBox>(
        [&] { chooseWithKeys(main.get(), UiLanguage::English); },
        [&](QMessageBox* box) { texts.push_back(box->text()); });
    // The keys pass over other languages on the way, each a choice: one box for them all, in
    // the language of the first.
    ASSERT_EQ(boxes, std::vector<std::string>{"QMessageBox"});
    const QStringList said = {
        u(u8"Вибрану мову не запам’ятовано: файл налаштувань недоступний для запису.\n"),
        u(u8"Выбранный язык не запомнен: файл настроек недоступен для записи.\n"),
        QStringLiteral(
            "The chosen language is not remembered: the settings file cannot be written.\n")};
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const QString& text) {
        return texts[0].startsWith(text);
    })) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("/cenoskop/cenoskop.ini")))
        << texts[0].toStdString();
    // The language applies all the same; a second choice says nothing more.
    EXPECT_TRUE(
        testing::whileModalsOpen<QMessageBox>(
            [&] { chooseWithKeys(contents.get(), UiLanguage::Ukrainian); }, [](QMessageBox*) {})
            .empty());
    EXPECT_EQ(rememberedLanguage(), std::nullopt);
    fs::remove(folder);
}

TEST_F(LanguageWindowTest, ABodyTypeTypedInTheShownLanguageFiltersTheIssuesModels) {
    chooseWithKeys(main.get(), UiLanguage::Ukrainian);
    MainForm& form = main->form();
    auto* body = main->findChild<QComboBox*>(QStringLiteral("e_FilterKuzov"));
    // The identifiers of the models listed.
    const auto listed = [&] {
        std::vector<std::string> ids;
        for (int r = 1; r < form.used.gModel.rowCount(); ++r)
            ids.push_back(form.used.gModel.cell(1, r));
        return ids;
    };
    // Typed by hand: the Ukrainian name, then the printed Russian one, select the first make's
    // one estate car (A6 Avant) of its fourteen models.
    ASSERT_EQ(form.used.gMarka.cell(1, form.used.gMarka.selectedRow()), "1");
    const std::vector<std::string> estates = {"10017"};
    body->setEditText(QStringLiteral("Універсал"));
    form.used.e_FilterKuzovClick();
    EXPECT_EQ(listed(), estates);
    EXPECT_TRUE(form.filters.L_FilterKuzov.bold);
    body->setEditText(QStringLiteral("Универсал"));
    form.used.e_FilterKuzovClick();
    EXPECT_EQ(listed(), estates);
    EXPECT_TRUE(form.filters.L_FilterKuzov.bold);
}

}  // namespace
}  // namespace cenoskop

namespace {
const auto* const kQt = [] {
    cenoskop::testing::keepSettingsApart();
    return ::testing::AddGlobalTestEnvironment(
        new cenoskop::testing::QtEnvironment<cenoskop::Application>);
}();
}  // namespace
