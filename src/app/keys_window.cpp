/*
 * Builds the two help windows on the stack and runs each modally until it closes. The keys list
 * reads KeyListing and shows each line's keys through the same portable-text conversion the
 * actions use, and the about box shows the text built from the version constants. Both windows
 * take their titles from the command table's captions with the mnemonic mark removed.
 */
#include "keys_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/core/key_table.h"
#include "cenoskop_version.h"
#include "key_actions.h"
#include "keyboard_access.h"
#include "message_boxes.h"
#include "qt/qt_text.h"

namespace cenoskop {

void showKeysWindow(QWidget* parent) {
    QDialog window(parent);
    window.setObjectName(QStringLiteral("fKeys"));
    window.setWindowTitle(plainKeyText(keyCommandOf("miKeys")->caption));
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QTableWidget(&window);
    list->setObjectName(QStringLiteral("keysList"));
    list->setColumnCount(3);
    list->setHorizontalHeaderLabels(
        {qtr("Keys", "Окно"), qtr("Keys", "Действие"), qtr("Keys", "Клавиши")});
    list->setAccessibleName(window.windowTitle());
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table instead of moving from cell to cell, so the keyboard reaches the Close
    // button.
    list->setTabKeyNavigation(false);
    list->verticalHeader()->hide();
    const std::vector<KeyListingLine> lines = KeyListing();
    list->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < list->rowCount(); ++row) {
        const KeyListingLine& line = lines[static_cast<size_t>(row)];
        QString keys;
        // A line with no key sequences shows its described text instead; otherwise its sequences
        // are written in the desktop's own notation and joined with commas.
        if (line.keys.empty()) {
            keys = qsUtf8(line.described);
        } else {
            QStringList shown;
            for (const QKeySequence& k : shortcutsOf(line.keys))
                shown.push_back(k.toString(QKeySequence::NativeText));
            keys = shown.join(QStringLiteral(", "));
        }
        list->setItem(row, 0, new QTableWidgetItem(keyText(keyWindowCaption(line.window))));
        list->setItem(row, 1, new QTableWidgetItem(plainKeyText(line.what)));
        list->setItem(row, 2, new QTableWidgetItem(keys));
    }
    list->resizeColumnsToContents();
    list->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    for (QAbstractButton* b : buttons->buttons()) pressOnEnter(b);
    layout->addWidget(buttons);
    // The width is 40 plus the sum of the column widths after fitting them to their contents,
    // capped at 1000: columns of 150, 300 and 200 give a window 690 wide and 520 high.
    int width = 40;
    for (int c = 0; c < list->columnCount(); ++c) width += list->columnWidth(c);
    window.resize(std::min(width, 1000), 520);
    // The list takes the focus, so the arrow keys move through it as soon as the window opens.
    list->setFocus();
    window.exec();
}

void showAboutBox(QWidget* parent) {
    QMessageBox box(QMessageBox::Information, plainKeyText(keyCommandOf("miAbout")->caption),
                    qs(AboutText(CENOSKOP_EDITION_TEXT, CENOSKOP_VENDOR_TEXT,
                                 CENOSKOP_SUPPORT_EMAIL_TEXT, CENOSKOP_HOMEPAGE_TEXT)),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    // The about text is shown exactly as written and never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace cenoskop
