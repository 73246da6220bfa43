// The program's commands and their keys, in one table: it binds the keys (each command is an
// action of its window with these shortcuts), fills the main window's menus in its order (with
// the mnemonic marked by "&" in each caption), writes the keys window and is the list the manual
// page gives. The keys that the windows' controls handle themselves (Tab, Esc in a list, Ctrl+C
// on a row …) are listed apart, for the keys window and the manual only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cenoskop {

// The window whose keys a command answers.
enum class KeyWindow {
    Main,      // the main window, through its menus
    Preview,   // the extract's print preview
    Document,  // a document shown by the program itself (the norm-hour viewer and the documents)
};

// The menu of the main window that holds a command; None for the other windows' commands.
enum class MenuPlace { None, File, View, Documents, Help };

struct KeyCommand {
    std::string_view name;  // the action's object name
    KeyWindow window;
    MenuPlace menu;
    // Russian source text, UTF-8, context "Keys"; "&" marks the menu's mnemonic.
    std::string_view caption;
    // The shortcuts in the portable form of key sequences ("Ctrl+P"); the first is the one a
    // menu shows.
    std::vector<std::string_view> keys;
    // The toolbar button the command presses (its hint shows the command's key); empty: none.
    std::string_view toolbarButton = {};
    // A separator stands before the command in its menu.
    bool separatorBefore = false;
};

// Every command, the main window's in the order of its menus.
const std::vector<KeyCommand>& KeyCommands();
const KeyCommand* keyCommandOf(std::string_view name);
// The command that presses a toolbar button; nullptr when none does.
const KeyCommand* keyCommandOfButton(std::string_view toolbarButton);

// The menus of the main window in their order, and each one's caption (Russian source, context
// "Keys", "&" before the mnemonic).
const std::vector<MenuPlace>& MainMenus();
std::string_view menuCaption(MenuPlace menu);

// A key that a window's controls handle themselves, described for the user.
struct DescribedKey {
    KeyWindow window;
    std::string_view keys;  // as the user presses them ("Shift+Tab")
    std::string_view what;  // Russian source text, UTF-8, context "Keys"
};
const std::vector<DescribedKey>& DescribedKeys();

// The caption of a window in the keys window's list (Russian source, context "Keys").
std::string_view keyWindowCaption(KeyWindow window);

// One line of the keys window and of the manual's list: a window's command with its keys, or a
// key its controls handle.
struct KeyListingLine {
    KeyWindow window;
    std::string_view what;               // Russian source text, context "Keys" (may hold "&")
    std::vector<std::string_view> keys;  // portable key sequences (a command's)
    std::string_view described = {};     // the keys as written (a described key's)
};
// Every command that has a key, then the described keys, window by window (the main window,
// the preview, a document).
std::vector<KeyListingLine> KeyListing();

// The program's description for its "about" box: the program, the issue, the price date, the
// edition and the publisher's contacts, in the interface language (cp1251).
std::string AboutText(std::string_view edition, std::string_view publisher, std::string_view email,
                      std::string_view homepage);

// A caption without its mnemonic mark: "&&" stands for "&", a lone "&" is dropped.
std::string withoutMnemonic(std::string_view caption);
// The letter a caption's mnemonic marks, upper-cased (cp1251 or ASCII byte); 0 when it has none.
char mnemonicOf(std::string_view cp1251Caption);

// Gives each caption of a menu (cp1251) a mnemonic: the first letter of the caption that no
// caption before it took, upper-case and lower-case alike; a caption whose letters are all taken
// gets none. A "&" of the caption's own text is doubled, so that it shows as itself.
std::vector<std::string> withMnemonics(const std::vector<std::string>& cp1251Captions);

}  // namespace cenoskop
