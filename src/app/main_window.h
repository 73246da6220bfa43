// The main window TfMainCS60: both tabs, the toolbar and the abbreviations panel.
#pragma once

#include <QMainWindow>

namespace cenoskop {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace cenoskop
