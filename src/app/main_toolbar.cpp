#include "main_toolbar.h"

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "app/core/window_access.h"
#include "fonts.h"
#include "keyboard_access.h"
#include "language_chooser.h"
#include "translated.h"

namespace cenoskop {

namespace {

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The hint of a button with its key: its caption and the key as the platform writes it.
void writeHint(QAction* action) {
    action->setToolTip(QString::fromStdString(
        toolbarHint(action->text().toStdString(),
                    action->shortcut().toString(QKeySequence::NativeText).toStdString())));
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
    for (const ToolbarShortcut& k : ToolbarShortcuts()) {
        auto* a = bar->findChild<QAction*>(latin1(k.action));
        if (a == nullptr) continue;
        a->setShortcut(k.keys.empty() ? QKeySequence(QKeySequence::Quit)
                                      : QKeySequence(latin1(k.keys)));
        writeHint(a);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a))) {
            button->setObjectName(a->objectName());
            button->setFocusPolicy(Qt::TabFocus);
            pressOnEnter(button);
        }
    }
    return actions;
}

void writeToolbarHints(QWidget& window) {
    for (const ToolbarShortcut& k : ToolbarShortcuts()) {
        if (auto* a = window.findChild<QAction*>(latin1(k.action))) writeHint(a);
    }
}

}  // namespace cenoskop
