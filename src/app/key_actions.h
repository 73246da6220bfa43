// The Qt side of the command table (app/core/key_table.h): a command made an action of its
// window, with its caption in the interface language and its shortcuts.
#pragma once

#include <QKeySequence>
#include <QList>
#include <string_view>

#include "app/core/key_table.h"

class QAction;
class QWidget;

namespace cenoskop {

// The command's shortcuts as Qt reads them.
QList<QKeySequence> shortcutsOf(const KeyCommand& command);
QList<QKeySequence> shortcutsOf(const std::vector<std::string_view>& keys);
// A text of the table ("Keys" context) in the interface language.
QString keyText(std::string_view source);
// The same without its mnemonic mark, as a title or a list shows it.
QString plainKeyText(std::string_view source);

// The command `name` of the table as an action of `window`, named as the command, its caption
// following the interface language; its keys work wherever the focus is in that window.
QAction* addCommand(QWidget& window, std::string_view name);

}  // namespace cenoskop
