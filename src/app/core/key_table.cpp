/*
 * Holds the program's command table, its menus and its described keys as static lists built on
 * first use, so the pointers and references handed out stay valid for the whole run. KeyListing
 * merges commands and described keys window by window for the keys window and the manual.
 * AboutText assembles the about box. The mnemonic helpers read and place the "&" marks that the
 * menus' captions carry.
 */
#include "key_table.h"

#include <algorithm>
#include <set>

#include "data/cp1251.h"
#include "data/issue.h"
#include "data/ui_text.h"

namespace cenoskop {

// The main window's entries are grouped File, View, Help, and that vector order is the order they
// take in their menus. The same key may appear in two windows (Ctrl+P for Main and Preview)
// because each window binds only its own entries. The 21 names and the 4 toolbar buttons are each
// unique, so the lookups below find at most one entry. An entry with empty keys, such as miKeys or
// miAbout, still gets a menu item but is left out of KeyListing.
const std::vector<KeyCommand>& KeyCommands() {
    // Ctrl+O opens a file in every other program, so the options have Ctrl+Shift+O; F1 is the
    // desktop's help key. No key here is one a text box takes for itself, since the focus is
    // mostly in a filter box.
    static const std::vector<KeyCommand> commands = {
        // The main window: File.
        {"miPrint",
         KeyWindow::Main,
         MenuPlace::File,
         CS_TR("Keys", "&Получить выписку"),
         {"Ctrl+P"},
         "bPrint"},
        {"miSavePdf",
         KeyWindow::Main,
         MenuPlace::File,
         CS_TR("Keys", "&Сохранить выписку в PDF…"),
         {"Ctrl+Shift+S"}},
        {"miComp",
         KeyWindow::Main,
         MenuPlace::File,
         CS_TR("Keys", "&Опции модификации"),
         {"Ctrl+Shift+O"},
         "bComp",
         true},
        {"miModif",
         KeyWindow::Main,
         MenuPlace::File,
         CS_TR("Keys", "&Корректировка стоимости по комплектности"),
         {"Ctrl+M"},
         "bModif"},
        {"miExit",
         KeyWindow::Main,
         MenuPlace::File,
         CS_TR("Keys", "&Выход"),
         {"Ctrl+Q"},
         "bExit",
         true},
        // View.
        {"miUsedTab",
         KeyWindow::Main,
         MenuPlace::View,
         CS_TR("Keys", "&Подержанные ТС"),
         {"Ctrl+1"}},
        {"miNewTab", KeyWindow::Main, MenuPlace::View, CS_TR("Keys", "&Новые ТС"), {"Ctrl+2"}},
        // Help.
        {"miGuide",
         KeyWindow::Main,
         MenuPlace::Help,
         CS_TR("Keys", "&Руководство пользователя"),
         {"F1"}},
        {"miKeys", KeyWindow::Main, MenuPlace::Help, CS_TR("Keys", "&Клавиши"), {}},
        {"miAbout", KeyWindow::Main, MenuPlace::Help, CS_TR("Keys", "&О программе"), {}, {}, true},
        // The print preview.
        {"pvPrint", KeyWindow::Preview, MenuPlace::None, CS_TR("Keys", "Печать"), {"Ctrl+P"}},
        {"pvSavePdf",
         KeyWindow::Preview,
         MenuPlace::None,
         CS_TR("Keys", "Сохранить в PDF"),
         {"Ctrl+S"}},
        {"pvZoomIn",
         KeyWindow::Preview,
         MenuPlace::None,
         CS_TR("Keys", "Увеличить"),
         {"+", "Ctrl++"}},
        {"pvZoomOut",
         KeyWindow::Preview,
         MenuPlace::None,
         CS_TR("Keys", "Уменьшить"),
         {"-", "Ctrl+-"}},
        {"pvClose", KeyWindow::Preview, MenuPlace::None, CS_TR("Keys", "Закрыть"), {"Esc"}},
        // A document.
        {"dvPreviousPage",
         KeyWindow::Document,
         MenuPlace::None,
         CS_TR("Keys", "Предыдущая страница"),
         {"PgUp"}},
        {"dvNextPage",
         KeyWindow::Document,
         MenuPlace::None,
         CS_TR("Keys", "Следующая страница"),
         {"PgDown"}},
        {"dvZoomIn",
         KeyWindow::Document,
         MenuPlace::None,
         CS_TR("Keys", "Увеличить"),
         {"Ctrl++", "Ctrl+="}},
        {"dvZoomOut", KeyWindow::Document, MenuPlace::None, CS_TR("Keys", "Уменьшить"), {"Ctrl+-"}},
        {"dvFind", KeyWindow::Document, MenuPlace::None, CS_TR("Keys", "Найти"), {"Ctrl+F"}},
        {"dvFindNext", KeyWindow::Document, MenuPlace::None, CS_TR("Keys", "Найти далее"), {"F3"}},
    };
    return commands;
}

// Linear search by name over the table; nullptr for a name it does not hold.
const KeyCommand* keyCommandOf(std::string_view name) {
    const auto& all = KeyCommands();
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const KeyCommand& c) { return c.name == name; });
    return it == all.end() ? nullptr : &*it;
}

