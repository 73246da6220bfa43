#include "keyboard_access.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include "app/core/window_access.h"

namespace cenoskop {

namespace {

class EnterPresses : public QObject {
  public:
    using QObject::QObject;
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

QWidget* namedChild(QWidget& window, std::string_view name) {
    const QString qname = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (window.objectName() == qname) return &window;
    return window.findChild<QWidget*>(qname);
}

}  // namespace

void applyFocusOrder(QWidget& window, const std::vector<std::string_view>& names) {
    QWidget* previous = nullptr;
    for (const std::string_view name : names) {
        QWidget* w = namedChild(window, name);
        if (w == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

QString accessibleText(std::u8string_view text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text.data()),
                             static_cast<qsizetype>(text.size()));
}

void applyAccessibleTexts(QWidget& window) {
    for (const AccessibleText& t : AccessibleTexts()) {
        QWidget* w = namedChild(window, t.control);
        if (w == nullptr) continue;
        if (!t.name.empty()) w->setAccessibleName(accessibleText(t.name));
        if (!t.description.empty()) w->setAccessibleDescription(accessibleText(t.description));
    }
}

void pressOnEnter(QAbstractButton* button) {
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace cenoskop
