#include "ui/ComputerGameStop.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Twips.h"

namespace tarnwick {

ComputerGameStop::ComputerGameStop(QWidget* window) : StopDialog(window, "Playing", "Stop") {
    setObjectName("computerGameStop");
    note_ = new QLabel("The computers are playing.", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note_);
    layout->addWidget(stopButton(), 0, Qt::AlignRight);
    adjustSize();
    // The board ends 8000 + 120 twips from the window's left edge; the labels start lower.
    const QPoint corner =
        window->mapToGlobal(QPoint(window->width() - width() - pixels(120), pixels(480)));
    move(corner);
}

void ComputerGameStop::stopping() {
    note_->setText("Stopping after this move.");
}

}  // namespace tarnwick
