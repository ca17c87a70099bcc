/*
 * Builds the whole dialog in its constructor, with no layout object: each control gets a fixed
 * rectangle converted from twips. The controls are children of the dialog, so Qt deletes them with
 * it. The one connection lets OK close the dialog through accept.
 */
#include "ui/AboutBox.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

#include "Version.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

namespace tarnwick {
namespace {

// One pixel high line of the etched rule.
void makeRuleLine(QWidget* parent, const QColor& colour, QRect place) {
    auto* line = new QFrame(parent);
    line->setObjectName("Line1");
    line->setGeometry(place);
    // Without this the child would show its parent's background and the colour set below would not
    // appear.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
}

}  // namespace

// CustomizeWindowHint drops the default title bar hints, so that just the title and the close
// button are asked for.
AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle("About MyApp");
    setFixedSize(twipsSize(5730, 3630));

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setGeometry(twipsRect(240, 240, 480, 480));
    icon->setPixmap(applicationIcon().pixmap(32, 32));

    QLabel* title = makeLabel(this, "TAt", "Tarnwick.\nWritten at Fenmoor Quay.",
                              twipsRect(1050, 240, 4440, 600));
    // font() gives a copy to work on, so the bold font has to be set back on the label.
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    makeLabel(this, "lblVersion",
              QString("Version %1, released December 2026")
                  .arg(QString::fromUtf8(version.data(), version.size())),
              twipsRect(1050, 900, 4440, 300));
    makeLabel(this, "lblDescription",
              "Five in a row on a 15 x 15 board, made for the study of game playing, learning "
              "and adaptation, and for fun.",
              twipsRect(1050, 1260, 4440, 840));

    // The dark line covers twips 2250 to 2265 and the white one starts at 2265, so the two touch
    // and look like a groove.
    makeRuleLine(this, palette().color(QPalette::Mid), twipsRect(225, 2250, 5280, 15));
    makeRuleLine(this, Qt::white, twipsRect(225, 2265, 5280, 15));

    makeLabel(this, "lblDisclaimer",
              "Author: the Tarnwick developers.\n"
              "Contact: via the project's issue tracker.\n"
              "Tarnwick comes without any warranty.",
              twipsRect(240, 2430, 3870, 1020));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(twipsRect(4245, 2430, 1260, 345));
    // Enter presses this button.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace tarnwick
