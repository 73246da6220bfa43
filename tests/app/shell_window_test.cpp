// The contents window, the norm-hour viewer, the error box and the program's start-up, run
// headless: widgets are found by their system names.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <vector>

#ifdef CENOSKOP_HAVE_QTPDF
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPdfWriter>
#endif

#include "app/application.h"
#include "app/core/course_form.h"
#include "app/core/norm_hour.h"
#include "app/course_window.h"
#include "app/message_boxes.h"
#include "app/norm_hour_window.h"
#include "boxes_during.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "modal_windows.h"
#include "qt/qt_text.h"
#include "qt_environment.h"
#include "test_issue.h"
#include "widget_fit.h"

namespace cenoskop {
namespace {
namespace fs = std::filesystem;
using testing::boxesDuring;

const fs::path kBin = CENOSKOP_BIN_DIR;

// Captures what the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

template <typename W = QWidget>
W* child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

TEST(CourseWindow, ShowsTheLayoutAndTheIssueTexts) {
    CourseWindow window(
        kBin, [] {}, [] {});
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("fCourse"));
    EXPECT_EQ(window.windowTitle(), u(u8"Электронная версия \"Ценоскоп\""));
    EXPECT_EQ(window.size(), QSize(800, 494));
    EXPECT_EQ(window.minimumWidth(), window.maximumWidth());

    const struct {
        const char* name;
        QRect geometry;
        QString text;
    } buttons[] = {
        {"bDoc0", {488, 54, 292, 24}, u(u8"От редактора")},
        {"bDoc8",
         {488, 153, 292, 37},
         u(u8"Стоимость нормо-часа                       \nремонтно-восстановительных работ")},
        {"bCenoskop", {488, 226, 292, 27}, u(u8"Запуск \"Ценоскоп\"")},
        {"b_Subscribe", {488, 415, 292, 24}, u(u8"Продукция 2011 года")},
        {"bDoc12", {488, 446, 177, 27}, u(u8"Прайс-лист")},
        {"SpeedButton1", {701, 446, 80, 27}, u(u8"Выход")},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* button = child<QPushButton>(&window, b.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), b.geometry);
        EXPECT_EQ(button->text(), b.text);
        EXPECT_TRUE(button->isVisible());
    }
    const struct {
        const char* name;
        QString text;
    } labels[] = {{"L_version", u(u8"№60")},
                  {"L_MONTH", u(u8"август")},
                  {"L_Year", u(u8"2011")},
                  {"Label1", u(u8"Оглавление:")}};
    for (const auto& l : labels) {
        auto* label = child<QLabel>(&window, l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), l.text) << l.name;
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << l.name;
    }
    EXPECT_EQ(child(&window, "Label1")->pos(), QPoint(487, 26));
    auto* badge = child(&window, "Panel1");
    EXPECT_EQ(badge->geometry(), QRect(100, 299, 73, 59));
    EXPECT_EQ(badge->palette().color(QPalette::Window), QColor(0xFF, 0xF2, 0x00));
    EXPECT_EQ(child(&window, "rzBack")->geometry(), QRect(0, 0, 800, 494));
    EXPECT_EQ(applicationTitle(), cp(u8"ЦС - 60"));
}

