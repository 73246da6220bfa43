// The modal message boxes of the windows: information with OK and questions with Yes and No.
// Their text is always plain text; an empty caption stands for the application title.
#pragma once

#include <QString>
#include <string>

#include "data/controls.h"

class QMessageBox;
class QWidget;

namespace cenoskop {

// The application title that captions the boxes; "ЦС - 60" unless start-up set another.
void setApplicationTitle(const std::string& cp1251);
const std::string& applicationTitle();

// A cp1251 screen text as shown: the line breaks written as LF CR (or CR LF) become one break.
QString screenText(const std::string& cp1251);

// A box whose text would be taller than half the screen shows it in a scroll area of that
// height, so that the box and its buttons stay on the screen.
void keepWithinScreen(QMessageBox& box);
// Each line of the box's text stays one line where the screen is wide enough for it.
void keepLinesWhole(QMessageBox& box);

void informationBox(QWidget* parent, const std::string& text, const std::string& caption = {});
bool confirmBox(QWidget* parent, const std::string& text, const std::string& caption = {});

// Dialogs of a form model, shown over `parent`.
Dialogs windowDialogs(QWidget* parent);

}  // namespace cenoskop
