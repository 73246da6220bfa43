// The one way a window test (and the screenshot program) meets the modal windows an action
// opens, one after another (a question, then the window it leads to): runs the action while a
// timer looks for them, hands each one of the kind asked for to the test once it is on the
// screen, then closes it as the user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace cenoskop::testing {

// Runs `action`. Each modal window of kind `W` that shows meanwhile is handed to `atModal` and
// then, if still open, closed: a message box by its `answer` button (accepted where it has no such
// button, QMessageBox::NoButton accepting every box), any other window by Esc. `atModal` may wait
// and process events (a window that changes language, a screenshot): the timer hands no other
// window until it returns. Returns the class names of the windows handed, in the order they came.
template <typename W = QWidget>
std::vector<std::string> whileModalsOpen(
    const std::function<void()>& action,
    const std::type_identity_t<std::function<void(W*)>>& atModal,
    QMessageBox::StandardButton answer = QMessageBox::Ok) {
    std::vector<std::string> seen;
    bool busy = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (busy) return;
        const QPointer<W> modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible()) return;
        busy = true;
        seen.emplace_back(modal->metaObject()->className());
        if (QTest::qWaitForWindowExposed(modal)) QCoreApplication::processEvents();
        atModal(modal.data());
        if (modal != nullptr && modal->isVisible()) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (QAbstractButton* button = box->button(answer)) {
                    button->click();
                } else {
                    box->accept();
                }
            } else {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(modal, &esc);
            }
        }
        busy = false;
    });
    timer.start();
    action();
    return seen;
}

}  // namespace cenoskop::testing
