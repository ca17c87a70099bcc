/*
 * Turns the run's game counts into texts and a bar, then handles waiting events, so a Cancel click
 * takes effect inside progressed() and reaches stopping() through reject().
 */
#include "ui/TournamentProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {
namespace {

const QString stoppingNote = QStringLiteral(" - stopping after this series");

QString clockText(qint64 seconds) {
    // Hours are unpadded: 3725 seconds give 1:02:05.
    return QString("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

}  // namespace

TournamentProgress::TournamentProgress(QWidget* parent)
    : StopDialog(parent, "Tournament", "Cancel") {
    setObjectName("tournamentProgress");
    games_ = new QLabel("Starting...", this);
    times_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(games_);
    layout->addWidget(bar_);
    layout->addWidget(times_);
    layout->addWidget(stopButton(), 0, Qt::AlignRight);
    setMinimumWidth(320);
    // Elapsed time counts from construction, not from start().
    clock_.start();
}

void TournamentProgress::progressed(long long gamesDone, long long gamesTotal) {
    const qint64 elapsed = clock_.elapsed() / 1000;
    // Assumes the remaining games take the average time so far: 10 of 40 games in 60 s leave 60 *
    // 30 / 10 = 180 s. Before the first game there is no average, so it shows 0.
    const qint64 left = gamesDone > 0 ? elapsed * (gamesTotal - gamesDone) / gamesDone : 0;
    // Replaces the whole text, so the note that stopping() appended must be added again.
    games_->setText(QString("Game %1 of %2").arg(gamesDone).arg(gamesTotal) +
                    (stopRequested() ? stoppingNote : QString()));
    times_->setText(
        QString("Elapsed %1, remaining about %2").arg(clockText(elapsed), clockText(left)));
    // The bar counts in per mille, which fits an int for any number of games.
    bar_->setRange(0, 1000);
    bar_->setValue(gamesTotal > 0 ? static_cast<int>(1000 * gamesDone / gamesTotal) : 0);
    QCoreApplication::processEvents();
}

void TournamentProgress::stopping() {
    games_->setText(games_->text() + stoppingNote);
}

}  // namespace tarnwick
