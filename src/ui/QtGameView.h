#pragma once

#include <QObject>
#include <memory>

#include "game/GameView.h"

namespace tarnwick {

class ComputerGameStop;
class MainForm;

// Shows the game in the main window: captions on its labels and buttons, the board's drawing
// operations on its picture, and message boxes.
class QtGameView : public GameView {
public:
    explicit QtGameView(MainForm& form);
    ~QtGameView() override;

    // While live, every caption and every refresh is painted at once, so that the window shows
    // the stone and the "running" caption before a search starts. A tournament turns it off and
    // lets the window be painted after each game.
    void setLive(bool live) { live_ = live; }

    void setCaption(Label label, std::string_view text) override;
    void setEnabled(Button button, bool enabled) override;
    void setWindowTitle(std::string_view title) override;
    void drawGrid() override;
    void drawStone(int x, int y, int colour) override;
    void drawMoveMark(int x, int y, int colour) override;
    void eraseStone(int x, int y) override;
    void drawCandidateBox(int x, int y) override;
    void drawSuggestionMark(int x, int y) override;
    void refresh() override;
    MessageAnswer showMessage(std::string_view text, MessageButtons buttons,
                              MessageTitle title) override;

    // Between the moves of a game between the computers. The first question opens a modal
    // box with a Stop, which keeps the board, the buttons and the menu closed while the
    // computers play; each question lets the window repaint and take the user's Stop. A
    // tournament stops in its own way.
    bool stopRequested() override;
    // A busy window shows the wait cursor and drops the user's input, which would otherwise
    // wait in the queue and act on the board after the search.
    void setBusy(bool busy) override;
    // After a game between the computers: the input that came meanwhile is dropped, and the
    // stop box closes.
    void endComputerGame();

private:
    MainForm& form_;
    bool live_ = true;
    std::unique_ptr<ComputerGameStop> stopBox_;
    std::unique_ptr<QObject> inputDrop_;
};

}  // namespace tarnwick