TEST(CourseWindow, DocumentButtonsOpenTheIssueDocumentsOrSayTheyAreMissing) {
    UrlCatcher catcher;
    {
        CourseWindow window(
            kBin, [] {}, [] {});
        window.show();
        const auto boxes = boxesDuring([&] { child<QPushButton>(&window, "bDoc6")->click(); });
        EXPECT_TRUE(boxes.empty());
        ASSERT_EQ(catcher.opened.size(), 1);
        const fs::path opened = catcher.opened[0].toLocalFile().toStdString();
        EXPECT_EQ(opened, kBin / "Doc" / u(u8"Как пользоваться Ценоскоп.pdf").toStdString());
        EXPECT_TRUE(fs::is_regular_file(opened));
    }
    catcher.opened.clear();
    testing::TempIssue empty;
    CourseWindow window(
        empty.dir(), [] {}, [] {});
    window.show();
    const auto boxes = boxesDuring([&] { child<QPushButton>(&window, "bDoc0")->click(); });
    EXPECT_TRUE(catcher.opened.empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, u(u8"ЦС - 60"));
    EXPECT_EQ(boxes[0].text, u(u8"Файл не найден \n(") +
                                 QString::fromStdString((empty.dir() / "Doc").string()) +
                                 u(u8"/От редактора.pdf)\nОбратитесь к разработчикам"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_TRUE(window.isVisible());
}

TEST(CourseWindow, LaunchHidesTheContentsForGoodAndShowsTheMainWindow) {
    QMainWindow* mainWindow = nullptr;
    std::vector<std::string> order;
    CourseWindow window(
        kBin,
        [&] {
            order.push_back("create");
            mainWindow = new QMainWindow;
        },
        [&] {
            order.push_back("show");
            mainWindow->show();
        });
    window.show();
    child<QPushButton>(&window, "bCenoskop")->click();
    EXPECT_EQ(order, (std::vector<std::string>{"create", "show"}));
    EXPECT_FALSE(window.isVisible());
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_TRUE(mainWindow->isVisible());
    delete mainWindow;
}

// A widget whose event handler raises, as a form model's reaction may.
class Raiser : public QObject {
  public:
    std::function<void()> raise;
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) raise();
        return QObject::event(e);
    }
};

TEST(ErrorBox, EveryErrorOfAHandlerIsShownAndTheProgramGoesOn) {
    const struct {
        const char* name;
        std::function<void()> raise;
        QString text;
    } cases[] = {
        {"cp1251 message without a full stop", [] { throw EInOutError(2, cp(u8"Нет файла")); },
         u(u8"Нет файла.")},
        {"message with its full stop", [] { throw ECryptError("Bad line."); },
         QStringLiteral("Bad line.")},
        {"standard error", [] { throw std::runtime_error("boom"); }, QStringLiteral("boom.")},
        {"markup stays text", [] { throw Exception("<b>x</b> <img src=a.png>"); },
         QStringLiteral("<b>x</b> <img src=a.png>.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Raiser raiser;
        raiser.raise = c.raise;
        const int before = Application::errorsShown();
        const auto boxes = boxesDuring([&] {
            QCoreApplication::postEvent(&raiser, new QEvent(QEvent::User));
            QCoreApplication::processEvents();
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.text);
        EXPECT_EQ(boxes[0].title, u(u8"ЦС - 60"));
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].format, Qt::PlainText);
        EXPECT_EQ(Application::errorsShown(), before + 1);
    }
    // A direct call from main under the same guard.
    const auto boxes = boxesDuring([] {
        EXPECT_FALSE(Application::guard([] { throw Exception("direct"); }));
        EXPECT_TRUE(Application::guard([] {}));
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("direct."));
}

TEST(MessageBoxes, DataTextIsShownAsPlainText) {
    const std::string markup = "<b>bold</b> <a href=\"file:///etc\">link</a> <img src=x.png>";
    const auto boxes = boxesDuring(
        [&] {
            informationBox(nullptr, markup);
            EXPECT_FALSE(confirmBox(nullptr, markup, cp(u8"Вопрос")));
        },
        QMessageBox::No);
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, QString::fromStdString(markup));
        EXPECT_EQ(box.format, Qt::PlainText);
    }
    EXPECT_EQ(boxes[0].title, u(u8"ЦС - 60"));
    EXPECT_EQ(boxes[1].title, u(u8"Вопрос"));
    EXPECT_EQ(boxes[1].icon, QMessageBox::Question);
    // Line breaks written as LF CR show as one break.
    EXPECT_EQ(screenText("a\n\rb\r\nc"), QStringLiteral("a\nb\nc"));
}

// The question about the PDF reader keeps each of its lines whole: the box does not break a
// line in the middle of a sentence.
TEST(MessageBoxes, EachLineOfTheReaderQuestionStaysWhole) {
    int checked = 0;
    testing::whileModalsOpen<QMessageBox>(
        [] { EXPECT_FALSE(confirmBox(nullptr, AcrobatQuestion(), "")); },
        [&](QMessageBox* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QStringList lines = label->text().split(u'\n');
            EXPECT_EQ(lines.size(), 5);
            testing::expectEachLineFits(label);
            // Laid out at the label's width, the text takes one line per line of its own.
            EXPECT_LE(label->heightForWidth(label->width()),
                      lines.size() * label->fontMetrics().lineSpacing() + 4);
            ++checked;
        },
        QMessageBox::No);
    EXPECT_EQ(checked, 1);
}

