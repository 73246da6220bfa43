// The main window's menus and keys, driven by real keys headless: each menu opened by its Alt
// mnemonic in every interface language, each command's key doing its action, the toolbar's hints
// naming those keys, the keys window listing exactly the keys the windows bind, the extract saved
// as PDF from its preview without the mouse, and the documents shown by the program's own viewer
// where the desktop has no program for PDF.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <set>

#include "app/core/key_table.h"
#include "app/core/window_access.h"
#include "app/course_window.h"
#include "app/key_actions.h"
#include "cenoskop_version.h"
#include "data/issue.h"
#include "desk.h"
#include "i18n/catalogues.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"

namespace cenoskop {
namespace {

using testing::Desk;
using testing::qname;

// The sample issue with the issue's documents beside it.
struct DocumentedIssue : testing::SampleIssue {
    DocumentedIssue() {
        std::filesystem::copy(std::filesystem::path(CENOSKOP_BIN_DIR) / "Doc", dir() / "Doc",
                              std::filesystem::copy_options::recursive);
    }
};
const DocumentedIssue& sample() {
    static const DocumentedIssue issue;
    return issue;
}

void press(int key, Qt::KeyboardModifiers mods = {}) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, static_cast<Qt::Key>(key), mods);
}

// The windows an action opened, by object name (else class name), in order.
std::vector<std::string> opened(const std::function<void()>& keys,
                                const std::function<void(QWidget*)>& at = {}) {
    QWidget* main = QApplication::activeWindow();
    std::vector<std::string> windows;
    testing::whileModalsOpen(
        keys,
        [&](QWidget* w) {
            windows.push_back(w->objectName().isEmpty() ? w->metaObject()->className()
                                                        : w->objectName().toStdString());
            if (at) at(w);
        },
        QMessageBox::No);
    if (main != nullptr) {
        main->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    }
    return windows;
}

// The letter a caption's "&" marks, upper-cased; nothing when it has none.
QChar mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

class Languages : public ::testing::TestWithParam<UiLanguage> {
  protected:
    void TearDown() override { applyLanguage(UiLanguage::Russian); }
};

// Alt with a menu's letter opens that menu, in each language; the letters of the menus and of
// each menu's commands are all there and all different.
TEST_P(Languages, EachMenuOpensByItsAltLetterAndNoLetterIsTakenTwice) {
    applyLanguage(GetParam());
    Desk d(sample().dir());
    QMenuBar* bar = d.window->menuBar();
    ASSERT_EQ(bar->actions().size(), 4);
    std::set<QChar> titles;
    for (QAction* title : bar->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        const QChar letter = mnemonic(title->text());
        ASSERT_FALSE(letter.isNull());
        EXPECT_TRUE(titles.insert(letter).second);
        std::set<QChar> items;
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator()) continue;
            SCOPED_TRACE(item->text().toStdString());
            const QChar l = mnemonic(item->text());
            EXPECT_FALSE(l.isNull());
            EXPECT_TRUE(items.insert(l).second);
        }
        QWidget* filter = d.find("e_FilterMarkaOld");
        filter->setFocus();
        // The key of the letter, with its text: a Cyrillic letter is no key code of QTest's.
        QTest::sendKeyEvent(QTest::Press, filter, static_cast<Qt::Key>(letter.unicode()),
                            QString(letter.toLower()), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, filter, static_cast<Qt::Key>(letter.unicode()),
                            QString(letter.toLower()), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), title->menu());
        // Esc closes the menu, a second Esc leaves the menu bar, as for the user.
        if (QWidget* popup = QApplication::activePopupWidget())
            QTest::keyClick(popup, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        d.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d.window.get()));
    }
    EXPECT_EQ(d.filters().e_FilterMarkaOld.text, "") << "no letter went into the filter";
}

INSTANTIATE_TEST_SUITE_P(MainMenus, Languages,
                         ::testing::Values(UiLanguage::Ukrainian, UiLanguage::Russian,
                                           UiLanguage::English),
                         [](const auto& info) { return std::string(languageCode(info.param)); });

