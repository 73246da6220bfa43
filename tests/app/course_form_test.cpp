// The contents window's rules: its creation texts, its layout table, ShowDocument with every
// branch of its messages, and the launch of the main window.
#include "app/core/course_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/core/norm_hour.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "test_issue.h"

namespace cenoskop {
namespace {
namespace fs = std::filesystem;

// Copies the code units of a u8 literal into a std::string byte for byte, so expectations compare
// directly with toUtf8 output and with path strings, without any conversion.
std::string u8s(std::u8string_view s) {
    return std::string(s.begin(), s.end());
}

// The system as ShowDocument sees it: which files exist, whether opening succeeds, the user's
// answers; every call is recorded in order, texts in UTF-8.
struct FakeSystem {
    // Paths that fileExists reports as present; the match is exact path equality, so a path that
    // differs in separators or letter case counts as missing.
    std::vector<fs::path> existing;
    // The answer every openWithSystem call gives; false models a desktop with no program that
    // opens the file.
    bool openSucceeds = true;
    // The single answer confirm gives to every question asked during one ShowDocument call.
    bool answerYes = false;
    // What chooseDisc returns: a disc root, or nullopt when the user cancels the disc prompt.
    std::optional<fs::path> disc;
    // The program's own viewer: absent (nothing), or whether it reads the document.
    std::optional<bool> ownViewerReads;
    // Copied into DocumentPlatform::askForDisc; rows set it false where ShowDocument must end with
    // a message instead of offering the disc question.
    bool askForDisc = true;
    // One entry per platform call, in call order; tests compare the whole vector, so an extra,
    // missing or reordered call fails.
    std::vector<std::string> log;

