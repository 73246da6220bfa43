// The main window's design table against the window built from it: at the design size every
// control stands where the table says (a page of another size moves and stretches its controls
// by their anchors), in the table's face; and the table is the one home of the window's places:
// the view and the layout rule name no pixel of their own.
#include "app/core/main_window_design.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <map>
#include <string>

#include "desk.h"
#include "qt_environment.h"

namespace cenoskop {
namespace {

using testing::Desk;
using testing::sample;

QRect qrect(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// `design` on a parent grown by `dw` x `dh` from its design: held by both sides of a direction it
// stretches, held by the far side alone it moves.
Rect anchored(const DesignEntry& e, int dw, int dh) {
    Rect r = e.rect;
    const bool left = (e.anchors & kAnchorLeft) != 0;
    const bool right = (e.anchors & kAnchorRight) != 0;
    const bool top = (e.anchors & kAnchorTop) != 0;
    const bool bottom = (e.anchors & kAnchorBottom) != 0;
    if (right) (left ? r.width : r.x) += dw;
    if (bottom) (top ? r.height : r.y) += dh;
    return r;
}

// Where the table places every control in a window whose pages have the sizes they have:
// each page's growth from its design passed down through its boxes and panels.
std::map<std::string, Rect> expectedPlaces(const MainWindow& window) {
    std::map<std::string, Rect> places;
    std::map<std::string, QSize> growth;
    for (const DesignEntry& e : MainWindowDesign()) {
        if (e.kind == DesignKind::Page) {
            auto* page = window.findChild<QWidget*>(QString::fromLatin1(e.name));
            EXPECT_NE(page, nullptr) << e.name;
            if (page == nullptr) continue;
            growth[e.name] = page->size() - QSize(e.rect.width, e.rect.height);
            continue;
        }
        const auto parent = growth.find(e.parent);
        EXPECT_NE(parent, growth.end()) << e.name << " on " << e.parent << ", not yet in the table";
        if (parent == growth.end()) continue;
        const Rect r = anchored(e, parent->second.width(), parent->second.height());
        places[e.name] = r;
        growth[e.name] = QSize(r.width - e.rect.width, r.height - e.rect.height);
    }
    return places;
}

class DesignTable : public ::testing::Test {
  protected:
    // The window sized so that its pages have the design size: the design's pages are those of
    // a window 798 x 575 under the Windows chrome, and this platform's menu, toolbar and tab bar
    // take their own room (the window's least size, the chrome's, is set aside).
    void SetUp() override {
        d_ = std::make_unique<Desk>(sample().dir());
        MainWindow& window = *d_->window;
        window.setMinimumSize(0, 0);
        const QWidget* page = d_->find("tsOldCars");
        const QSize design(kTabDesignWidth, kTabDesignHeight);
        for (int i = 0; i < 3 && page->size() != design; ++i) {
            window.resize(window.size() + design - page->size());
            QApplication::processEvents();
        }
    }
    std::unique_ptr<Desk> d_;
};

// The page an entry stands on, through its boxes and panels.
std::string pageOf(const DesignEntry& e) {
    const DesignEntry* at = &e;
    while (at->kind != DesignKind::Page) at = &designOf(at->parent);
    return at->name;
}

TEST_F(DesignTable, EveryControlStandsWhereTheTablePlacesIt) {
    MainWindow& window = *d_->window;
    ASSERT_EQ(d_->find("tsOldCars")->size(), QSize(kTabDesignWidth, kTabDesignHeight))
        << "the used vehicles' page at its design size";
    auto* tabs = d_->find<QTabWidget>("pcMain");
    int checked = 0;
    for (const DesignEntry& page : MainWindowDesign()) {
        if (page.kind != DesignKind::Page) continue;
        SCOPED_TRACE(page.name);
        // A page of the tabs is laid out once it is shown.
        QWidget* pageWidget = d_->find(page.name);
        if (tabs->indexOf(pageWidget) >= 0) d_->turnToTab(tabs->indexOf(pageWidget));
        QApplication::processEvents();
        ASSERT_TRUE(pageWidget->isVisible());
        const std::map<std::string, Rect> places = expectedPlaces(window);
        for (const DesignEntry& e : MainWindowDesign()) {
            if (e.kind == DesignKind::Page || pageOf(e) != page.name) continue;
            SCOPED_TRACE(e.name);
            auto* w = window.findChild<QWidget*>(QString::fromLatin1(e.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->parentWidget()->objectName().toStdString(), e.parent);
            const Rect r = places.at(e.name);
            if (r.width == 0) {
                // Sized to its text: its place alone.
                EXPECT_EQ(w->pos(), QPoint(r.x, r.y));
            } else {
                EXPECT_EQ(w->geometry(), qrect(r));
            }
            if (e.font.family != nullptr) {
                EXPECT_EQ(w->font().pointSizeF(), e.font.points);
                EXPECT_EQ(w->font().bold(), e.font.bold);
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(MainWindowDesign().size()) - 3) << "every control";
}

// The table's order is the window's: each page's controls made in it, one over the other as
// listed, and no control of the tabs or the panel left out of the table.
TEST_F(DesignTable, TheTableHoldsEveryPlacedControlOfThePages) {
    for (const char* pageName : {"tsOldCars", "tsNewCars", "panel_Help"}) {
        SCOPED_TRACE(pageName);
        QWidget* page = d_->find(pageName);
        ASSERT_NE(page, nullptr);
        std::vector<std::string> made;
        for (QObject* child : page->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr) continue;
            made.push_back(w->objectName().toStdString());
        }
        std::vector<std::string> listed;
        for (const DesignEntry& e : MainWindowDesign()) {
            if (std::string_view(e.parent) == pageName) listed.push_back(e.name);
        }
        EXPECT_EQ(made, listed);
    }
}

// A source file of the program, as text.
std::string source(const char* path) {
    QFile f(QStringLiteral(CENOSKOP_SOURCE_DIR "/") + QString::fromLatin1(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return f.readAll().toStdString();
}

// The code without its comments and string literals, where numbers of words may stand.
std::string codeOf(const std::string& text) {
    static const QRegularExpression comments(QStringLiteral(R"(//[^\n]*|"(\\.|[^"\\])*")"));
    return QString::fromStdString(text).replace(comments, QString()).toStdString();
}

// The lines of `code` that match `pattern`.
std::vector<std::string> matching(const std::string& code, const char* pattern) {
    std::vector<std::string> found;
    const QRegularExpression re(QString::fromLatin1(pattern));
    for (const QString& line : QString::fromStdString(code).split(QLatin1Char('\n'))) {
        if (re.match(line).hasMatch()) found.push_back(line.trimmed().toStdString());
    }
    return found;
}

// The view builds from the table and the layout rule computes from it: neither holds a number of
// two figures or more (a place, a size, a gap), and the main window moves no control to a number.
TEST(DesignTableSource, TheViewAndTheLayoutRuleNameNoPixelOfTheirOwn) {
    for (const char* path : {"src/app/main_window_build.cpp", "src/app/core/tab_layout.cpp"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(matching(codeOf(source(path)), R"(\b\d{2,}\b)"), std::vector<std::string>{});
    }
    EXPECT_EQ(matching(codeOf(source("src/app/main_window.cpp")),
                       R"((move|setGeometry|resize)\((\s*\d|[^;]*,\s*\d))"),
              std::vector<std::string>{});
    // The valuation form keeps the widths the window reports, none of the design's own.
    for (const char* path : {"src/valuation/used_cars_form.h", "src/valuation/used_cars_form.cpp",
                             "src/valuation/price_table.h"}) {
        SCOPED_TRACE(path);
        const std::string code = codeOf(source(path));
        for (const char* grid : {"gModel", "gChar", "gCost"}) {
            const std::string width = std::to_string(designRect(grid).width);
            EXPECT_EQ(matching(code, ("=\\s*" + width + "\\s*;").c_str()),
                      std::vector<std::string>{})
                << grid;
        }
    }
}

}  // namespace
}  // namespace cenoskop

// One application for every test, ended before the program's static objects go.
namespace {
const auto* const kQt =
    ::testing::AddGlobalTestEnvironment(new cenoskop::testing::QtEnvironment<QApplication>);
}  // namespace
