#include "ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace tarnwick {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : applicationIconSizes) {
        icon.addFile(QString(":/icons/tarnwick-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName("tarnwick");
    QApplication::setApplicationVersion("3.5");
    QApplication::setDesktopFileName("tarnwick");
    QApplication::setWindowIcon(applicationIcon());
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    app.setFont(font);
}

}  // namespace tarnwick
