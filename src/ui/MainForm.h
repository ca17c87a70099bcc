#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "game/Game.h"
#include "ui/QtGameView.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tarnwick {

class BoardPicture;
struct TournamentOptions;

// The program's only top-level window: the board, the history and suggestion buttons, the
// status labels and the menu. Everything it does is an operation of its Game.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window as designed, then starts the game as the window's load does.
    explicit MainForm(QWidget* parent = nullptr);

    Game& game() { return game_; }
    BoardPicture* boardPicture() const { return boardPic_; }
    QLabel* label(Label which) const;
    QPushButton* suggestionButton() const { return command1_; }
    QPushButton* button(Button which) const;
    // The hidden lists List1, List2 and List3, by number.
    QListWidget* list(int number) const;

private:
    void buildControls();
    void buildMenu();

    void readRecord();
    void saveRecord();
    void openSettings();
    void showAbout();
    // Runs a tournament behind a modal progress dialog; the board shows each finished game.
    void runTournament(const std::function<bool(Game&, const TournamentOptions&)>& run);
    void runRandomTest(int testGames);
    void runFileTest();

    BoardPicture* boardPic_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdForw_ = nullptr;
    std::array<QLabel*, 7> labels_{};  // by Label, but for the suggestion button
    std::array<QListWidget*, 3> lists_{};

    QtGameView view_{*this};
    Game game_{view_};
};

}  // namespace tarnwick