#ifdef CENOSKOP_HAVE_QTPDF

QPdfView* pdfView(NormHourWindow& viewer) {
    return qobject_cast<QPdfView*>(viewer.documentView());
}

void clickRegion(NormHourWindow& viewer, int row) {
    auto* list = viewer.findChild<QListWidget*>(QStringLiteral("lb_Region"));
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

TEST(NormHourWindow, TurnsToTheRegionsPagesOfTheDocument) {
    NormHourWindow viewer(kBin, nullptr);
    const auto boxes = boxesDuring([&] {
        viewer.show();
        QTest::qWait(50);
    });
    EXPECT_TRUE(boxes.empty());
    QPdfView* view = pdfView(viewer);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->document()->pageCount(), 56);
    auto* list = viewer.findChild<QListWidget*>(QStringLiteral("lb_Region"));
    ASSERT_EQ(list->count(), 26);
    // Opening selects "АР Крым" but shows page 1.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(view->pageNavigator()->currentPage(), 0);
    EXPECT_EQ(viewer.windowTitle(), u(u8"Стоимость нормо-часа ремонтно-восстановительных работ"));

    for (const int row : {0, 5, 6, 14, 15, 19, 20, 24, 25, 3}) {
        SCOPED_TRACE(row);
        const auto& region = RegionPages()[static_cast<size_t>(row)];
        clickRegion(viewer, row);
        EXPECT_EQ(view->pageNavigator()->currentPage(), region.page - 1);
        // The document holds the region on that page.
        const QString pageText = view->document()->getAllText(region.page - 1).text();
        EXPECT_TRUE(pageText.contains(QString::fromStdString(toUtf8(region.region))));
    }
    // Clicking the selected entry again turns back to its page.
    view->pageNavigator()->jump(40, {}, 0);
    clickRegion(viewer, 3);
    EXPECT_EQ(view->pageNavigator()->currentPage(), 8);
    // Moving through the list with the keyboard turns the pages too.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(view->pageNavigator()->currentPage(), 9);
}

// The page at the view's top edge, from the scroll bar alone: the document's pages are of one
// size, so the scrolled height is shared evenly between them.
int pageInView(QPdfView* view) {
    const QScrollBar* bar = view->verticalScrollBar();
    const double content = bar->maximum() + bar->pageStep();
    return static_cast<int>((bar->value() + 1) * view->document()->pageCount() / content);
}

// Restoring, maximising and resizing rescale the pages; the region's page stays in view, also
// when the user has scrolled into it.
TEST(NormHourWindow, KeepsTheChosenRegionsPageInViewThroughResizes) {
    NormHourWindow viewer(kBin, nullptr);
    boxesDuring([&] {
        viewer.show();
        QTest::qWait(50);
    });
    QPdfView* view = pdfView(viewer);
    ASSERT_NE(view, nullptr);
    int row = -1;
    for (size_t r = 0; r < RegionPages().size(); ++r)
        if (RegionPages()[r].region == cp(u8"Запорожская область")) row = static_cast<int>(r);
    ASSERT_GE(row, 0);
    const int page = RegionPages()[static_cast<size_t>(row)].page - 1;
    clickRegion(viewer, row);
    ASSERT_EQ(pageInView(view), page);
    const std::function<void()> changes[] = {
        [&] { viewer.showNormal(); },      [&] { viewer.showMaximized(); },
        [&] { viewer.showNormal(); },      [&] { viewer.resize(420, 500); },
        [&] { viewer.resize(1000, 760); }, [&] { viewer.resize(600, 480); },
    };
    int step = 0;
    for (const auto& change : changes) {
        SCOPED_TRACE(step++);
        change();
        QTest::qWait(30);
        EXPECT_EQ(pageInView(view), page);
        // Scrolled to the page's lower half for the next change: it stays in view.
        QScrollBar* bar = view->verticalScrollBar();
        const double pageHeight =
            static_cast<double>(bar->maximum() + bar->pageStep()) / view->document()->pageCount();
        bar->setValue(static_cast<int>((page + 0.6) * pageHeight));
        ASSERT_EQ(pageInView(view), page);
    }
    EXPECT_EQ(pageInView(view), page);
}

