#include "error_box.h"

#include <QMessageBox>
#include <exception>

#include "data/errors.h"
#include "message_boxes.h"
#include "qt_text.h"

namespace cenoskop {

void showErrorBox(QWidget* parent, const QString& message) {
    QString text = message;
    if (text.isEmpty() || !text.endsWith(u'.')) text += u'.';
    QMessageBox box(QMessageBox::Critical, qs(applicationTitle()), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    keepWithinScreen(box);
    box.exec();
}

bool runGuarded(QWidget* parent, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const Exception& e) {
        showErrorBox(parent, qs(e.what()));
    } catch (const std::exception& e) {
        showErrorBox(parent, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

}  // namespace cenoskop
