// The main window's toolbar: a button for each of the window's actions, named as its control,
// with the key of the menu command that presses it told in its hint, and the interface language's
// chooser at the far end.
#pragma once

class QAction;
class QMainWindow;
class QWidget;

namespace cenoskop {

// The toolbar's buttons, each named as its control.
struct ToolbarActions {
    QAction* bPrint = nullptr;
    QAction* bComp = nullptr;
    QAction* bModif = nullptr;
    QAction* bExit = nullptr;
};

// Adds the toolbar to the top of `window`, the abbreviations' button hidden. Each button takes the
// focus from Tab like any button, Enter pressing it.
ToolbarActions addMainToolbar(QMainWindow& window);

// Writes each toolbar button's hint of `window` again, "Caption (key)": after a change of the
// interface language, which changes the captions and the way the keys are written.
void writeToolbarHints(QWidget& window);

}  // namespace cenoskop
