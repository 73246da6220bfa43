// The message boxes a window test sees while an action runs, through testing::whileModalsOpen.
#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QString>
#include <QTest>
#include <functional>
#include <vector>

#include "modal_windows.h"

namespace cenoskop::testing {

// One box as it showed: its caption, text and icon, and the format of its text.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

// The modal message boxes that open while `action` runs, in order; each is answered with
// `answer` (or accepted where it has no such button). Every box shows its text as plain text:
// the program's messages carry file names and data, never markup.
inline std::vector<SeenBox> boxesDuring(const std::function<void()>& action,
                                        QMessageBox::StandardButton answer = QMessageBox::Ok) {
    std::vector<SeenBox> boxes;
    whileModalsOpen<QMessageBox>(
        action,
        [&](QMessageBox* box) {
            boxes.push_back({box->windowTitle(), box->text(), box->icon(), box->textFormat()});
            EXPECT_EQ(box->textFormat(), Qt::PlainText) << box->text().toStdString();
        },
        answer);
    QTest::qWait(20);
    return boxes;
}

}  // namespace cenoskop::testing
