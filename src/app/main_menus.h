// The main window's menu bar, filled from the command table: File, View, Documents, Help, each
// command with its mnemonic and its key shown. A command that presses a toolbar button follows
// that button's visibility, and the button's hint names the command's key.
#pragma once

#include <string>

class QAction;
class QMainWindow;
class QMenuBar;

namespace cenoskop {

// Adds the menus to `window`, whose toolbar is already there. The documents' commands are named
// "mi_" followed by the contents window's button ("mi_bDoc0"); the languages' "miLanguage_"
// followed by the code ("miLanguage_uk"); the developer view's "miDeveloperView".
QMenuBar* addMainMenus(QMainWindow& window);

// The texts of the menus in the interface language, after a change of language: the captions
// that are not set through the translated texts (the documents', with their mnemonics) and the
// language marked as chosen.
void writeMenuTexts(QMainWindow& window);

// The contents window's button a document command stands for; empty for any other action.
std::string documentButtonOf(const QAction& action);

}  // namespace cenoskop
