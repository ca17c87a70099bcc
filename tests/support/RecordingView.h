#pragma once

#include <array>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/Types.h"
#include "game/GameView.h"

namespace tarnwick::test {

// A view for window-free tests: it keeps the captions, the buttons' states and the window
// title as the window would show them, records every call in order, answers messages from a
// script (OK once the script runs out) and follows what each board cell shows.
class RecordingView : public GameView {
public:
    enum class Draw { grid, stone, moveMark, erase, candidateBox, suggestionMark, refresh };
    struct Drawing {
        Draw what;
        int x = 0;
        int y = 0;
        int colour = 0;
        bool operator==(const Drawing&) const = default;
    };
    struct Message {
        std::string text;
        MessageButtons buttons;
        MessageTitle title;
        bool operator==(const Message&) const = default;
    };
    // What the picture shows on one cell: the colour of the disc (0 for none), a marker ring,
    // a suggestion mark, a candidate outline.
    struct CellPicture {
        int stone = 0;
        bool ring = false;
        bool suggestion = false;
        bool box = false;
        bool operator==(const CellPicture&) const = default;
    };

    // The main window's design captions and button states.
    std::map<Label, std::string> captions{
        {Label::status, "Computer A is running"},
        {Label::stoneCount, "0"},
        {Label::searchDepth, "0"},
        {Label::prediction, "will I win?"},
        {Label::candidateCount, "0"},
        {Label::blackPlayer, "Computer A"},
        {Label::whitePlayer, "User"},
        {Label::suggestionSwitch, "suggestion"},
    };
    std::map<Button, bool> enabled{{Button::back, false}, {Button::forward, false}};
    std::string windowTitle;

    std::vector<Drawing> drawings;
    std::vector<Message> messages;
    std::deque<MessageAnswer> answers;  // the user's answers to the coming messages
    // The user asks to stop a game between the computers at this question, counted from the
    // start or from the last stop; 0 never.
    int stopAtQuestion = 0;
    // Every call in order, as text: "caption status: Computer A is running", "stone 8 8 1",
    // "enable back 0", "message error...", "refresh", "stop?".
    std::vector<std::string> log;

    const std::string& caption(Label label) const { return captions.at(label); }
    bool isEnabled(Button button) const { return enabled.at(button); }
    const CellPicture& shown(int x, int y) const { return picture_[x][y]; }

    std::vector<Drawing> drawingsOf(Draw what) const {
        std::vector<Drawing> found;
        for (const auto& d : drawings) {
            if (d.what == what) found.push_back(d);
        }
        return found;
    }
    // Forgets the calls so far, keeping what the window shows.
    void clearCalls() {
        drawings.clear();
        messages.clear();
        log.clear();
    }
    // Position of the first logged call that starts with prefix, or -1.
    int firstIndexOf(std::string_view prefix) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].starts_with(prefix)) return static_cast<int>(i);
        }
        return -1;
    }

    void setCaption(Label label, std::string_view text) override {
        captions[label] = std::string(text);
        log.push_back("caption " + name(label) + ": " + std::string(text));
    }
    void setEnabled(Button button, bool on) override {
        enabled[button] = on;
        log.push_back(std::string("enable ") + (button == Button::back ? "back" : "forward") +
                      (on ? " 1" : " 0"));
    }
    void setWindowTitle(std::string_view title) override {
        windowTitle = title;
        log.push_back("title " + windowTitle);
    }

    void drawGrid() override {
        picture_ = {};
        record({Draw::grid}, "grid");
    }
    void drawStone(int x, int y, int colour) override {
        if (isColour(colour)) fill_ = colour;  // any other colour paints with the last fill
        auto& cell = picture_[x][y];
        cell = {fill_, false, false, cell.box};
        record({Draw::stone, x, y, colour}, "stone", x, y, colour);
    }
    void drawMoveMark(int x, int y, int colour) override {
        picture_[x][y].ring = true;
        record({Draw::moveMark, x, y, colour}, "mark", x, y, colour);
    }
    void eraseStone(int x, int y) override {
        fill_ = 0;
        picture_[x][y] = {0, false, false, picture_[x][y].box};
        record({Draw::erase, x, y}, "erase", x, y);
    }
    void drawCandidateBox(int x, int y) override {
        picture_[x][y].box = true;
        record({Draw::candidateBox, x, y}, "box", x, y);
    }
    void drawSuggestionMark(int x, int y) override {
        fill_ = 0;
        picture_[x][y].suggestion = true;
        record({Draw::suggestionMark, x, y}, "suggest", x, y);
    }
    void refresh() override { record({Draw::refresh}, "refresh"); }

    MessageAnswer showMessage(std::string_view text, MessageButtons buttons,
                              MessageTitle title) override {
        messages.push_back({std::string(text), buttons, title});
        log.push_back("message " + std::string(text));
        if (answers.empty()) return MessageAnswer::ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool stopRequested() override {
        log.push_back("stop?");
        ++questions_;
        if (questions_ != stopAtQuestion) return false;
        stopAtQuestion = 0;
        questions_ = 0;
        return true;
    }

    friend void PrintTo(const Drawing& d, std::ostream* out) {
        *out << "{" << static_cast<int>(d.what) << " " << d.x << " " << d.y << " " << d.colour
             << "}";
    }
    friend void PrintTo(const CellPicture& c, std::ostream* out) {
        *out << "{stone " << c.stone << (c.ring ? " ring" : "") << (c.suggestion ? " mark" : "")
             << (c.box ? " box" : "") << "}";
    }
    friend void PrintTo(const Message& m, std::ostream* out) {
        *out << "{\"" << m.text << "\" " << static_cast<int>(m.buttons) << " "
             << static_cast<int>(m.title) << "}";
    }

private:
    static std::string name(Label label) {
        switch (label) {
            case Label::status:
                return "status";
            case Label::stoneCount:
                return "stoneCount";
            case Label::searchDepth:
                return "searchDepth";
            case Label::prediction:
                return "prediction";
            case Label::candidateCount:
                return "candidateCount";
            case Label::blackPlayer:
                return "blackPlayer";
            case Label::whitePlayer:
                return "whitePlayer";
            case Label::suggestionSwitch:
                return "suggestionSwitch";
        }
        return "?";
    }

    void record(Drawing drawing, const char* what, int x = 0, int y = 0, int colour = 0) {
        drawings.push_back(drawing);
        std::string line = what;
        if (drawing.what != Draw::grid && drawing.what != Draw::refresh) {
            line += " " + std::to_string(x) + " " + std::to_string(y);
        }
        if (drawing.what == Draw::stone || drawing.what == Draw::moveMark) {
            line += " " + std::to_string(colour);
        }
        log.push_back(line);
    }

    std::array<std::array<CellPicture, boardSize + 1>, boardSize + 1> picture_{};
    int fill_ = 0;       // 0 stands for the board's own colour
    int questions_ = 0;  // stop questions since the start or the last stop
};

}  // namespace tarnwick::test