    // Every callback captures this, so the FakeSystem must outlive each use of the returned
    // platform; the tests keep it on the stack for the whole ShowDocument call.
    DocumentPlatform platform() {
        DocumentPlatform p;
        p.programFolder = "/opt/cenoskop";
        // Linear scan over existing; an exact match anywhere gives true, and duplicates do no
        // harm.
        p.fileExists = [this](const fs::path& path) {
            for (const auto& e : existing) {
                if (e == path) return true;
            }
            return false;
        };
        // Logs the path's native string before answering, so the log shows exactly the path
        // ShowDocument built from programFolder and the document name.
        p.openWithSystem = [this](const fs::path& path) {
            log.push_back("open " + path.string());
            return openSucceeds;
        };
        p.chooseDisc = [this] {
            log.push_back("choose disc");
            return disc;
        };
        // openInOwnViewer stays empty unless ownViewerReads has a value; an empty callback models
        // a program with no viewer of its own, and its value says whether that viewer reads the
        // document.
        if (ownViewerReads) {
            p.openInOwnViewer = [this](const fs::path& path) {
                log.push_back("own viewer " + path.string());
                return *ownViewerReads;
            };
        }
        p.askForDisc = askForDisc;
        // Dialog texts and captions arrive in cp1251 and are converted with toUtf8 so the log
        // matches u8 literals; the caption goes inside the brackets, empty in every expected
        // entry.
        p.dialogs.information = [this](const std::string& text, const std::string& caption) {
            log.push_back("inform [" + toUtf8(caption) + "] " + toUtf8(text));
        };
        // Logs the question under "ask" and returns answerYes; the expected logs show kQuestion
        // here.
        p.dialogs.confirm = [this](const std::string& text, const std::string& caption) {
            log.push_back("ask [" + toUtf8(caption) + "] " + toUtf8(text));
            return answerYes;
        };
        return p;
    }
};

// The absolute path expected from the relative name "Doc\\От редактора.pdf" under /opt/cenoskop:
// the backslash becomes a forward slash.
const std::string kDoc = u8s(u8"/opt/cenoskop/Doc/От редактора.pdf");
// The installer path acrobatInstallerPath gives for the disc root "/media/cdrom" when drive
// letters are not in use.
const std::string kInstaller = "/media/cdrom/Distrib/Acrobat Reader 7 rus.exe";
// The question text with its "\n\r" breaks and leading spaces exactly as the code emits them; the
// comparison is byte for byte.
const std::string kQuestion =
    u8s(u8"Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0\n\r"
        u8"    Если у вас выпуск Ценоскоп позже 50, то инсталлятор может находится \n\r"
        u8"    на оригинальном компакт-диске в директории \\Distrib\\\n\r"
        u8"    Иначе скачайте Acrobat Reader 7.0 из интернета.\n\r"
        u8"Желаете установить Acrobat Reader 7.0 с оригинального компакт-диска?");

// Table-driven: each row configures the fake system and lists the complete expected log, so both
// the order of calls and the absence of any later call are checked.
TEST(ShowDocument, EveryBranchShowsItsMessagesAndOpensWhatItShould) {
    // The last two fields have defaults so the first rows can omit them: nullopt means no own
    // viewer, and askForDisc defaults to true.
    const struct {
        const char* name;
        bool docExists;
        bool openSucceeds;
        bool answerYes;
        std::optional<fs::path> disc;
        bool installerExists;
        std::vector<std::string> expected;
        std::optional<bool> ownViewerReads = std::nullopt;
        bool askForDisc = true;
    } cases[] = {
        {"document missing",
         false,
         true,
         true,
         "/media/cdrom",
         true,
         {"inform [] " + u8s(u8"Файл не найден \n\r(") + kDoc + ")\n\r" +
          u8s(u8"Обратитесь к разработчикам")}},
        {"opened by the system", true, true, true, "/media/cdrom", true, {"open " + kDoc}},
        {"no viewer, answer No",
         true,
         false,
         false,
         "/media/cdrom",
         true,
         {"open " + kDoc, "ask [] " + kQuestion}},
        {"no viewer, Yes, disc prompt cancelled",
         true,
         false,
         true,
         std::nullopt,
         true,
         {"open " + kDoc, "ask [] " + kQuestion, "choose disc"}},
        {"no viewer, Yes, installer on the disc",
         true,
         false,
         true,
         "/media/cdrom",
         true,
         {"open " + kDoc, "ask [] " + kQuestion, "choose disc", "open " + kInstaller}},
        {"no viewer, Yes, installer not on the disc",
         true,
         false,
         true,
         "/media/cdrom",
         false,
         {"open " + kDoc, "ask [] " + kQuestion, "choose disc",
          "inform [] " + u8s(u8"Файл Acrobat Reader 7.0 на диске не найден.\n\r(") + kInstaller +
              ")\n\r" + u8s(u8"Скачайте его из интернета.")}},
        // Where the desktop has no program for PDF, the program's own viewer shows it; the
        // disc's question comes only after that viewer, and only where the disc can be.
        {"no desktop viewer, own viewer reads it",
         true,
         false,
         true,
         "/media/cdrom",
         true,
         {"open " + kDoc, "own viewer " + kDoc},
         true},
        {"no viewer at all, no disc question off Windows",
         true,
         false,
         true,
         "/media/cdrom",
         true,
         {"open " + kDoc, "own viewer " + kDoc,
          "inform [] " +
              u8s(u8"Документ не удалось открыть: нет программы для просмотра PDF.\n\r(") + kDoc +
              ")"},
         false,
         false},
        {"no viewer at all, the disc question last on Windows",
         true,
         false,
         false,
         "/media/cdrom",
         true,
         {"open " + kDoc, "own viewer " + kDoc, "ask [] " + kQuestion},
         false,
         true},
        {"opened by the system, own viewer untouched",
         true,
         true,
         true,
         "/media/cdrom",
         true,
         {"open " + kDoc},
         true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh FakeSystem per row, so no log entry or setting carries over from one case into
        // the next.
        FakeSystem system;
        if (c.docExists) system.existing.push_back(kDoc);
        if (c.installerExists) system.existing.push_back(kInstaller);
        system.openSucceeds = c.openSucceeds;
        system.answerYes = c.answerYes;
        system.disc = c.disc;
        system.ownViewerReads = c.ownViewerReads;
        system.askForDisc = c.askForDisc;
        // The name is given in cp1251 with a backslash, as the contents table stores it; the
        // expected "open" entry shows it resolved under programFolder with a forward slash.
        ShowDocument(system.platform(), cp(u8"Doc\\От редактора.pdf"));
        EXPECT_EQ(system.log, c.expected);
    }
}

// The file is written under "doc" in lower case while the name asks for "Doc"; the expected path
// keeps the on-disk spelling, so the lookup must match the folder whatever its case.
TEST(ShowDocument, FindsTheDocumentUnderTheProgramFolderWhateverTheFolderCase) {
    testing::TempIssue issue;
    issue.writeRaw(u8s(u8"doc/Прайс-лист.pdf"), "%PDF-1.4");
    DocumentPlatform platform;  // the real file-exists test
    platform.programFolder = issue.dir();
    std::vector<fs::path> opened;
    // Collects every path handed to the system; exactly one must arrive.
    platform.openWithSystem = [&](const fs::path& p) {
        opened.push_back(p);
        return true;
    };
    // Any information dialog fails the test here, since the document exists.
    platform.dialogs.information = [](const std::string& text, const std::string&) {
        ADD_FAILURE() << toUtf8(text);
    };
    ShowDocument(platform, cp(u8"Doc\\Прайс-лист.pdf"));
    ASSERT_EQ(opened.size(), 1u);
    // The opened path uses the folder's real spelling "doc", not the requested "Doc".
    EXPECT_EQ(opened[0], issue.dir() / "doc" / u8s(u8"Прайс-лист.pdf"));

    // A folder in the document's place is not a document.
    fs::create_directories(issue.dir() / "doc" / "Folder.pdf");
    // Receives the last information text; it stays empty if no message is shown.
    std::string shown;
    platform.dialogs.information = [&](const std::string& text, const std::string&) {
        shown = toUtf8(text);
    };
    // A plain ASCII name needs no cp conversion; a directory with the document's name must yield
    // the not-found message, so the existence test has to reject directories.
    ShowDocument(platform, "Doc\\Folder.pdf");
    // The not-found message carries the resolved path with the folder's real case, in parentheses
    // after "\n\r".
    EXPECT_EQ(shown, u8s(u8"Файл не найден \n\r(") + (issue.dir() / "doc" / "Folder.pdf").string() +
                         ")\n\r" + u8s(u8"Обратитесь к разработчикам"));
}

// The bool picks the drive-letter style: true joins with backslashes, false with forward slashes;
// a trailing separator on the root, as in "E:\\" or "/media/cdrom/", is not doubled.
TEST(ShowDocument, InstallerPathWithAndWithoutDriveLetters) {
    EXPECT_EQ(acrobatInstallerPath("D:", true).string(), "D:\\Distrib\\Acrobat Reader 7 rus.exe");
    EXPECT_EQ(acrobatInstallerPath("E:\\", true).string(), "E:\\Distrib\\Acrobat Reader 7 rus.exe");
    EXPECT_EQ(acrobatInstallerPath("/media/cdrom", false).string(), kInstaller);
    EXPECT_EQ(acrobatInstallerPath("/media/cdrom/", false).string(), kInstaller);
}

TEST(CourseForm, CreationSetsTheIssueTextsAndTheApplicationTitle) {
    // Empty platform and empty actions: creation must not need any of their callbacks.
    CourseForm form({}, {});
    EXPECT_EQ(toUtf8(form.applicationTitle), u8s(u8"Ценоскоп"));
    form.FormCreate();
    // bDoc8's caption is two lines: the first padded with 23 spaces, then "\n\r" and the second.
    EXPECT_EQ(toUtf8(form.bDoc8Caption), u8s(u8"Стоимость нормо-часа") + std::string(23, ' ') +
                                             "\n\r" + u8s(u8"ремонтно-восстановительных работ"));
    EXPECT_EQ(toUtf8(form.applicationTitle), u8s(u8"ЦС - 60"));
    EXPECT_EQ(toUtf8(form.L_version.caption), u8s(u8"№60"));
    EXPECT_EQ(toUtf8(form.L_MONTH.caption), u8s(u8"август"));
    // The year is compared as plain bytes, since digits are identical in cp1251 and UTF-8.
    EXPECT_EQ(form.L_Year.caption, "2011");
    EXPECT_EQ(toUtf8(CourseCaption()), u8s(u8"Электронная версия \"Ценоскоп\""));
    // The window shows bDoc8's caption as creation set it, the others' from the table.
    EXPECT_EQ(form.buttonCaption(*findCourseButton("bDoc8")), form.bDoc8Caption);
    EXPECT_EQ(toUtf8(form.buttonCaption(*findCourseButton("bDoc0"))), u8s(u8"От редактора"));
    // The products of the issue's year, their document named alike.
    const CourseButton& products = *findCourseButton("b_Subscribe");
    // The table caption "Продукция %1 года" has the issue's year put in place of %1, and the
    // document name carries the same year.
    EXPECT_EQ(toUtf8(form.buttonCaption(products)), u8s(u8"Продукция 2011 года"));
    EXPECT_EQ(toUtf8(products.document), u8s(u8"Doc\\Продукция 2011 года.pdf"));
}

// Entry-by-entry comparison against the expected list, so the order of CourseButtons is checked
// along with its contents.
TEST(CourseForm, LayoutTableHoldsEveryButtonInColumnOrder) {
    const struct {
        const char* name;
        std::u8string caption;
        int left, top, width, height;
        uint32_t color;
    } expected[] = {
        {"bDoc0", u8"От редактора", 488, 54, 292, 24, kCourseNavy},
        {"bDoc1", u8"Наука и практика", 488, 79, 292, 24, kCourseNavy},
        {"bDoc6", u8"Как пользоваться Ценоскоп", 488, 103, 292, 24, kCourseNavy},
        {"bDoc7", u8"Корректировка стоимости", 488, 128, 292, 24, kCourseNavy},
        {"bDoc8", u8"", 488, 153, 292, 37, kCourseNavy},
        {"b_Doc9", u8"Условные обозначения оборудования", 488, 190, 292, 24, kCourseNavy},
        {"bCenoskop", u8"Запуск \"Ценоскоп\"", 488, 226, 292, 27, kCourseGreen},
        {"bDoc9", u8"", 488, 265, 292, 24, kCourseNavy},
        {"bDoc10", u8"", 488, 290, 292, 24, kCourseNavy},
        {"bDoc11", u8"", 488, 315, 292, 24, kCourseNavy},
        {"SpeedButton2", u8"", 488, 340, 292, 24, kCourseNavy},
        {"bDoc13", u8"", 488, 365, 292, 24, kCourseNavy},
        {"b_Order", u8"Как заказать продукцию", 488, 390, 292, 24, kCourseNavy},
        {"b_Subscribe", u8"Продукция %1 года", 488, 415, 292, 24, kCourseRed},
        {"bDoc12", u8"Прайс-лист", 488, 446, 177, 27, kCourseRed},
        {"SpeedButton1", u8"Выход", 701, 446, 80, 27, kCourseNavy},
    };
    const auto& buttons = CourseButtons();
    // ASSERT stops on a size mismatch, since the loop would otherwise index expected past its end.
    ASSERT_EQ(buttons.size(), std::size(expected));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& b = buttons[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(b.name, e.name);
        const std::string caption = toUtf8(b.caption);
        // An empty expected caption stands either for bDoc8, whose caption comes from FormCreate,
        // or for a product button whose text is checked only in shape.
        if (!e.caption.empty()) {
            EXPECT_EQ(caption, u8s(e.caption));
        } else if (b.name != "bDoc8") {
            // The product buttons: "О программе" and a product name in quotation marks.
            EXPECT_TRUE(caption.starts_with(u8s(u8"О программе \""))) << caption;
            EXPECT_TRUE(caption.ends_with("\"")) << caption;
        }
        EXPECT_EQ(b.left, e.left);
        EXPECT_EQ(b.top, e.top);
        EXPECT_EQ(b.width, e.width);
        EXPECT_EQ(b.height, e.height);
        EXPECT_EQ(b.color, e.color);
        // The document column's captions stand 10 pixels from the left edge; the bottom row's
        // in the middle.
        const bool bottomRow = b.top == 446;
        // Alignment follows from top alone: only bDoc12 and SpeedButton1 sit at 446, so only they
        // are centred with indent 0.
        EXPECT_EQ(b.alignment, bottomRow ? CaptionAlignment::Centre : CaptionAlignment::Left);
        EXPECT_EQ(b.captionIndent, bottomRow ? 0 : 10);
        // The launch and exit buttons open no document; every other one does (bDoc8 the viewer).
        EXPECT_EQ(b.click, b.name == "bCenoskop"      ? CourseClick::Launch
                           : b.name == "SpeedButton1" ? CourseClick::Exit
                                                      : CourseClick::Document);
    }
    // A window of fixed size with a close box only.
    EXPECT_EQ(kCourseBorder, (WindowBorder{false, false, false, true}));
}

// Each row puts only that button's own document into the fake file list, so opening any other path
// would add a not-found message and fail the log comparison.
TEST(CourseForm, DocumentButtonsOpenTheirDocumentsAndBDoc8TheViewer) {
    const struct {
        const char* button;
        std::u8string path;  // under /opt/cenoskop; empty: no document opened
    } cases[] = {
        {"bDoc0", u8"Doc/От редактора.pdf"},
        {"bDoc1", u8"Doc/Наука и практика.pdf"},
        {"bDoc6", u8"Doc/Как пользоваться Ценоскоп.pdf"},
        {"bDoc7", u8"Doc/Корректировка стоимости.pdf"},
        {"b_Doc9", u8"Doc/Условные обозначения.pdf"},
        {"b_Order", u8"Doc/Как заказать продукцию.pdf"},
        {"b_Subscribe", u8"Doc/Продукция 2011 года.pdf"},
        {"bDoc12", u8"Doc/Прайс-лист.pdf"},
        {"bDoc8", u8""},
        {"bCenoskop", u8""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        FakeSystem system;
        // For rows with an empty path this adds the bare folder, which no call asks about.
        system.existing.push_back("/opt/cenoskop/" + u8s(c.path));
        int viewerOpened = 0;
        CourseForm form(system.platform(), {});
        // The viewer action is replaced by a counter, so bDoc8's click is seen without creating a
        // viewer.
        form.actions.openNormHourViewer = [&] { ++viewerOpened; };
        form.documentButtonClick(c.button);
        // For bDoc8 and bCenoskop no platform call of any kind may happen.
        if (c.path.empty()) {
            EXPECT_TRUE(system.log.empty());
        } else {
            // The table stores backslashes; the path handed to the system has forward slashes
            // under the program folder.
            EXPECT_EQ(system.log, std::vector<std::string>{"open /opt/cenoskop/" + u8s(c.path)});
        }
        EXPECT_EQ(viewerOpened, std::string(c.button) == "bDoc8" ? 1 : 0);
    }
    // The product descriptions each name a document of their own.
    std::vector<std::string> products;
    // The five product-description buttons, whose captions the layout test checks only in shape.
    for (const char* name : {"bDoc9", "bDoc10", "bDoc11", "SpeedButton2", "bDoc13"}) {
        const auto document = toUtf8(findCourseButton(name)->document);
        EXPECT_TRUE(document.starts_with("Doc\\") && document.ends_with(".pdf")) << document;
        // Counts the document among those already collected: each must be new, so no two product
        // buttons share one.
        EXPECT_EQ(std::count(products.begin(), products.end(), document), 0) << document;
        products.push_back(document);
    }
}

// Records the launch's steps in order; a step named in `failAt` raises.
struct LaunchRecorder {
    std::vector<std::string> steps;
    // A step name, or "trace " followed by a trace line; the empty string matches no step used
    // here.
    std::string failAt;
    // The returned callback logs its name before it may throw, so a failing step still shows up in
    // steps.
    std::function<void()> step(const std::string& name) {
        return [this, name] {
            steps.push_back(name);
            // Code 2 for action steps and code 5 for trace lines; the tests check only the
            // exception type.
            if (name == failAt) throw EInOutError(2, "File not found");
        };
    }
    CourseActions actions() {
        CourseActions a;
        a.createMainWindow = step("create");
        a.hideContents = step("hide");
        a.showMainWindow = step("show");
        a.quit = step("quit");
        a.closeTrace = step("close trace");
        // Trace lines are logged with a "trace " prefix, which failAt must include to make a trace
        // line fail.
        a.trace = [this](std::string_view line) {
            steps.push_back("trace " + std::string(line));
            if ("trace " + std::string(line) == failAt) throw EInOutError(5, "File access denied");
        };
        return a;
    }
};

// Each failure row expects the steps up to and including the failing one and nothing after it,
// with the contents window still visible.
TEST(CourseForm, LaunchCreatesTracesHidesAndShowsInOrderAndStopsAtAnError) {
    const struct {
        const char* failAt;
        std::vector<std::string> steps;
        bool visibleAfter;
    } cases[] = {
        {"", {"create", "trace bCenoskopClick", "hide", "trace fMain.Show", "show"}, false},
        {"create", {"create"}, true},
        {"trace bCenoskopClick", {"create", "trace bCenoskopClick"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failAt);
        LaunchRecorder recorder;
        recorder.failAt = c.failAt;
        CourseForm form({}, recorder.actions());
        // An empty failAt marks the success row.
        if (std::string(c.failAt).empty()) {
            form.bCenoskopClick();
            EXPECT_TRUE(form.launched);
        } else {
            EXPECT_THROW(form.bCenoskopClick(), EInOutError);
            // When a step raises, launched stays false and visible keeps its initial true.
            EXPECT_FALSE(form.launched);
        }
        EXPECT_EQ(recorder.steps, c.steps);
        EXPECT_EQ(form.visible, c.visibleAfter);
    }
}

// The exit button calls quit and FormClose calls closeTrace; the close box does both, closing the
// trace first.
TEST(CourseForm, ExitButtonEndsTheProgramAndClosingClosesTheTrace) {
    LaunchRecorder recorder;
    CourseForm form({}, recorder.actions());
    form.SpeedButton1Click();
    form.FormClose();
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"quit", "close trace"}));
    // The close box closes the trace and ends the program.
    recorder.steps.clear();
    form.CloseBoxClick();
    EXPECT_EQ(recorder.steps, (std::vector<std::string>{"close trace", "quit"}));
}

}  // namespace
}  // namespace cenoskop