// Every command of the main window answers its key, wherever the focus is.
TEST(MainWindowKeys, EachCommandsKeyDoesItsAction) {
    Desk d(sample().dir());
    d.click("gMarka", 2);
    d.find("e_FilterMarkaOld")->setFocus();
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        std::vector<std::string> windows;
    } cases[] = {
        {"the extract", Qt::Key_P, Qt::ControlModifier, {"QMessageBox", "QPrintPreviewDialog"}},
        {"the extract as PDF, straight to a file",
         Qt::Key_S,
         Qt::ControlModifier | Qt::ShiftModifier,
         {"QMessageBox", "QFileDialog"}},
        {"the options", Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, {"QMessageBox"}},
        {"the correction", Qt::Key_M, Qt::ControlModifier, {"fComp"}},
        {"the user guide in the program's own viewer", Qt::Key_F1, {}, {"fDocument"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opened([&] { press(c.key, c.mods); }), c.windows);
    }
    press(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(d.form().activePage, 1);
    EXPECT_FALSE(d.window->findChild<QAction*>(QStringLiteral("miComp"))->isVisible())
        << "the options are not there on the new-vehicle tab, in the menu as on the toolbar";
    press(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(d.form().activePage, 0);
    EXPECT_TRUE(d.window->findChild<QAction*>(QStringLiteral("miComp"))->isVisible());
    // Ctrl+Q presses the exit button (its ending of the program left out here).
    auto* bExit = d.window->findChild<QAction*>(QStringLiteral("bExit"));
    QObject::disconnect(bExit, &QAction::triggered, d.window.get(), nullptr);
    QSignalSpy exits(bExit, &QAction::triggered);
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(exits.count(), 1);
}

// The Help menu's "about" box names the program, the issue with its price date, the edition and
// the publisher's contacts, in the interface language, as the user reads them.
struct AboutCase {
    UiLanguage language;
    const char* title;
    const char* program;
    const char* issue;
    const char* prices;
    const char* edition;
    const char* publisher;
};

class AboutBox : public ::testing::TestWithParam<AboutCase> {
  protected:
    void TearDown() override { applyLanguage(UiLanguage::Russian); }
};

TEST_P(AboutBox, NamesTheIssueTheEditionAndThePublisher) {
    const AboutCase& c = GetParam();
    applyLanguage(c.language);
    Desk d(sample().dir());
    // The last command of the Help menu, the last menu.
    QMenu* help = d.window->menuBar()->actions().back()->menu();
    ASSERT_NE(help, nullptr);
    QAction* about = help->actions().back();
    EXPECT_EQ(about->objectName(), QStringLiteral("miAbout"));
    QString title;
    QString text;
    const std::vector<std::string> shown = testing::whileModalsOpen<QMessageBox>(
        [&] { about->trigger(); },
        [&](QMessageBox* box) {
            EXPECT_EQ(box->objectName(), QStringLiteral("aboutBox"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            title = box->windowTitle();
            text = box->text();
        });
    ASSERT_EQ(shown, std::vector<std::string>{"QMessageBox"});
    EXPECT_EQ(title, QString::fromUtf8(c.title));
    const QString priceDate = QString::asprintf("%02d.%02d.%04d", IssuePriceDate.day,
                                                IssuePriceDate.month, IssuePriceDate.year);
    const QString expected =
        QString::fromUtf8(c.program) + QStringLiteral("\n\n") + QString::fromUtf8(c.issue) +
        QString::number(IssueNumber) + QStringLiteral(", ") + QString::fromUtf8(c.prices) +
        priceDate + QStringLiteral("\n") + QString::fromUtf8(c.edition) +
        QStringLiteral(CENOSKOP_EDITION_TEXT "\n\n") + QString::fromUtf8(c.publisher) +
        QString::fromUtf8(CENOSKOP_VENDOR_TEXT "\n" CENOSKOP_SUPPORT_EMAIL_TEXT
                                               "\n" CENOSKOP_HOMEPAGE_TEXT);
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    MainMenus, AboutBox,
    ::testing::Values(AboutCase{UiLanguage::Russian, "О программе",
                                "Электронная версия \"Ценоскоп\"", "Выпуск №",
                                "цены по состоянию на ", "Редакция программы: ", "Издатель: "},
                      AboutCase{UiLanguage::Ukrainian, "Про програму",
                                "Електронна версія «Ціноскоп»", "Випуск № ", "ціни станом на ",
                                "Редакція програми: ", "Видавець: "}),
    [](const ::testing::TestParamInfo<AboutCase>& info) {
        return info.param.language == UiLanguage::Russian ? "ru" : "uk";
    });

// The language chosen from the View menu: the menus, their documents and the chosen mark follow.
TEST(MainWindowKeys, TheViewMenuChangesTheLanguageAndTheMenusFollow) {
    Desk d(sample().dir());
    const auto action = [&](const char* name) {
        auto* a = d.window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    action("miLanguage_en")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(uiLanguage(), UiLanguage::English);
    EXPECT_EQ(d.window->menuBar()->actions().front()->text(), QStringLiteral("&File"));
    EXPECT_EQ(action("mi_bDoc0")->text(), QStringLiteral("&From the editor"));
    EXPECT_TRUE(action("miLanguage_en")->isChecked());
    EXPECT_FALSE(action("miLanguage_ru")->isChecked());
    action("miLanguage_ru")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(uiLanguage(), UiLanguage::Russian);
    EXPECT_EQ(action("mi_bDoc0")->text(), u(u8"&От редактора"));
    EXPECT_TRUE(action("miLanguage_ru")->isChecked());
}

// Each menu command shows its key, and each toolbar button's hint names the key of the command
// that presses it.
TEST(MainWindowKeys, MenusShowTheKeysAndTheToolbarHintsNameThem) {
    Desk d(sample().dir());
    for (const KeyCommand& c : KeyCommands()) {
        if (c.window != KeyWindow::Main) continue;
        SCOPED_TRACE(std::string(c.name));
        auto* a = d.window->findChild<QAction*>(qname(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcuts(), shortcutsOf(c));
        EXPECT_FALSE(a->associatedObjects().isEmpty());
        if (c.toolbarButton.empty()) continue;
        auto* button = d.window->findChild<QAction*>(qname(c.toolbarButton));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->shortcut().isEmpty()) << "one key, one action";
        EXPECT_EQ(button->toolTip(),
                  QStringLiteral("%1 (%2)").arg(button->text(),
                                                a->shortcut().toString(QKeySequence::NativeText)));
    }
}

// The keys the windows bind, as the keys window lists them.
std::multiset<std::string> boundKeys(const QList<QAction*>& actions) {
    std::multiset<std::string> keys;
    for (QAction* a : actions) {
        if (keyCommandOf(a->objectName().toStdString()) == nullptr) continue;
        for (const QKeySequence& k : a->shortcuts())
            keys.insert(k.toString(QKeySequence::NativeText).toStdString());
    }
    return keys;
}

// The keys window lists exactly what the main window, the preview and a document viewer bind.
TEST(MainWindowKeys, TheKeysWindowListsExactlyTheBoundKeys) {
    Desk d(sample().dir());
    std::multiset<std::string> bound = boundKeys(d.window->findChildren<QAction*>());
    opened([] { press(Qt::Key_P, Qt::ControlModifier); },
           [&](QWidget* w) {
               if (qobject_cast<QPrintPreviewDialog*>(w) == nullptr) return;
               for (const auto& k : boundKeys(w->findChildren<QAction*>())) bound.insert(k);
           });
    opened([] { press(Qt::Key_F1); },
           [&](QWidget* w) {
               for (const auto& k : boundKeys(w->findChildren<QAction*>())) bound.insert(k);
           });
    std::multiset<std::string> listed;
    size_t rows = 0;
    const auto commands =
        opened([&] { d.window->findChild<QAction*>(QStringLiteral("miKeys"))->trigger(); },
               [&](QWidget* w) {
                   auto* list = w->findChild<QTableWidget*>(QStringLiteral("keysList"));
                   ASSERT_NE(list, nullptr);
                   rows = static_cast<size_t>(list->rowCount());
                   const std::vector<KeyListingLine> lines = KeyListing();
                   ASSERT_EQ(rows, lines.size());
                   for (int r = 0; r < list->rowCount(); ++r) {
                       if (lines[static_cast<size_t>(r)].keys.empty()) continue;
                       for (const QString& k : list->item(r, 2)->text().split(QStringLiteral(", ")))
                           listed.insert(k.toStdString());
                   }
               });
    EXPECT_EQ(commands, std::vector<std::string>{"fKeys"});
    EXPECT_GT(rows, 0u);
    EXPECT_EQ(listed, bound);
}

// The extract printed to a PDF file from its preview with the keys alone: Ctrl+S, a file name
// typed, Return. Tab reaches every button of the preview's bar, each named.
TEST(PreviewKeys, TheExtractIsSavedAsPdfFromThePreviewWithoutTheMouse) {
    Desk d(sample().dir());
    const std::filesystem::path pdf = sample().dir() / "extract from the preview.pdf";
    std::filesystem::remove(pdf);
    std::set<QString> tabbed;
    std::vector<std::string> inner;
    opened([] { press(Qt::Key_P, Qt::ControlModifier); },
           [&](QWidget* w) {
               if (qobject_cast<QPrintPreviewDialog*>(w) == nullptr) return;
               auto* bar = w->findChild<QToolBar*>();
               ASSERT_NE(bar, nullptr);
               std::set<QString> buttons;
               for (QAction* a : bar->actions()) {
                   if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a));
                       b != nullptr && a->isVisible() && a->isEnabled()) {
                       EXPECT_TRUE(b->isVisible()) << "on the bar, not behind its extension: "
                                                   << b->accessibleName().toStdString();
                       buttons.insert(b->accessibleName());
                       EXPECT_FALSE(b->accessibleName().isEmpty());
                   }
               }
               QWidget* start = QApplication::focusWidget();
               ASSERT_NE(start, nullptr);
               for (int i = 0; i < 40; ++i) {
                   if (auto* b = qobject_cast<QToolButton*>(QApplication::focusWidget()))
                       tabbed.insert(b->accessibleName());
                   press(Qt::Key_Tab);
               }
               EXPECT_EQ(tabbed, buttons) << "Tab reaches every button";
               for (const char* name : {"pvPrint", "pvSavePdf", "pvZoomIn", "pvZoomOut", "pvClose"})
                   EXPECT_NE(w->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
               inner = opened([] { press(Qt::Key_S, Qt::ControlModifier); },
                              [&](QWidget* dialog) {
                                  auto* name =
                                      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                  ASSERT_NE(name, nullptr);
                                  name->setFocus();
                                  name->selectAll();
                                  Desk::typeText(name, qsPath(pdf));
                                  QTest::keyClick(name, Qt::Key_Return);
                              });
           });
    EXPECT_EQ(inner, std::vector<std::string>{"QFileDialog"});
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

// The pixels of a control as its window shows them (a frame drawn over it included).
QImage shown(QWidget* w) {
    QWidget* window = w->window();
    return window->grab(QRect(w->mapTo(window, QPoint(0, 0)), w->size())).toImage();
}

// How many pixels of the control's outer ring of two pixels differ between two pictures.
int ringDifference(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool ring = x < 2 || y < 2 || x >= a.width() - 2 || y >= a.height() - 2;
            if (ring && a.pixel(x, y) != b.pixel(x, y)) ++differ;
        }
    }
    return differ;
}

// Every control Tab reaches shows that it has the focus: its edge changes colour when it takes
// the focus and changes back when it loses it, on both tabs, the lists and the grids included.
TEST(FocusIndicator, EveryControlShowsItHasTheFocus) {
    Desk d(sample().dir(), QSize(1366, 768));
    for (const int page : {0, 1}) {
        d.turnToTab(page);
        std::vector<QWidget*> controls;
        for (const std::string_view n : MainWindowFocusOrder()) {
            if (auto* a = d.window->findChild<QAction*>(qname(n)); a != nullptr && !a->isVisible())
                continue;
            QWidget* w = d.window->findChild<QWidget*>(qname(n));
            if (w != nullptr && w->isVisible() && (w->focusPolicy() & Qt::TabFocus))
                controls.push_back(w);
        }
        ASSERT_GE(controls.size(), page == 0 ? 15u : 8u);
        for (QWidget* w : controls) {
            SCOPED_TRACE(w->objectName().toStdString());
            // The focus somewhere else first: the tab bar, or the first button for the tab bar.
            QWidget* other = controls.front() == w ? controls.back() : controls.front();
            other->setFocus(Qt::TabFocusReason);
            QTest::qWait(5);
            const QImage without = shown(w);
            w->setFocus(Qt::TabFocusReason);
            QTest::qWait(5);
            const QImage with = shown(w);
            const int ring = 2 * (with.width() + with.height()) * 2;
            EXPECT_GE(ringDifference(without, with), ring / 2) << "the focus is seen";
            other->setFocus(Qt::TabFocusReason);
            QTest::qWait(5);
            EXPECT_LE(ringDifference(without, shown(w)), ring / 20) << "and goes with it";
        }
    }
}

// The frame of the other windows: the cover's language box, the correction window's grid.
TEST(FocusIndicator, TheCoverAndTheCorrectionWindowShowItToo) {
    const auto expectSeen = [](QWidget* w, const std::function<void()>& away) {
        away();
        QTest::qWait(5);
        const QImage without = shown(w);
        w->setFocus(Qt::TabFocusReason);
        QTest::qWait(5);
        const int ring = 2 * (w->width() + w->height()) * 2;
        EXPECT_GE(ringDifference(without, shown(w)), ring / 2) << w->objectName().toStdString();
    };
    {
        CourseWindow cover(
            sample().dir(), [] {}, [] {});
        cover.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
        auto* box = cover.findChild<QComboBox*>(QStringLiteral("e_Language"));
        ASSERT_NE(box, nullptr);
        expectSeen(box, [&] { cover.findChild<QWidget*>(QStringLiteral("bDoc0"))->setFocus(); });
    }
    Desk d(sample().dir());
    d.find("e_FilterMarkaOld")->setFocus();
    const auto windows = opened([] { press(Qt::Key_M, Qt::ControlModifier); },
                                [&](QWidget* w) {
                                    QWidget* grid = w->findChild<QWidget*>(QStringLiteral("gComp"));
                                    ASSERT_NE(grid, nullptr);
                                    expectSeen(grid, [&] { grid->clearFocus(); });
                                });
    EXPECT_EQ(windows, std::vector<std::string>{"fComp"});
}

// The editable combo boxes are read by their captions, not by the value they show.
TEST(FocusIndicator, TheTypeBoxesAreNamedByTheirCaptions) {
    Desk d(sample().dir());
    for (const auto& [box, caption] : {std::pair{"e_FilterKuzov", "L_FilterKuzov"},
                                       std::pair{"e_FilterEngine", "L_FilterEngine"}}) {
        SCOPED_TRACE(box);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(d.find(box));
        ASSERT_NE(a, nullptr);
        const QString name = a->text(QAccessible::Name);
        EXPECT_EQ(name, d.find<QLabel>(caption)->text().trimmed());
        EXPECT_NE(name, d.find<QComboBox>(box)->currentText());
        QAccessibleInterface* editor =
            QAccessible::queryAccessibleInterface(d.find<QComboBox>(box)->lineEdit());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(QAccessible::Name), name);
    }
}

}  // namespace
}  // namespace cenoskop

static const auto* const kQt = ::testing::AddGlobalTestEnvironment(
    new cenoskop::testing::QtEnvironment<QApplication>(cenoskop::testing::keepSettingsApart));