// The empty check comes first because most entries have an empty toolbarButton, and an empty query
// would otherwise return the first of them, miSavePdf.
const KeyCommand* keyCommandOfButton(std::string_view toolbarButton) {
    const auto& all = KeyCommands();
    const auto it = std::find_if(all.begin(), all.end(), [&](const KeyCommand& c) {
        return !toolbarButton.empty() && c.toolbarButton == toolbarButton;
    });
    return it == all.end() ? nullptr : &*it;
}

// The order here is the order of the menu bar; the captions come from menuCaption.
const std::vector<MenuPlace>& MainMenus() {
    static const std::vector<MenuPlace> menus = {MenuPlace::File, MenuPlace::View,
                                                 MenuPlace::Documents, MenuPlace::Help};
    return menus;
}

std::string_view menuCaption(MenuPlace menu) {
    switch (menu) {
        case MenuPlace::File:
            return CS_TR("Keys", "&Файл");
        case MenuPlace::View:
            return CS_TR("Keys", "&Вид");
        case MenuPlace::Documents:
            return CS_TR("Keys", "&Документы");
        case MenuPlace::Help:
            return CS_TR("Keys", "&Справка");
        case MenuPlace::None:
            break;
    }
    // Reached for None and for any value outside the enum; the empty view means "no menu".
    return {};
}

// The keys field is free text shown to the user as written, and it may name several keys in one
// string; nothing parses it.
const std::vector<DescribedKey>& DescribedKeys() {
    static const std::vector<DescribedKey> keys = {
        {KeyWindow::Main, "Tab, Shift+Tab",
         CS_TR("Keys", "Следующий и предыдущий элемент окна; список не меняет выбора")},
        {KeyWindow::Main, "Ctrl+Tab, Ctrl+Shift+Tab",
         CS_TR("Keys", "Следующая и предыдущая вкладка")},
        {KeyWindow::Main, "Alt", CS_TR("Keys", "Меню; подчёркнутая буква открывает пункт")},
        {KeyWindow::Main, "Enter",
         CS_TR("Keys", "В фильтре: переход в список; на кнопке: нажатие")},
        {KeyWindow::Main, "Esc", CS_TR("Keys", "В списке: фильтр очищается")},
        {KeyWindow::Main, "Ctrl+C", CS_TR("Keys", "В списке: строка копируется")},
        {KeyWindow::Main, "Up, Down, PgUp, PgDown, Home, End",
         CS_TR("Keys", "Выбор строки списка")},
        {KeyWindow::Document, "Esc", CS_TR("Keys", "Окно закрывается")},
        {KeyWindow::Document, "Enter", CS_TR("Keys", "В поле поиска: следующее место")},
        {KeyWindow::Preview, "Tab, Shift+Tab",
         CS_TR("Keys", "Кнопки панели, масштаб, номер страницы и страница")},
    };
    return keys;
}

std::string_view keyWindowCaption(KeyWindow window) {
    switch (window) {
        case KeyWindow::Main:
            return CS_TR("Keys", "Главное окно");
        case KeyWindow::Preview:
            return CS_TR("Keys", "Предварительный просмотр выписки");
        case KeyWindow::Document:
            return CS_TR("Keys", "Просмотр документа и нормо-часов");
    }
    // Reached only for a value outside the enum.
    return {};
}

