#include <QApplication>

#include "data/data_store.h"
#include "data/files.h"
#include "main_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    cenoskop::DataStore store;
    store.folder = QCoreApplication::applicationDirPath().toStdString();
    cenoskop::MainWindow w(store);
    w.prepareFirstShow();
    w.show();
    return app.exec();
}
