/*
 * Keeps each object's translation key as three dynamic properties (context, source, fit flag), so
 * that a later language change can rebuild its text. setTrText stores the key and applies it at
 * once; retranslateTexts applies every stored key in a tree, the root first and then all
 * descendants. Applying also renames a tab bar's scroll buttons from Qt's own catalogue, since Qt
 * names them only when it creates them.
 */
#include "translated.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QVariant>

namespace cenoskop {

namespace {

// Property names under which setTrText stores the key; apply leaves an object without the context
// property untouched.
constexpr const char* kContext = "cenoskopTextContext";
constexpr const char* kSource = "cenoskopTextSource";
constexpr const char* kFit = "cenoskopTextFit";

// Qt names a tab bar's scroll buttons once, when it makes them: named again here.
void applyQtOwn(QObject* object) {
    if (qobject_cast<QTabBar*>(object->parent()) == nullptr) return;
    auto* button = qobject_cast<QAbstractButton*>(object);
    if (button == nullptr) return;
    // Qt's own catalogue translates these (not ours: lupdate is not to collect them).
    const auto qtText = [](const char* source) {
        return QCoreApplication::translate("QTabBar", source);
    };
    if (object->objectName() == QLatin1String("ScrollLeftButton")) {
        button->setAccessibleName(qtText("Scroll Left"));
    } else if (object->objectName() == QLatin1String("ScrollRightButton")) {
        button->setAccessibleName(qtText("Scroll Right"));
    }
}

void apply(QObject* object) {
    applyQtOwn(object);
    const QVariant context = object->property(kContext);
    if (!context.isValid()) return;
    const QString text = QCoreApplication::translate(
        context.toByteArray().constData(), object->property(kSource).toByteArray().constData());
    if (auto* label = qobject_cast<QLabel*>(object)) {
        label->setText(text);
        // Only labels honour the fit flag: adjustSize resizes the label to the translated text,
        // which may be longer or shorter than before.
        if (object->property(kFit).toBool()) label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->setText(text);
    } else if (auto* box = qobject_cast<QGroupBox*>(object)) {
        box->setTitle(text);
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->setText(text);
    }
}

}  // namespace

void setTrText(QObject* object, TextKey key, bool fitLabel) {
    object->setProperty(kContext, QByteArray(key.context));
    object->setProperty(kSource, QByteArray(key.source));
    object->setProperty(kFit, fitLabel);
    apply(object);
}

void retranslateTexts(QObject* root) {
    apply(root);
    const auto all = root->findChildren<QObject*>();
    for (QObject* o : all) apply(o);
}

}  // namespace cenoskop