TEST(NormHourWindow, ARegionPageBeyondAShortDocumentShowsItsLastPage) {
    testing::TempIssue issue;
    fs::create_directories(issue.dir() / "Doc");
    {
        QPdfWriter writer(QString::fromStdString(issue.dir().string()) +
                          u(u8"/Doc/Стоимость нормо-часа.pdf"));
        QPainter painter(&writer);
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) writer.newPage();
            painter.drawText(100, 100, QString::number(page));
        }
    }
    NormHourWindow viewer(issue.dir(), nullptr);
    viewer.show();
    QTest::qWait(50);
    QPdfView* view = pdfView(viewer);
    ASSERT_EQ(view->document()->pageCount(), 3);
    clickRegion(viewer, 1);  // page 3
    EXPECT_EQ(view->pageNavigator()->currentPage(), 2);
    clickRegion(viewer, 20);  // page 44
    EXPECT_EQ(view->pageNavigator()->currentPage(), 2);
    clickRegion(viewer, 0);  // page 2
    EXPECT_EQ(view->pageNavigator()->currentPage(), 1);
}

TEST(NormHourWindow, HideGivesTheWholeWindowToTheDocumentAndReloadsIt) {
    NormHourWindow viewer(kBin, nullptr);
    viewer.show();
    QTest::qWait(50);
    QPdfView* view = pdfView(viewer);
    clickRegion(viewer, 12);
    ASSERT_EQ(view->pageNavigator()->currentPage(), 31);
    auto* panel = viewer.findChild<QWidget*>(QStringLiteral("Panel1"));
    QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("b_Hide")), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(view->geometry().left(), 0);
    EXPECT_EQ(view->width(), viewer.width());
    EXPECT_EQ(view->pageNavigator()->currentPage(), 0);
}

