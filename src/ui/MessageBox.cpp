/*
 * Translates the game's own button, title and answer types to a QMessageBox and back, blocking
 * until the user answers.
 */
#include "ui/MessageBox.h"

#include <QMessageBox>

namespace tarnwick {

MessageAnswer showMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                             MessageTitle title) {
    QMessageBox box(parent);
    box.setWindowTitle(title == MessageTitle::application ? applicationTitle : QString());
    // Keeps Qt from taking angle brackets in a message for markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (buttons == MessageButtons::okCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setDefaultButton(QMessageBox::Ok);
    // Escape counts as Cancel where there is one, and as OK in a box with OK alone.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::ok : MessageAnswer::cancel;
}

}  // namespace tarnwick
