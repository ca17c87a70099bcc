/*
 * Clicks, Escape and the close box all end in reject(), which only records the request and leaves
 * the dialog open.
 */
#include "ui/StopDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace tarnwick {

StopDialog::StopDialog(QWidget* parent, const QString& title, const QString& stopCaption)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    stop_ = new QPushButton(stopCaption, this);
    stop_->setDefault(true);
    connect(stop_, &QPushButton::clicked, this, &StopDialog::reject);
}

void StopDialog::start() {
    show();
    // Paints the dialog now, as the run may keep the event loop waiting.
    QCoreApplication::processEvents();
}

void StopDialog::reject() {
    if (stopRequested_) return;
    stopRequested_ = true;
    // Set after the flag, so repeated requests return early and stopping() runs once.
    stop_->setEnabled(false);
    stopping();
}

void StopDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

}  // namespace tarnwick