// The page view's keys: Ctrl+F and a region's name find its page, F3 the next page holding it,
// PgDown and PgUp turn a page, Ctrl++ and Ctrl+- zoom.
TEST(NormHourWindow, TheKeysFindARegionTurnPagesAndZoom) {
    NormHourWindow viewer(kBin, nullptr);
    viewer.show();
    QTest::qWait(50);
    QPdfView* view = pdfView(viewer);
    ASSERT_NE(view, nullptr);
    view->setFocus();
    const auto page = [&] { return view->pageNavigator()->currentPage(); };
    const auto holds = [&](int p, const QString& text) {
        return view->document()->getAllText(p).text().contains(text, Qt::CaseInsensitive);
    };
    // PgDown past the title page, which lists every region.
    QTest::keyClick(view, Qt::Key_PageDown);
    ASSERT_EQ(page(), 1);
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QTest::qWait(20);  // the search bar laid out over the view, as for a user
    auto* text = viewer.findChild<QLineEdit*>(QStringLiteral("dvFindText"));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->hasFocus()) << "Ctrl+F goes to the search box";
    EXPECT_FALSE(text->accessibleName().isEmpty());
    const auto type = [&](const QString& s) {
        text->selectAll();
        for (const QChar c : s)
            QTest::sendKeyEvent(QTest::Click, text, Qt::Key_unknown, QString(c), {});
    };
    // Typed in another case than the document's: "одесская" finds "Одесская область".
    type(u(u8"одесская"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(page(), 35);
    EXPECT_TRUE(viewer.findChild<QWidget*>(QStringLiteral("Panel1"))->isVisible())
        << "Return searched and pressed no button of the window";
    EXPECT_EQ(viewer.findChild<QLabel*>(QStringLiteral("dvFindResult"))->text(),
              u(u8"Страница 36"));
    // F3: the next page that holds it, after this one.
    QTest::keyClick(text, Qt::Key_F3);
    EXPECT_NE(page(), 35);
    EXPECT_TRUE(holds(page(), u(u8"Одесская")));
    type(u(u8"нет такой области"));
    const int before = page();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(page(), before) << "a text found nowhere turns no page";
    EXPECT_EQ(viewer.findChild<QLabel*>(QStringLiteral("dvFindResult"))->text(), u(u8"Не найдено"));
    view->setFocus();
    view->pageNavigator()->jump(20, {}, 0);
    QTest::keyClick(view, Qt::Key_PageDown);
    EXPECT_EQ(page(), 21);
    QTest::keyClick(view, Qt::Key_PageUp);
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(page(), 19);
    const qreal zoom = view->zoomFactor();
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(view->zoomFactor(), zoom);
    EXPECT_EQ(view->zoomMode(), QPdfView::ZoomMode::Custom);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_LT(view->zoomFactor(), zoom);
}

TEST(NormHourWindow, PanelButtonsKeepToTheBottomAndCloseCloses) {
    NormHourWindow viewer(kBin, nullptr);
    viewer.show();
    QTest::qWait(50);
    auto* panel = viewer.findChild<QWidget*>(QStringLiteral("Panel1"));
    auto* close = viewer.findChild<QPushButton*>(QStringLiteral("b_Close"));
    auto* hide = viewer.findChild<QPushButton*>(QStringLiteral("b_Hide"));
    auto* list = viewer.findChild<QListWidget*>(QStringLiteral("lb_Region"));
    EXPECT_EQ(close->geometry(), QRect(104, panel->height() - 34, 80, 27));
    EXPECT_EQ(hide->geometry(), QRect(21, panel->height() - 34, 80, 27));
    EXPECT_EQ(list->height(), panel->height() - 41);
    EXPECT_EQ(viewer.minimumSize(), QSize(230, 480));
    QTest::mouseClick(close, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_FALSE(viewer.isVisible());
}

TEST(NormHourWindow, MissingDocumentIsReportedAndTheViewerStaysEmpty) {
    testing::TempIssue empty;
    const QString path =
        QString::fromStdString((empty.dir() / "Doc").string()) + u(u8"/Стоимость нормо-часа.pdf");
    NormHourWindow viewer(empty.dir(), nullptr);
    const auto boxes = boxesDuring([&] {
        viewer.show();
        QTest::qWait(50);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u(u8"Файл с нормо-часами не найден \n(") + path + u')');
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(pdfView(viewer)->document()->pageCount(), 0);
    // Choosing a region with no document loaded changes nothing.
    clickRegion(viewer, 4);
    EXPECT_EQ(pdfView(viewer)->pageNavigator()->currentPage(), 0);
}

// A damaged document (here not a PDF at all) is said to be damaged; before, it went to the
// system's viewer, and with none the user was asked to install a PDF reader.
TEST(NormHourWindow, ADamagedDocumentIsSaidToBeDamaged) {
    testing::TempIssue issue;
    issue.writeRaw(u(u8"Doc/Стоимость нормо-часа.pdf").toStdString(), "not a PDF at all");
    EXPECT_THROW(NormHourWindow(issue.dir(), nullptr), DocumentDamaged);
    UrlCatcher catcher;
    CourseWindow window(
        issue.dir(), [] {}, [] {});
    window.show();
    const auto boxes = boxesDuring([&] { child<QPushButton>(&window, "bDoc8")->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u(u8"Файл с нормо-часами повреждён и не может быть показан \n(") +
                                 QString::fromStdString(issue.dir().string()) +
                                 u(u8"/Doc/Стоимость нормо-часа.pdf)"));
    EXPECT_TRUE(catcher.opened.empty());
}

#endif

// The program itself: start-up order and its failure before any window.
TEST(Program, StartsFromAnotherFolderAndFailsClearlyWithoutItsStartupTable) {
    const QString program = QString::fromStdString((kBin / "cenoskop").string());
    QProcess run;
    run.setWorkingDirectory(QStringLiteral("/"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.start(program, {QStringLiteral("--exit-after-show")});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(run.readAllStandardOutput().startsWith("main window shown after "));

    // A copy of the program in a folder without Data, started there: it stops before any
    // window with a message naming the file, on standard error and in a box (reported and
    // closed by the smoke run).
    testing::TempIssue bare;
    const fs::path copy = bare.dir() / "cenoskop";
    fs::copy_file(kBin / "cenoskop", copy);
    QProcess failing;
    failing.setWorkingDirectory(QString::fromStdString(bare.dir().string()));
    // No language remembered from another run; the printed Russian chosen for this one.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(bare.dir().string()));
    failing.setProcessEnvironment(env);
    failing.start(
        QString::fromStdString(copy.string()),
        {QStringLiteral("--exit-after-show"), QStringLiteral("--lang"), QStringLiteral("ru")});
    ASSERT_TRUE(failing.waitForFinished(60000));
    EXPECT_EQ(failing.exitCode(), 1);
    const QString box = QString::fromUtf8(failing.readAllStandardOutput());
    EXPECT_TRUE(box.startsWith(u(u8"box: Не найден файл DATA\\VINCode.dat (")))
        << box.toStdString();
    const QString err = QString::fromUtf8(failing.readAllStandardError());
    EXPECT_TRUE(err.contains(u(u8"Не найден файл DATA\\VINCode.dat"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QString::fromStdString((bare.dir() / "Data").string())))
        << err.toStdString();

    // On a Ukrainian desktop, without a choice, the message is Ukrainian.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8"));
    failing.setProcessEnvironment(env);
    failing.start(QString::fromStdString(copy.string()), {QStringLiteral("--exit-after-show")});
    ASSERT_TRUE(failing.waitForFinished(60000));
    EXPECT_NE(failing.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(failing.readAllStandardError())
                    .contains(u(u8"Не знайдено файл DATA\\VINCode.dat")));
}

// The smoke run always ends: a box on the way (the main window's data failing to load) is
// reported and closed, and a settings file that is no regular file (a FIFO, which would wait
// for a writer for ever) is passed by with the defaults.
TEST(Program, TheSmokeRunEndsWhateverStandsInItsWay) {
    testing::TempIssue folder;
    const fs::path settings = folder.dir() / "config";
    fs::create_directories(settings / "cenoskop");
    ASSERT_EQ(::mkfifo((settings / "cenoskop" / "cenoskop.ini").c_str(), 0600), 0);
    // A copy of the program whose issue lacks its price file.
    const fs::path broken = folder.dir() / "broken";
    fs::create_directories(broken);
    fs::copy_file(kBin / "cenoskop", broken / "cenoskop");
    fs::copy(kBin / "Data", broken / "Data");
    fs::remove(broken / "Data" / "2.dat");
    const struct {
        const char* name;
        fs::path program;
        std::string box;  // the box reported, or none
        std::string err;  // a part of standard error
    } cases[] = {
        {"a FIFO in the settings file's place", kBin / "cenoskop", "",
         "settings file " + (settings / "cenoskop" / "cenoskop.ini").string() +
             " is not a regular file; the defaults are used"},
        {"a data file missing", broken / "cenoskop", "box: ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess run;
        run.setWorkingDirectory(QString::fromStdString(c.program.parent_path().string()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(settings.string()));
        run.setProcessEnvironment(env);
        run.start(
            QString::fromStdString(c.program.string()),
            {QStringLiteral("--exit-after-show"), QStringLiteral("--lang"), QStringLiteral("ru")});
        const bool ended = run.waitForFinished(12000);
        if (!ended) run.kill();
        ASSERT_TRUE(ended) << "still running";
        const std::string out = run.readAllStandardOutput().toStdString();
        const std::string err = run.readAllStandardError().toStdString();
        EXPECT_EQ(run.exitCode(), 0) << err;
        EXPECT_NE(out.find("main window shown after "), std::string::npos) << out;
        EXPECT_EQ(out.starts_with("box: "), !c.box.empty()) << out;
        EXPECT_NE(err.find(c.err), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace cenoskop

namespace {
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<cenoskop::Application>(
        [] { cenoskop::setApplicationTitle(cenoskop::cp(u8"ЦС - 60")); }));
}  // namespace

#include "shell_window_test.moc"
