/*
 * Builds the main window's menu bar from the command table: one menu per place MainMenus lists,
 * then each main-window command that has a menu place as an action in that menu, tied to its
 * toolbar action where one exists. The View menu gains a language submenu and a hidden developer
 * item, and the Documents menu gets one action per document button of the contents window.
 * writeMenuTexts sets the document captions and the language checks. documentButtonOf turns a
 * document action back into its button's name through the shared "mi_" prefix.
 */
#include "main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <cstring>
#include <map>

#include "app/core/course_form.h"
#include "app/core/key_table.h"
#include "app/core/language_form.h"
#include "app/core/norm_hour.h"
#include "data/cp1251.h"
#include "key_actions.h"
#include "qt/qt_text.h"
#include "translated.h"

namespace cenoskop {

namespace {

const char* const kDocumentPrefix = "mi_";

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The contents window's buttons that open a document, in their order (bDoc8: the norm-hour
// viewer).
std::vector<const CourseButton*> documentButtons() {
    std::vector<const CourseButton*> buttons;
    for (const CourseButton& b : CourseButtons()) {
        if (b.click == CourseClick::Document) buttons.push_back(&b);
    }
    return buttons;
}

// A document command's caption as the contents window's button reads, on one line.
std::string documentCaption(const CourseButton& b) {
    return b.name == "bDoc8" ? NormHourCaption() : courseButtonCaption(b);
}

}  // namespace

QMenuBar* addMainMenus(QMainWindow& window) {
    auto* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    std::map<MenuPlace, QMenu*> menus;
    for (const MenuPlace place : MainMenus()) {
        auto* menu = new QMenu(bar);
        // The object name carries the place's numeric value, so a place whose value is 2 gives
        // "menu2".
        menu->setObjectName(QStringLiteral("menu%1").arg(static_cast<int>(place)));
        setTrText(menu->menuAction(), trKey("Keys", menuCaption(place).data()));
        bar->addMenu(menu);
        menus[place] = menu;
    }
    for (const KeyCommand& c : KeyCommands()) {
        if (c.window != KeyWindow::Main || c.menu == MenuPlace::None) continue;
        // std::map::at throws std::out_of_range when a command names a place that MainMenus did
        // not list.
        QMenu* menu = menus.at(c.menu);
        if (c.separatorBefore) menu->addSeparator();
        QAction* action = addCommand(window, c.name);
        menu->addAction(action);
        if (c.toolbarButton.empty()) continue;
        // The command presses its toolbar button, and is there while the button is.
        auto* button = window.findChild<QAction*>(latin1(c.toolbarButton));
        if (button == nullptr) continue;
        QObject::connect(action, &QAction::triggered, button, &QAction::trigger);
        QObject::connect(button, &QAction::visibleChanged, action,
                         [action, button] { action->setVisible(button->isVisible()); });
        // The initial state is copied here, since visibleChanged reports only later changes.
        action->setVisible(button->isVisible());
    }
    // View: the interface language and the developer view (there once switched on).
    QMenu* view = menus.at(MenuPlace::View);
    view->addSeparator();
    auto* languages = view->addMenu(QString());
    languages->setObjectName(QStringLiteral("menuLanguage"));
    setTrText(languages->menuAction(), trKey("Keys", "&Язык"));
    // An action group is exclusive by default, so at most one language is checked at a time;
    // writeMenuTexts sets which one.
    auto* group = new QActionGroup(languages);
    for (const UiLanguage l : LanguageItems()) {
        QAction* a = languages->addAction(qsUtf8(languageAutonym(l)));
        a->setObjectName(QStringLiteral("miLanguage_") + latin1(languageCode(l)));
        a->setCheckable(true);
        group->addAction(a);
    }
    QAction* developer = view->addAction(QString());
    developer->setObjectName(QStringLiteral("miDeveloperView"));
    setTrText(developer, trKey("Keys", "Режим &разработчика"));
    developer->setCheckable(true);
    // Checked, disabled and hidden: nothing in this function makes the developer item visible.
    developer->setChecked(true);
    developer->setEnabled(false);
    developer->setVisible(false);
    // Documents, as the contents window lists them.
    QMenu* documents = menus.at(MenuPlace::Documents);
    for (const CourseButton* b : documentButtons()) {
        // Document actions start with empty text and are found later by this object name, which
        // writeMenuTexts and documentButtonOf rebuild with the same prefix.
        QAction* a = documents->addAction(QString());
        a->setObjectName(QString::fromLatin1(kDocumentPrefix) + latin1(b->name));
    }
    // Called last, so every action it looks up already exists.
    writeMenuTexts(window);
    return bar;
}

void writeMenuTexts(QMainWindow& window) {
    std::vector<std::string> captions;
    const auto buttons = documentButtons();
    for (const CourseButton* b : buttons) captions.push_back(documentCaption(*b));
    // The captions are given mnemonics as one list, and marked[i] is taken as the caption of
    // buttons[i], so both lists keep the order of documentButtons.
    const std::vector<std::string> marked = withMnemonics(captions);
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* a = window.findChild<QAction*>(QString::fromLatin1(kDocumentPrefix) +
                                             latin1(buttons[i]->name));
        // An action the window lacks is skipped.
        if (a != nullptr) a->setText(qs(marked[i]));
    }
    for (const UiLanguage l : LanguageItems()) {
        if (auto* a =
                window.findChild<QAction*>(QStringLiteral("miLanguage_") + latin1(languageCode(l))))
            a->setChecked(l == uiLanguage());
    }
}

std::string documentButtonOf(const QAction& action) {
    const QString name = action.objectName();
    // An action named "mi_bDoc8" gives "bDoc8"; a name without the prefix gives an empty string.
    if (!name.startsWith(QLatin1String(kDocumentPrefix))) return {};
    return utf8Of(name.mid(static_cast<qsizetype>(std::strlen(kDocumentPrefix))));
}

}  // namespace cenoskop
