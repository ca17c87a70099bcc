#pragma once

#include <QElapsedTimer>

#include "tournament/TournamentObserver.h"
#include "ui/StopDialog.h"

class QLabel;
class QProgressBar;

namespace tarnwick {

// Beside a running tournament: the games played out of all, the time taken and the time left,
// and a Cancel that stops the run after the series it is in. Between games it lets the window
// repaint; being modal, it keeps the board and the menu closed meanwhile.
class TournamentProgress : public StopDialog, public TournamentObserver {
    Q_OBJECT

public:
    explicit TournamentProgress(QWidget* parent = nullptr);

    void progressed(long long gamesDone, long long gamesTotal) override;
    bool stopRequested() override { return StopDialog::stopRequested(); }

protected:
    void stopping() override;

private:
    QLabel* games_ = nullptr;
    QLabel* times_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QElapsedTimer clock_;
};

}  // namespace tarnwick
