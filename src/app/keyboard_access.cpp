/*
 * Applies the window-access rules to Qt widgets found by object name. moveFocusInOrder walks a
 * named order for Tab and Shift+Tab, applyAccessibleTexts and nameComboBoxesAfterCaptions set what
 * a screen reader says, and pressOnEnter hooks a key filter onto a button. Every lookup goes
 * through namedChild, which also matches the window itself. Editable combo boxes get their own
 * accessible interface through a factory that readComboBoxesByName installs once per process.
 */
#include "keyboard_access.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "app/core/window_access.h"
#include "qt/qt_text.h"

namespace cenoskop {

namespace {

class EnterPresses : public QObject {
  public:
    using QObject::QObject;
    // Only a bare Return or Enter counts; the keypad modifier that Enter on the number pad carries
    // is allowed, and any other modifier lets the key pass on. Returning true keeps the press from
    // reaching the button and its parents.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !button->isEnabled()) return false;
        button->click();
        return true;
    }
};

// A combo box read by the name its caption gives it: on Linux Qt reads a combo box's name as
// its value ("-- усі --"), leaving the caption to a relation that screen readers do not all
// follow. The value stays its value.
class NamedComboBox : public QAccessibleWidget {
  public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    // For the name, an accessible name set on the box wins; without one, the name falls back to
    // the current text, as the value does. Every other text comes from the base class.
    QString text(QAccessible::Text t) const override {
        const auto* box = static_cast<const QComboBox*>(widget());
        if (t == QAccessible::Name && !box->accessibleName().isEmpty())
            return box->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value) return box->currentText();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* namedComboBoxes(const QString& className, QObject* object) {
    auto* box = qobject_cast<QComboBox*>(object);
    // Returning null leaves every other widget, and a combo box that cannot be edited, to Qt's own
    // interface; only the class name "QComboBox" is matched.
    if (box == nullptr || className != QLatin1String("QComboBox") || !box->isEditable())
        return nullptr;
    return new NamedComboBox(box);
}

QWidget* namedChild(QWidget& window, std::string_view name) {
    const QString qname = qsUtf8(name);
    // The window can be named in the table itself, so its own object name is checked before its
    // children; a name found nowhere gives null.
    if (window.objectName() == qname) return &window;
    return window.findChild<QWidget*>(qname);
}

}  // namespace

bool moveFocusInOrder(QWidget& window, const std::vector<std::string_view>& names, bool next) {
    std::vector<QWidget*> controls;
    for (const std::string_view name : names) controls.push_back(namedChild(window, name));
    int at = -1;
    // Climbs from the focus widget through its parents and stops at the first one in the order or
    // at the window, so a control's inner widget holding the focus places the focus at that
    // control.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && at < 0 && w != &window;
         w = w->parentWidget()) {
        const auto it = std::find(controls.begin(), controls.end(), w);
        if (it != controls.end()) at = static_cast<int>(it - controls.begin());
    }
    if (at < 0) return false;
    const int count = static_cast<int>(controls.size());
    for (int step = 1; step < count; ++step) {
        // With count 4 and at 3, next visits indexes 0, 1 and 2 in turn; previous visits (3+3)%4 =
        // 2, then 1, then 0. The focused control is never revisited, so an order whose only usable
        // control is the focused one gives false.
        QWidget* w = controls[static_cast<size_t>((at + (next ? step : count - step)) % count)];
        // A name with no widget left a null in the list, which is skipped like a hidden control.
        if (w == nullptr || !w->isVisible() || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}

// A text of the table in the interface language (the literals end with a NUL).
QString accessibleText(std::string_view text) {
    return QCoreApplication::translate("Access", text.data());
}

void applyAccessibleTexts(QWidget& window) {
    // Entries whose control the window lacks are skipped, and an empty name or description leaves
    // the widget's current one untouched.
    for (const AccessibleText& t : AccessibleTexts()) {
        QWidget* w = namedChild(window, t.control);
        if (w == nullptr) continue;
        if (!t.name.empty()) w->setAccessibleName(accessibleText(t.name));
        if (!t.description.empty()) w->setAccessibleDescription(accessibleText(t.description));
    }
}

void readComboBoxesByName() {
    // A static local is initialised once, so the factory is installed on the first call only and
    // every later call does nothing.
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxes);
        return true;
    }();
    (void)installed;
}

void nameComboBoxesAfterCaptions(QWidget& window) {
    readComboBoxesByName();
    // Only labels whose buddy is a combo box count; the name is the label's text as it stands,
    // trimmed.
    for (const QLabel* caption : window.findChildren<QLabel*>()) {
        auto* combo = qobject_cast<QComboBox*>(caption->buddy());
        if (combo == nullptr) continue;
        const QString name = caption->text().trimmed();
        combo->setAccessibleName(name);
        // The editor inside an editable box gets the same name as the box.
        if (QLineEdit* editor = combo->lineEdit()) editor->setAccessibleName(name);
    }
}

void pressOnEnter(QAbstractButton* button) {
    // The filter is a child of the button, so it is deleted with the button.
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace cenoskop
