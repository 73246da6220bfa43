// Long words in the comment memo: invisible break opportunities keep the wrapping linear, and
// the text shown is the text given.
#include "app/breakable_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include "qt/qt_text.h"

namespace cenoskop {
namespace {

const QChar kZwsp(0x200B);

QString withoutBreaks(QString text) {
    return text.remove(kZwsp);
}

TEST(BreakableText, OnlyLongWordsGetBreaksEverySixteenCharacters) {
    const QString word64(kLongWord, u'a'), word65(kLongWord + 1, u'b');
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"empty", u(u8""), u(u8"")},
        {"ordinary text", u(u8"Комментарий к модели, 2 строки\nвторая"),
         u(u8"Комментарий к модели, 2 строки\nвторая")},
        {"a word of the longest length left alone", word64 + u(u8" x"), word64 + u(u8" x")},
        {"one longer", word65,
         word65.left(16) + kZwsp + word65.mid(16, 16) + kZwsp + word65.mid(32, 16) + kZwsp +
             word65.mid(48, 16) + kZwsp + u(u8"b")},
        {"between spaces and line breaks", u(u8"x ") + word65 + u(u8"\n") + word64,
         u(u8"x ") + word65.left(16) + kZwsp + word65.mid(16, 16) + kZwsp + word65.mid(32, 16) +
             kZwsp + word65.mid(48, 16) + kZwsp + u(u8"b\n") + word64},
        {"trailing space kept", word65 + u(u8" "),
         word65.left(16) + kZwsp + word65.mid(16, 16) + kZwsp + word65.mid(32, 16) + kZwsp +
             word65.mid(48, 16) + kZwsp + u(u8"b ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = breakableText(c.text);
        EXPECT_EQ(shown, c.expected);
        EXPECT_EQ(withoutBreaks(shown), c.text);
    }
    // Already breakable: nothing added, so a text shown again compares equal.
    const QString once = breakableText(QString(1000, u'z'));
    EXPECT_EQ(breakableText(once), once);
}

// Seconds to show a comment of `n` characters without a space in the memo's box.
double showSeconds(qsizetype n) {
    QPlainTextEdit memo;
    memo.setReadOnly(true);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.resize(597, 84);
    QElapsedTimer timer;
    timer.start();
    memo.setPlainText(breakableText(QString(n, u'Ж')));
    memo.show();
    QApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

TEST(BreakableText, AMemoShowsAWordFourTimesAsLongInAboutFourTimesTheTime) {
    constexpr qsizetype kN = qsizetype{1} << 16;
    // The best of two runs each, against a busy machine.
    const double n = std::min(showSeconds(kN), showSeconds(kN));
    const double n4 = std::min(showSeconds(4 * kN), showSeconds(4 * kN));
    SCOPED_TRACE(std::to_string(n) + " s and " + std::to_string(n4) + " s");
    // Quadratic growth, as without the breaks, gives 16 times.
    EXPECT_LT(n4, 8 * n + 0.1);
}

}  // namespace
}  // namespace cenoskop
