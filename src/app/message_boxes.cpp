/*
 * Shows the application's message boxes. Text arrives in CP1251 and has its line breaks normalised
 * to '\n'. A box whose wrapped text would be taller than half the screen moves its label into a
 * fixed-size scroll area. The caption falls back to an application title, kept in one
 * function-local string that setApplicationTitle can replace. windowDialogs wraps the information
 * and confirmation boxes as callbacks for the form model; these hold a weak pointer to their
 * parent.
 */
#include "message_boxes.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "data/issue.h"
#include "qt/qt_text.h"

namespace cenoskop {

namespace {
std::string& titleStore() {
    // The title is taken from ApplicationTitle() on first use; setApplicationTitle replaces it
    // afterwards.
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
    // "\n\r" is replaced before "\r\n" so that each pair becomes a single newline, and any '\r'
    // still left becomes one too. For example, "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

void keepWithinScreen(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (label == nullptr || grid == nullptr || screen == nullptr) return;
    // The text may take half the screen's height, leaving room for the caption, the margins
    // and the buttons, and half its width. Its height there: every line of it wrapped to that
    // width, a word too long for a line broken anywhere, as the box would show it.
    const QRect area = screen->availableGeometry();
    const int maxHeight = area.height() / 2;
    // The width is never below 200 pixels, even on a very narrow screen.
    const int width = std::max(area.width() / 2, 200);
    const QFontMetrics metrics(label->font());
    qint64 lines = 0;
    for (const QStringView line : QStringView(label->text()).split(u'\n')) {
        lines +=
            std::max<qint64>(1, (metrics.horizontalAdvance(line.toString()) + width - 1) / width);
        // Counting stops as soon as the limit is passed, since the result can no longer change.
        if (lines * metrics.lineSpacing() > maxHeight) break;
    }
    if (lines * metrics.lineSpacing() <= maxHeight) return;
    auto* scroll = new QScrollArea(&box);
    scroll->setObjectName(QStringLiteral("messageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setWidgetResizable(true);
    // replaceWidget returns the layout item that held the label. Deleting that item leaves the
    // label itself alive, and the scroll area then takes it.
    delete grid->replaceWidget(label, scroll);
    label->setWordWrap(true);
    scroll->setWidget(label);
    scroll->setFixedSize(width + scroll->verticalScrollBar()->sizeHint().width(), maxHeight);
}

namespace {
int runBox(QWidget* parent, QMessageBox::Icon icon, const std::string& text,
           const std::string& caption, QMessageBox::StandardButtons buttons) {
    // An empty caption falls back to the application title.
    QMessageBox box(icon, qs(caption.empty() ? applicationTitle() : caption), screenText(text),
                    buttons, parent);
    box.setTextFormat(Qt::PlainText);
    keepWithinScreen(box);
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
    // QPointer turns null if the window is destroyed, so a box raised later opens with no parent
    // instead of pointing to a deleted widget.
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
