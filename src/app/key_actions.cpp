/*
 * Turns entries of the command table into Qt objects. Portable key strings become key sequences,
 * table texts are translated in the "Keys" context, and addCommand combines the two to attach a
 * named QAction to a window.
 */
#include "key_actions.h"

#include <QAction>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QWidget>

#include "translated.h"

namespace cenoskop {

QList<QKeySequence> shortcutsOf(const KeyCommand& command) {
    return shortcutsOf(command.keys);
}

// Each string is read as portable text, so one table entry gives the platform's own sequence; an
// empty list gives an empty list.
QList<QKeySequence> shortcutsOf(const std::vector<std::string_view>& portable) {
    QList<QKeySequence> keys;
    for (const std::string_view k : portable) {
        keys.push_back(QKeySequence(QString::fromLatin1(k.data(), static_cast<qsizetype>(k.size())),
                                    QKeySequence::PortableText));
    }
    return keys;
}

// The table's texts are literals, so each one ends with a NUL.
QString keyText(std::string_view source) {
    return QCoreApplication::translate("Keys", source.data());
}

QString plainKeyText(std::string_view source) {
    // Removes each '&' not followed by another '&': "&Язык" reads "Язык", and of a doubled "&&"
    // only the second mark goes, leaving one '&'.
    return keyText(source).remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

QAction* addCommand(QWidget& window, std::string_view name) {
    const KeyCommand* command = keyCommandOf(name);
    auto* action = new QAction(&window);
    action->setObjectName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    // A name the table lacks still gives a named action, but one without text or keys that is not
    // added to the window.
    if (command == nullptr) return action;
    setTrText(action, trKey("Keys", command->caption.data()));
    action->setShortcuts(shortcutsOf(*command));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

}  // namespace cenoskop
