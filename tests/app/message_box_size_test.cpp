// Message boxes stay on the screen whatever their text: a text taller than half the screen
// scrolls, and the OK button can always be reached.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/error_box.h"
#include "app/message_boxes.h"
#include "modal_windows.h"

namespace cenoskop {
namespace {

struct Seen {
    QRect box, button;
    bool scrolls = false;
    QString text;
};

// What the box that `show` opens looks like on the screen; it is then answered with OK.
Seen boxDuring(const std::function<void()>& show) {
    Seen seen;
    testing::whileModalsOpen<QMessageBox>(show, [&](QMessageBox* box) {
        seen.box = box->frameGeometry();
        const QAbstractButton* ok = box->buttons().value(0);
        seen.button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.scrolls = box->findChild<QScrollArea*>() != nullptr;
        seen.text = box->text();
    });
    return seen;
}

TEST(MessageBoxSize, ATallTextScrollsAndTheButtonStaysOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    // An options text of 20,000 codes, one a line: before, a box 32,767 pixels high.
    std::string options;
    for (int i = 0; i < 20000; ++i) options += "ABS - antilock brakes\n\r";
    std::string longLine(200000, 'W');
    // Lines each one and a half times the text's width, as many as fill 70 % of the half screen
    // the text may take: wrapped, each takes two lines, and the text must scroll.
    const QFontMetrics metrics(QApplication::font("QMessageBox"));
    const int textWidth = std::max(screen.width() / 2, 200);
    const int wrappedLines = static_cast<int>(0.7 * (screen.height() / 2) / metrics.lineSpacing());
    const std::string wideLine(
        static_cast<size_t>(1.5 * textWidth / metrics.horizontalAdvance(QLatin1Char('W'))), 'W');
    std::string wideLines;
    for (int i = 0; i < wrappedLines; ++i) wideLines += wideLine + "\n";
    const struct {
        const char* name;
        std::function<void()> show;
        bool scrolls;
    } cases[] = {
        {"information, many lines", [&] { informationBox(nullptr, options); }, true},
        {"question, one very long line", [&] { confirmBox(nullptr, longLine); }, true},
        {"error box, many lines", [&] { showErrorBox(nullptr, QString::fromStdString(options)); },
         true},
        {"lines that wrap in two, filling the half screen only when wrapped",
         [&] { informationBox(nullptr, wideLines); }, true},
        {"a short text", [&] { informationBox(nullptr, "ABS - antilock brakes"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = boxDuring(c.show);
        ASSERT_FALSE(seen.box.isEmpty());
        EXPECT_TRUE(screen.contains(seen.box))
            << seen.box.x() << "," << seen.box.y() << " " << seen.box.width() << "x"
            << seen.box.height() << " on " << screen.width() << "x" << screen.height();
        EXPECT_TRUE(screen.contains(seen.button));
        EXPECT_EQ(seen.scrolls, c.scrolls);
        EXPECT_FALSE(seen.text.isEmpty());
    }
}

}  // namespace
}  // namespace cenoskop
