/*
 * Assembles the icon from one embedded picture per listed size and gives the application its name,
 * version, icon and font.
 */
#include "ui/Application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

#include "Version.h"

namespace tarnwick {

QIcon applicationIcon() {
    QIcon icon;
    for (int size : applicationIconSizes) {
        // Size 48 loads :/icons/tarnwick-48.png; the declared size lets Qt pick a fitting picture.
        icon.addFile(QString(":/icons/tarnwick-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void setUpApplication(QApplication& app) {
    QApplication::setApplicationName("tarnwick");
    QApplication::setApplicationVersion(QString::fromUtf8(version.data(), version.size()));
    QApplication::setDesktopFileName("tarnwick");
    QApplication::setWindowIcon(applicationIcon());
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    app.setFont(font);
}

}  // namespace tarnwick
