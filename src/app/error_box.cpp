/*
 * Shows error messages in a modal message box, and runs actions so that their exceptions become
 * such messages instead of escaping. The message is passed through errorBoxText, shown as plain
 * text with the application title, and kept within the screen.
 */
#include "error_box.h"

#include <QMessageBox>
#include <exception>

#include "data/errors.h"
#include "message_boxes.h"
#include "qt/qt_text.h"

namespace cenoskop {

void showErrorBox(QWidget* parent, const QString& message) {
    const QString text = qsUtf8(errorBoxText(utf8Of(message)));
    QMessageBox box(QMessageBox::Critical, qs(applicationTitle()), text, QMessageBox::Ok, parent);
    // Plain text, so that characters in the message are never read as markup.
    box.setTextFormat(Qt::PlainText);
    keepWithinScreen(box);
    box.exec();
}

bool runGuarded(const std::function<void()>& action,
                const std::function<void(const QString& message)>& onError) {
    try {
        action();
        return true;
    } catch (const Exception& e) {
        // Every Exception carries cp1251 (data/errors.h).
        onError(qs(e.what()));
    } catch (const std::exception& e) {
        // Messages of other exceptions are decoded with the local 8-bit encoding.
        onError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool runGuarded(QWidget* parent, const std::function<void()>& action) {
    return runGuarded(action, [parent](const QString& message) { showErrorBox(parent, message); });
}

}  // namespace cenoskop
