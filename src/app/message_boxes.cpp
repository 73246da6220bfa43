#include "message_boxes.h"

#include <QMessageBox>
#include <QPointer>

#include "app/core/issue.h"
#include "qt_text.h"

namespace cenoskop {

namespace {
std::string& titleStore() {
    static std::string title = ApplicationTitle();
    return title;
}
}  // namespace

void setApplicationTitle(const std::string& cp1251) {
    titleStore() = cp1251;
}
const std::string& applicationTitle() {
    return titleStore();
}

QString screenText(const std::string& cp1251) {
    QString text = qs(cp1251);
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

namespace {
int runBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
           const std::string& caption, QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, qs(caption.empty() ? applicationTitle() : caption), screenText(text),
                    buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}
}  // namespace

void informationBox(QWidget* parent, const std::string& text, const std::string& caption) {
    runBox(parent, QMessageBox::Information, text, caption, QMessageBox::Ok);
}

bool confirmBox(QWidget* parent, const std::string& text, const std::string& caption) {
    return runBox(parent, QMessageBox::Question, text, caption,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Dialogs windowDialogs(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    Dialogs d;
    d.information = [owner](const std::string& text, const std::string& caption) {
        informationBox(owner.data(), text, caption);
    };
    d.confirm = [owner](const std::string& text, const std::string& caption) {
        return confirmBox(owner.data(), text, caption);
    };
    return d;
}

}  // namespace cenoskop
