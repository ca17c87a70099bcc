#include <QApplication>

#include "ui/Application.h"
#include "ui/MainForm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarnwick::setUpApplication(app);
    tarnwick::MainForm window;
    window.show();
    return QApplication::exec();
}
