#include "main_window.h"

namespace cenoskop {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {}

}  // namespace cenoskop
