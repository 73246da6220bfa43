// Whether a window's texts and controls fit the places the design gives them: the one measure of
// the window tests and the language tests.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLabel>
#include <QStringList>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace cenoskop::testing {

// The width a line of a label takes as the label draws it: tabs expanded to stops every eight
// average characters, as the result labels (TabLabel) and the system's text drawing do.
inline int shownLineWidth(const QLabel* label, const QString& line) {
    const QFontMetrics m = label->fontMetrics();
    const int stop = 8 * m.averageCharWidth();
    const QStringList pieces = line.split(u'\t');
    int x = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        x += m.horizontalAdvance(pieces[i]);
        if (i + 1 < pieces.size()) x = (x / stop + 1) * stop;  // the next stop after the text
    }
    return x;
}

// Each line of a label's text within the label's own width, as the label draws it (a wrapped
// label too: no line of its own broken).
inline void expectEachLineFits(const QLabel* label) {
    for (const QString& line : label->text().split(u'\n')) {
        EXPECT_LE(shownLineWidth(label, line), label->contentsRect().width())
            << label->objectName().toStdString() << ": " << line.toStdString();
    }
}

// Every label's text within the label's own width (a wrapped label's lines within its height),
// and every control within the control that holds it.
inline void expectNothingCut(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || w->parentWidget() == nullptr) continue;
        if (qobject_cast<QToolButton*>(w) &&
            w->objectName() == QStringLiteral("qt_toolbar_ext_button")) {
            ADD_FAILURE() << "the toolbar does not fit";
        }
        const QWidget* parent = w->parentWidget();
        if (parent->isWindow() || qobject_cast<const QAbstractScrollArea*>(parent)) continue;
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) {
            // Within the holder's width and above its bottom (a group box's caption may rise
            // above its holder's top, as designed).
            const QRect g = w->geometry();
            EXPECT_TRUE(g.left() >= 0 && g.right() < parent->width() &&
                        g.bottom() < parent->height())
                << w->objectName().toStdString() << " leaves "
                << parent->objectName().toStdString();
        }
        auto* label = qobject_cast<QLabel*>(w);
        if (label == nullptr || label->text().isEmpty()) continue;
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << label->objectName().toStdString() << ": " << label->text().toStdString();
        } else {
            expectEachLineFits(label);
        }
        EXPECT_LE(label->mapTo(root, QPoint(label->width(), 0)).x(), root->width())
            << label->text().toStdString();
    }
}

}  // namespace cenoskop::testing
