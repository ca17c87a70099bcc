#pragma once

#include "game/GameView.h"

namespace tarnwick {

class MainForm;

// Shows the game in the main window: captions on its labels and buttons, the board's drawing
// operations on its picture, and message boxes.
class QtGameView : public GameView {
public:
    explicit QtGameView(MainForm& form) : form_(form) {}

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

private:
    MainForm& form_;
    bool live_ = true;
};

}  // namespace tarnwick
