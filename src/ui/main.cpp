#include <QApplication>
#include <csignal>

#include "ui/Application.h"
#include "ui/MainForm.h"

int main(int argc, char* argv[]) {
    // A file past the size limit fails to be written, which the game reports, instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    tarnwick::setUpApplication(app);
    tarnwick::MainForm window;
    window.show();
    return QApplication::exec();
}
