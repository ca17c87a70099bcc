// Makes the pictures that are kept with the sources: the icon in the sizes the desktop wants
// and a screenshot of the window after a few moves. Run it offscreen, from the top folder:
//   export QT_QPA_PLATFORM=offscreen
//   tarnwick-artwork --icons src/ui/icons --screenshot docs/screenshot.png
#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "ui/Application.h"
#include "ui/BoardIcon.h"
#include "ui/MainForm.h"

namespace {

bool writeIcons(const QString& folder) {
    QDir().mkpath(folder);
    for (int size : tarnwick::applicationIconSizes) {
        const QString file = QDir(folder).filePath(QString("tarnwick-%1.png").arg(size));
        if (!tarnwick::boardIcon(size).save(file)) return false;
    }
    return true;
}

bool writeScreenshot(const QString& file) {
    tarnwick::MainForm window;
    window.show();
    QApplication::processEvents();
    // The user, playing white, moves three times; the computer replies to each move.
    const tarnwick::Cell moves[] = {{9, 9}, {9, 8}, {8, 9}};
    for (const auto& cell : moves) window.game().clickCell(cell);
    QApplication::processEvents();
    return window.grab().save(file);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarnwick::setUpApplication(app);
    const QStringList args = QApplication::arguments();
    QTextStream err(stderr);
    bool ok = args.size() > 1 && args.size() % 2 == 1;
    for (int i = 1; i + 1 < args.size() && ok; i += 2) {
        if (args[i] == "--icons") {
            ok = writeIcons(args[i + 1]);
        } else if (args[i] == "--screenshot") {
            ok = writeScreenshot(args[i + 1]);
        } else {
            ok = false;
        }
    }
    if (!ok) err << "usage: tarnwick-artwork [--icons FOLDER] [--screenshot FILE.png]\n";
    return ok ? 0 : 1;
}