// Windows come in a fixed order. Within each window, the commands that have keys come first in
// table order, then that window's described keys. From the tables above this gives Main 8 + 7
// lines, Preview 5 + 1 and Document 6 + 2, so 29 lines in all.
std::vector<KeyListingLine> KeyListing() {
    std::vector<KeyListingLine> lines;
    for (const KeyWindow window : {KeyWindow::Main, KeyWindow::Preview, KeyWindow::Document}) {
        for (const KeyCommand& c : KeyCommands()) {
            // A command line carries its keys vector and leaves described empty.
            if (c.window == window && !c.keys.empty()) lines.push_back({window, c.caption, c.keys});
        }
        for (const DescribedKey& k : DescribedKeys()) {
            // A described key carries its text in described and leaves keys empty.
            if (k.window == window) lines.push_back({window, k.what, {}, k.keys});
        }
    }
    return lines;
}

// Lines: the program's name, a blank line, the issue number with the price date, the edition, a
// blank line, the publisher, the email and the homepage. The fixed parts come from uiText in the
// "Keys" context.
std::string AboutText(std::string_view edition, std::string_view publisher, std::string_view email,
                      std::string_view homepage) {
    // Copies the bytes unchanged; edition, email and homepage go through it without conversion.
    const auto latin = [](std::string_view s) { return std::string(s); };
    return uiText("Keys", "Электронная версия \"Ценоскоп\"") + "\n\n" + uiText("Keys", "Выпуск №") +
           std::to_string(IssueNumber) + ", " + uiText("Keys", "цены по состоянию на ") +
           IssuePriceDateText() + "\n" + uiText("Keys", "Редакция программы: ") + latin(edition) +
           "\n\n" + uiText("Keys", "Издатель: ") + fromUtf8(publisher).value_or(latin(publisher)) +
           "\n" + latin(email) + "\n" + latin(homepage);
}

// Example: "A&&B &Save" gives "A&B Save". A "&" in the last position has no following character
// and is dropped.
std::string withoutMnemonic(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// The loop stops one short of the end, so a trailing "&" marks nothing. "&&" is skipped as a
// literal ampersand. Example: "Save && &Load" gives 'L' after upperCp1251. The result is 0 when no
// mark is found.
char mnemonicOf(std::string_view cp1251Caption) {
    for (size_t i = 0; i + 1 < cp1251Caption.size(); ++i) {
        if (cp1251Caption[i] != '&') continue;
        if (cp1251Caption[i + 1] == '&') {
            // Together with the loop's own increment this steps over both characters of "&&".
            ++i;
            continue;
        }
        return upperCp1251(cp1251Caption[i + 1]);
    }
    return 0;
}

namespace {

// Maps the cp1251 byte to Unicode and accepts ASCII letters and the Cyrillic block U+0400–U+04FF.
// Digits, spaces and punctuation therefore never receive a mnemonic.
bool isLetter(char c) {
    // The unsigned cast keeps bytes from 0x80 up non-negative; as a plain char they would be
    // negative.
    const char32_t u = cp1251ToUnicode(static_cast<unsigned char>(c));
    return (u >= U'A' && u <= U'Z') || (u >= U'a' && u <= U'z') || (u >= 0x400 && u <= 0x4FF);
}

}  // namespace

// taken is shared across all captions, so the input order decides who wins a letter. Example:
// {"Файл", "Фильтр"} gives "&Файл", then "Ф&ильтр", because Ф is already taken. Letters are
// compared upper-cased, so 'a' and 'A' clash.
std::vector<std::string> withMnemonics(const std::vector<std::string>& cp1251Captions) {
    std::set<char> taken;
    std::vector<std::string> out;
    for (const std::string& caption : cp1251Captions) {
        std::string marked;
        bool placed = false;
        for (const char c : caption) {
            // placed limits each caption to one mark. A caption whose letters are all taken passes
            // through with no mark.
            if (!placed && isLetter(c) && !taken.count(upperCp1251(c))) {
                taken.insert(upperCp1251(c));
                marked += '&';
                placed = true;
            }
            // A caption's own "&" is never a letter, so it is never the marked character. Doubling
            // it makes withoutMnemonic and mnemonicOf read it as a literal.
            if (c == '&') marked += '&';
            marked += c;
        }
        out.push_back(std::move(marked));
    }
    return out;
}

}  // namespace cenoskop
