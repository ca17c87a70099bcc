#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "board/GameResult.h"
#include "board/Position.h"
#include "game/GameView.h"
#include "game/Settings.h"
#include "players/PlayerKind.h"
#include "players/Search.h"
#include "records/GameRecord.h"

namespace tarnwick {

// The deepest search the settings accept: the deepest at which the median move on the bench
// positions takes under a second on one core (the slowest take minutes there).
constexpr int maxSettingsDepth = 8;

// Everything one game keeps: the position and its move record, who plays, and the flags that
// steer the window. Names follow the game's own vocabulary.
struct GameState {
    Position position;  // board, window and neighbour counts, stepNum
    // Row s (1..225) is the s-th stone: colour, column, row. Row 0 is unused.
    std::array<RecordedMove, maxStones + 1> history{};
    int movesAhead = 0;  // recorded moves ahead of stepNum that stepping forward replays
    GameResult gameResult = GameResult::drawn;  // as every number, zero until a stone is tested
    PlayerKind blackSide = PlayerKind::computerA;
    PlayerKind whiteSide = PlayerKind::user;
    bool twoUsers = false;
    int userColor = -1;  // as loaded from a record it may be any number
    int computerColor = 1;
    PlayerKind computerPlayer = PlayerKind::computerA;
    bool waitingForUser = true;  // a click on the board is taken as a move
    bool suggestionOn = false;
    int savedStepNum = 0;
    int depthA = 3;
    int depthB = 3;
    std::string baseTitle;
    std::string fileName;

    int stepNum() const { return position.stepNum; }
};

// One game of Tarnwick: the rules, the players and the game flow, driving a view. The window,
// the tests and the tournaments all play through this class; several games may run on
// several threads at once. Everyone may read the state; only the operations change it.
class Game {
public:
    explicit Game(GameView& view);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The main window's load: keeps the designed caption, then initGame and newGame.
    void startUp();
    void initGame();
    void newGame();

    // Plays a stone of the game: counts, records, places and draws it. A colour other than
    // 1 or -1 places nothing and asks whether to end the game; returns whether it was placed.
    bool placeStone(int x, int y, int colour);

    // One move of a computer kind for the side to move; returns the new gameResult.
    GameResult computerMove(PlayerKind kind);
    void showCandidates();
    void toggleSuggestion();
    void showSuggestion();

    // A click on a cell of the board: the user's move, when the board is open for one.
    void clickCell(Cell cell);
    void userMove(int x, int y);
    void computerGame();

    // Who plays each colour and how deep each computer searches, as a tournament sets them:
    // nothing else changes, not even the side labels.
    void setPlayers(PlayerKind black, PlayerKind white);
    void setDepths(int depthA, int depthB);
    // A new game from black's centre stone with the stones after it placed in turn, white
    // first, as two users at the board place them: no computer replies.
    void playOpening(std::span<const Cell> stones);
    // The board takes no clicks while the computers play between themselves.
    void handOverToComputers();
    // Goes on from another game's position, record, players, depths and flags; the file name
    // and the base title stay this game's.
    void takeOver(const GameState& other);

    void stepBack();
    void stepForward();
    void backwardEnd();  // "|<"
    void forwardEnd();   // ">|"

    // The record operations on state().fileName. readGame returns whether the record was
    // installed; a refused record leaves the game as it was and says why in a message box.
    bool readGame();
    bool saveGame();
    // An empty board with every move of the record ahead, to be replayed, and the user's
    // colour as the record gives it.
    void loadRecord(const GameRecord& record);
    // Makes path the file name, loads its record and replays every stone, stepping forward at
    // least once even for a record without moves; false when the record was refused.
    bool loadAndReplay(const std::string& path);
    // The name the record commands use, without showing it in the caption.
    void setFileName(const std::string& path);
    // The "&Read" and "&Save" commands after their dialog chose path (empty: nothing happens).
    void readCommand(const std::string& path);
    void saveCommand(const std::string& path);
    // Makes path the game's file name and shows it in the caption after the base title.
    void showFileName(const std::string& path);

    // The settings dialog: its contents when it opens, the reason to refuse an OK (a depth
    // outside 1..maxSettingsDepth), and the OK itself, run once the dialog has closed.
    Settings settingsForOpening();
    std::optional<std::string> settingsError(const Settings& settings) const;
    void applySettings(const Settings& settings);

    const GameState& state() const { return state_; }
    GameView& view() { return view_; }

private:
    // How a stone of the game went: placed, or refused for its colour and then skipped (OK) or
    // the game ended (Cancel).
    enum class Placement { placed, skipped, gameEnded };
    Placement place(int x, int y, int colour);
    // A computer move on a board with stones: the search, the stone and the win test.
    GameResult playSearchedMove(PlayerKind kind);

    GameView& view_;
    GameState state_;
    Search search_{state_.position};
};

}  // namespace tarnwick
