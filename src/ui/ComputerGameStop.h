#pragma once

#include "ui/StopDialog.h"

class QLabel;

namespace tarnwick {

// Beside a game between the computers: a Stop that ends the game before the next move. It
// stands over the window's empty top right corner, clear of the board and the labels.
class ComputerGameStop : public StopDialog {
    Q_OBJECT

public:
    explicit ComputerGameStop(QWidget* window);

protected:
    void stopping() override;

private:
    QLabel* note_ = nullptr;
};

}  // namespace tarnwick
