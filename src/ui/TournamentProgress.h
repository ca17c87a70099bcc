#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "tournament/TournamentObserver.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace tarnwick {

// A modal dialog beside a running tournament: the games played out of all, the time taken and
// the time left, and a Cancel that stops the run after the series it is in. Between games it
// lets the window repaint; being modal, it keeps the board and the menu closed meanwhile.
class TournamentProgress : public QDialog, public TournamentObserver {
    Q_OBJECT

public:
    explicit TournamentProgress(QWidget* parent = nullptr);

    // Shows the dialog modally without waiting, so that the run can go on beside it.
    void start();

    void progressed(long long gamesDone, long long gamesTotal) override;
    bool stopRequested() override { return stopRequested_; }

protected:
    // Cancel, Escape and the close box all ask the run to stop; the dialog stays until it has.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* games_ = nullptr;
    QLabel* times_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QElapsedTimer clock_;
    bool stopRequested_ = false;
};

}  // namespace tarnwick
