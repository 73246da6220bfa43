/*
 * Builds the main window's fixed top toolbar of text-only buttons. Each button is an action named
 * as its control and captioned through the translated texts, and a stretching spacer pushes the
 * language chooser to the far end. Hints come from the key table: writeHint looks up the menu
 * command that presses a button and appends that command's first shortcut, written the platform's
 * way. addMainToolbar writes the hints once the bar is in the window, and writeToolbarHints finds
 * the same actions by name to write them again after a change of language.
 */
#include "main_toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "app/core/key_table.h"
#include "app/core/window_access.h"
#include "fonts.h"
#include "key_actions.h"
#include "keyboard_access.h"
#include "language_chooser.h"
#include "qt/qt_text.h"
#include "translated.h"

namespace cenoskop {

namespace {

// The buttons that get a hint, Tab focus and Enter pressing, found by object name; the hidden
// button is not listed, so it gets none of these.
const char* const kButtons[] = {"bPrint", "bComp", "bModif", "bExit"};

// The hint of a button with its key: its caption and the key of the menu command that presses
// it, as the platform writes it.
void writeHint(QAction* action) {
    // With no command for the button, or a command without keys, the shown key is an empty string
    // passed on to toolbarHint.
    const KeyCommand* command = keyCommandOfButton(utf8Of(action->objectName()));
    const QList<QKeySequence> keys =
        command != nullptr ? shortcutsOf(*command) : QList<QKeySequence>();
    const QString shown =
        keys.isEmpty() ? QString() : keys.front().toString(QKeySequence::NativeText);
    action->setToolTip(qsUtf8(toolbarHint(utf8Of(action->text()), utf8Of(shown))));
}

}  // namespace

ToolbarActions addMainToolbar(QMainWindow& window) {
    auto* bar = new QToolBar(&window);
    bar->setObjectName(QStringLiteral("rzt"));
    bar->setMovable(false);
    bar->setFixedHeight(29);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->setCursor(Qt::PointingHandCursor);
    QPalette p = bar->palette();
    p.setColor(QPalette::ButtonText, Qt::blue);
    bar->setPalette(p);
    bar->setFont(uiFont(QStringLiteral("MS Sans Serif"), 8, true));
    // Each action starts with an empty caption; setTrText fills it from the caption key, so the
    // text follows the interface language.
    const auto add = [&](const QString& name, TextKey caption) {
        QAction* a = bar->addAction(QString());
        a->setObjectName(name);
        setTrText(a, caption);
        return a;
    };
    ToolbarActions actions;
    actions.bPrint = add(QStringLiteral("bPrint"), trKey("MainWindow", "Получить выписку"));
    actions.bComp = add(QStringLiteral("bComp"), trKey("MainWindow", "Опции модификации"));
    actions.bModif = add(QStringLiteral("bModif"),
                         trKey("MainWindow", "Корректировка стоимости по комплектности"));
    add(QStringLiteral("bSocr"), trKey("MainWindow", "Условные сокращения"))->setVisible(false);
    actions.bExit = add(QStringLiteral("bExit"), trKey("MainWindow", "Выход"));
    // The interface language, at the toolbar's far end.
    auto* spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    auto* chooser = new LanguageChooser(bar);
    chooser->setCursor(Qt::ArrowCursor);
    bar->addWidget(chooser);
    window.addToolBar(Qt::TopToolBarArea, bar);
    // The keys belong to the menu commands that press the buttons; the hints name them.
    for (const char* name : kButtons) {
        auto* a = bar->findChild<QAction*>(QString::fromLatin1(name));
        // An action that is not found is passed over.
        if (a == nullptr) continue;
        writeHint(a);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
            button->setObjectName(a->objectName());
            button->setFocusPolicy(Qt::TabFocus);
            pressOnEnter(button);
        }
    }
    return actions;
}

// Searches the whole window by object name, so the hints are found without the ToolbarActions
// handed back when the toolbar was built.
void writeToolbarHints(QWidget& window) {
    for (const char* name : kButtons) {
        if (auto* a = window.findChild<QAction*>(QString::fromLatin1(name))) writeHint(a);
    }
}

}  // namespace cenoskop
