// The contents window fCourse: the cover with the column of document buttons, the
// launch button and the exit. It forwards each click to its form model.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>

#include "app/core/course_form.h"

class QLabel;
class QPushButton;

namespace cenoskop {

class CourseWindow : public QWidget {
    Q_OBJECT
  public:
    // `createMainWindow` and `showMainWindow` are the launch's two steps that concern the main
    // window; the rest of the launch, the documents and the exit are the window's own.
    CourseWindow(const std::filesystem::path& programFolder, std::function<void()> createMainWindow,
                 std::function<void()> showMainWindow, QWidget* parent = nullptr);

    CourseForm& form() { return form_; }

    // Places the window in the middle of its screen.
    void centreOnScreen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // A change of the interface language: every text is written again in the new one.
    void changeEvent(QEvent* event) override;

  private:
    void build();
    QPushButton* addButton(const CourseButton& button);
    void refresh();
    void openNormHourViewer();

    CourseForm form_;
    std::map<std::string, QPushButton*> buttons_;
    QLabel* rzBack = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* L_version = nullptr;
    QLabel* L_MONTH = nullptr;
    QLabel* L_Year = nullptr;
};

}  // namespace cenoskop
