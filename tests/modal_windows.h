// The one way a window test meets the modal windows an action opens: runs the action while a
// timer looks for them, hands each one of the kind asked for to the test, then closes it as the
// user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <type_traits>

namespace cenoskop::testing {

// Runs `action`. Each modal window of kind `W` that shows meanwhile is handed to `atModal` and
// then, if still open, closed: a message box by its `answer` button (accepted where it has no such
// button, QMessageBox::NoButton accepting every box), any other window by Esc.
template <typename W = QWidget>
void whileModalsOpen(const std::function<void()>& action,
                     const std::type_identity_t<std::function<void(W*)>>& atModal,
                     QMessageBox::StandardButton answer = QMessageBox::Ok) {
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible()) return;
        atModal(modal);
        if (!modal->isVisible()) return;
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
    });
    timer.start();
    action();
}

}  // namespace cenoskop::testing
