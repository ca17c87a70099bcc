#pragma once

#include <string_view>

namespace tarnwick {

// The texts that the game shows, by what they say. The window puts each on one of its
// controls.
enum class Label {
    status,            // who is running, or how the game ended
    stoneCount,        // stones on the board
    searchDepth,       // depth of the last search
    prediction,        // what the computer foresees for the game
    candidateCount,    // candidate cells after the last computer move
    blackPlayer,       // who plays black
    whitePlayer,       // who plays white
    suggestionSwitch,  // the caption of the switch that turns suggestions on and off
};

// The history buttons that the game enables and disables: one step back and one step
// forward. The buttons to either end are always enabled.
enum class Button { back, forward };

enum class MessageButtons { ok, okCancel };
enum class MessageAnswer { ok, cancel };
// A message box shows the application's title, or none.
enum class MessageTitle { application, none };

// Everything the game shows goes through this interface: the window implements it with Qt
// widgets, the tests record the calls, and headless runs draw nothing. The board operations
// work on cells; the geometry in twips is the view's. Colours are 1 black, -1 white.
class GameView {
public:
    virtual ~GameView() = default;

    virtual void setCaption(Label label, std::string_view text) = 0;
    virtual void setEnabled(Button button, bool enabled) = 0;
    virtual void setWindowTitle(std::string_view title) = 0;

    // Clears the board picture to its background and draws the grid; also empties the
    // window's (hidden) lists.
    virtual void drawGrid() = 0;
    // A solid disc of the colour; for any other colour the fill colour set last is used.
    virtual void drawStone(int x, int y, int colour) = 0;
    // The marker ring of the opposite colour on a stone of this colour.
    virtual void drawMoveMark(int x, int y, int colour) = 0;
    // Paints the stone's disc over in the board's background colour.
    virtual void eraseStone(int x, int y) = 0;
    // The outline of a candidate cell, two pixels wide.
    virtual void drawCandidateBox(int x, int y) = 0;
    // A small ring in the board's colour on a suggested empty cell.
    virtual void drawSuggestionMark(int x, int y) = 0;
    // Makes everything drawn so far visible at once, before a long computation.
    virtual void refresh() = 0;

    virtual MessageAnswer showMessage(std::string_view text, MessageButtons buttons,
                                      MessageTitle title) = 0;

    // Asked before every move of a game between the computers: whether the user wants the
    // game stopped there. A window takes its user's input meanwhile; a view without a user
    // never stops a game.
    virtual bool stopRequested() { return false; }

    // Around every search the game runs for a move or a suggestion. A window takes no input
    // while the search runs: it shows that it is busy, and drops what the user clicked or
    // typed meanwhile instead of acting on it once the search is over.
    virtual void setBusy(bool /*busy*/) {}
};

// A view that shows nothing and answers every message with OK: for headless games.
class NullView : public GameView {
public:
    void setCaption(Label, std::string_view) override {}
    void setEnabled(Button, bool) override {}
    void setWindowTitle(std::string_view) override {}
    void drawGrid() override {}
    void drawStone(int, int, int) override {}
    void drawMoveMark(int, int, int) override {}
    void eraseStone(int, int) override {}
    void drawCandidateBox(int, int) override {}
    void drawSuggestionMark(int, int) override {}
    void refresh() override {}
    MessageAnswer showMessage(std::string_view, MessageButtons, MessageTitle) override {
        return MessageAnswer::ok;
    }
};

}  // namespace tarnwick
