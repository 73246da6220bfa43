// The modal windows an action opens, one after another (a question, then the window it leads
// to), each handed to a look-over once it is on screen and then closed: a message box answered
// Yes (or with its only button), any other window closed as by its title bar.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace cenoskop::testing {

// Runs `open` and calls `look` with each modal window it shows; returns the windows' class
// names in the order they came.
inline std::vector<std::string> throughModalWindows(const std::function<void()>& open,
                                                    const std::function<void(QWidget*)>& look) {
    std::vector<std::string> seen;
    std::vector<QPointer<QWidget>> handled;
    bool busy = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (busy || modal == nullptr || !modal->isVisible()) return;
        for (const QPointer<QWidget>& h : handled) {
            if (h == modal) return;
        }
        busy = true;
        handled.emplace_back(modal);
        seen.emplace_back(modal->metaObject()->className());
        if (QTest::qWaitForWindowExposed(modal)) {
            QCoreApplication::processEvents();
            look(modal);
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->buttons().value(0))->click();
        } else {
            modal->close();
        }
        busy = false;
    });
    timer.start();
    open();
    return seen;
}

}  // namespace cenoskop::testing
