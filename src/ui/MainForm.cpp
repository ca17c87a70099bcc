/*
 * Builds the main window from fixed design measurements and turns its clicks and menu choices into
 * calls on the one Game it owns. The game answers through view_, which finds the widgets again by
 * way of label(), button(), list() and boardPicture(). Those return null pointers until
 * buildControls() has run, so the controls come before the game's start. Reading, saving and
 * settings take a dialog's result to the game; tournaments play on that same game with live
 * painting off.
 */
#include "ui/MainForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <optional>

#include "Version.h"
#include "tournament/Tournament.h"
#include "ui/AboutBox.h"
#include "ui/BoardGeometry.h"
#include "ui/BoardPicture.h"
#include "ui/Controls.h"
#include "ui/OpenFileDialog.h"
#include "ui/SaveFileDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/TournamentProgress.h"
#include "ui/Twips.h"
#include "ui/WidenToFit.h"

namespace tarnwick {
namespace {

// The size is passed along, so the version text need not end in a null character.
const QString designedCaption =
    "Tarnwick Version " + QString::fromUtf8(version.data(), version.size());

// Shows a file dialog and leaves its choice in the game's file name: the chosen path, or empty
// when the user chose nothing.
template <typename Dialog>
std::string chooseFile(Game& game, QWidget* parent) {
    // The result of exec() is not looked at; a cancelled dialog shows only as an empty fileName().
    Dialog dialog(parent);
    dialog.exec();
    game.setFileName(dialog.fileName().toStdString());
    // Read back from the game, so the caller gets the name as the game now holds it.
    return game.state().fileName;
}

}  // namespace

// view_ and game_ are already constructed when this body runs, view_ first because game_ is given
// it.
MainForm::MainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName("mainForm");
    setWindowTitle(designedCaption);
    buildControls();
    buildMenu();
    // Ties the window to its size hint, which follows the fixed central widget and the menu bar,
    // so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because the game may set captions and draw at once, and the view then needs every
    // control in place.
    game_.startUp();
}

// Label::suggestionSwitch has no entry here, as its caption is on suggestionButton(). An index
// outside 0 to 6 makes at() throw.
QLabel* MainForm::label(Label which) const {
    return labels_.at(static_cast<size_t>(which));
}

// Any value other than Button::back gives the forward button.
QPushButton* MainForm::button(Button which) const {
    return which == Button::back ? cmdBack_ : cmdForw_;
}

// Numbers count from 1: list(2) is lists_[1], named "List2". For 0 the cast wraps to a huge index
// and at() throws.
QListWidget* MainForm::list(int number) const {
    return lists_.at(static_cast<size_t>(number - 1));
}

void MainForm::buildControls() {
    auto* area = new QWidget(this);
    area->setFixedSize(twipsSize(10950, 8865));
    setCentralWidget(area);

    // The strip and its buttons keep their places but are a little smaller than designed, so
    // that the buttons stand apart and clear of the strip's border, and the strip clear of
    // the board.
    auto* frame1 = new QGroupBox(area);
    frame1->setObjectName("Frame1");
    // The strip starts above the area's top edge and ends at -30 + 465 = 435 twips, 45 above the
    // board at 480. Its buttons are placed relative to the strip: cmdBack at 2070 lies at 75 +
    // 2070 = 2145 in the area.
    frame1->setGeometry(twipsRect(75, -30, 8040, 465));
    makeButton(frame1, "backwardEnd", "|<", twipsRect(1575, 120, 450, 300));
    cmdBack_ = makeButton(frame1, "cmdBack", "<", twipsRect(2070, 105, 450, 300));
    cmdForw_ = makeButton(frame1, "cmdForw", ">", twipsRect(2550, 105, 450, 300));
    makeButton(frame1, "cmdForwardEnd", ">|", twipsRect(3045, 105, 450, 300));
    // Only these two are kept as members, for the view to switch through button(); both stay off
    // until the game enables them.
    cmdBack_->setEnabled(false);
    cmdForw_->setEnabled(false);
    // A child of the area, not of the strip, but made after it and so stacked above it. It ends at
    // 120 + 1335 = 1455, before the strip's first button at 75 + 1575 = 1650.
    command1_ = makeButton(area, "Command1", "suggestion", twipsRect(120, 105, 1335, 300));

    boardPic_ = new BoardPicture(area);
    boardPic_->setDrawingGeometry(twipsRect(120, 480, boardPictureTwips, boardPictureTwips));

    const char* listNames[] = {"List1", "List2", "List3"};
    const int listLefts[] = {8280, 9000, 9720};
    for (int i = 0; i < 3; ++i) {
        lists_[i] = new QListWidget(area);
        lists_[i]->setObjectName(listNames[i]);
        lists_[i]->setGeometry(twipsRect(listLefts[i], 120, 735, 3960));
        // Hidden explicitly, since otherwise showing the window would show its children too.
        lists_[i]->hide();
    }

    // Files a status label under its Label value, the index that label() looks up. Headings never
    // change and are not kept.
    const auto set = [&](Label which, QLabel* shown) {
        labels_[static_cast<size_t>(which)] = shown;
    };
    makeHeading(area, "Label2", "stepNum:", twipsRect(8280, 5280, 855, 390));
    set(Label::stoneCount, makeStatus(area, "stepNumLab", "0", twipsRect(9600, 5280, 615, 255)));
    makeHeading(area, "Label3", "search depth:", twipsRect(8280, 5760, 975, 495));
    set(Label::searchDepth, makeStatus(area, "Label1", "0", twipsRect(9600, 5760, 615, 255)));
    set(Label::prediction,
        makeStatus(area, "winLab", "will I win?", twipsRect(8295, 6120, 2100, 300)));
    makeHeading(area, "Label4", "check position:", twipsRect(8310, 6555, 1275, 315));
    set(Label::candidateCount, makeStatus(area, "checkPos", "0", twipsRect(9600, 6570, 735, 375)));
    makeHeading(area, "blackLable", "Black:", twipsRect(8280, 7080, 615, 375));
    set(Label::blackPlayer,
        makeStatus(area, "blackSideLabel", "Computer A", twipsRect(8880, 7080, 1455, 375)));
    makeHeading(area, "WhiteLabel", "White:", twipsRect(8280, 7440, 615, 375));
    set(Label::whitePlayer,
        makeStatus(area, "whiteSideLabel", "User", twipsRect(8880, 7440, 1455, 375)));
    set(Label::status,
        makeStatus(area, "whoRun", "Computer A is running", twipsRect(8280, 8040, 2415, 375)));

    connect(boardPic_, &BoardPicture::pressed, this, [this](QPointF twips) {
        // Single precision, as the mouse reports the point.
        const auto cell = cellAtPoint(static_cast<float>(twips.x()), static_cast<float>(twips.y()));
        // A press that belongs to no cell is ignored.
        if (cell) game_.clickCell(*cell);
    });
    connect(command1_, &QPushButton::clicked, this, [this] { game_.toggleSuggestion(); });
    // The end buttons have no member and are found by object name, so the name here must match the
    // one given to makeButton(). With no match findChild() returns null and the button stays
    // unconnected.
    connect(findChild<QPushButton*>("backwardEnd"), &QPushButton::clicked, this,
            [this] { game_.backwardEnd(); });
    connect(cmdBack_, &QPushButton::clicked, this, [this] { game_.stepBack(); });
    connect(cmdForw_, &QPushButton::clicked, this, [this] { game_.stepForward(); });
    connect(findChild<QPushButton*>("cmdForwardEnd"), &QPushButton::clicked, this,
            [this] { game_.forwardEnd(); });
}

void MainForm::buildMenu() {
    QMenuBar* bar = menuBar();
    // Serves the menu bar and the menus alike, as both have addAction(). An action put straight on
    // the bar triggers on a click, without opening a menu.
    const auto item = [this](auto* menu, const char* name, const QString& caption, auto&& action) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    item(bar, "new", "&New", [this] { game_.newGame(); });
    item(bar, "save", "&Save", [this] { saveRecord(); });
    item(bar, "read", "&Read", [this] { readRecord(); });

    QMenu* testsuit = bar->addMenu("&Testsuit");
    testsuit->setObjectName("testsuit");
    item(testsuit, "randomtest", "random 1000", [this] { runRandomTest(1000); });
    QMenu* random = testsuit->addMenu("random");
    random->setObjectName("random");
    const std::pair<const char*, int> counts[] = {{"one", 1},
                                                  {"ten", 10},
                                                  {"hundred", 100},
                                                  {"thousand", 1000},
                                                  {"five_thousand", 5000},
                                                  {"ten_thousand", 10000}};
    for (const auto& [name, games] : counts) {
        // The count is copied by an initialiser because C++17 does not let a lambda capture a
        // structured binding by its name.
        item(random, name, QString::number(games), [this, games = games] { runRandomTest(games); });
    }
    item(testsuit, "fromFiletest", "fromFile", [this] { runFileTest(); });

    item(bar, "sr", "Se&ttings", [this] { openSettings(); });
    item(bar, "about", "&About", [this] { showAbout(); });
    // Ends the program at once, without asking any window whether it may close.
    item(bar, "quit", "&Quit", [] { QCoreApplication::exit(0); });
}

// A cancelled dialog still reaches the game, as an empty name.
void MainForm::readRecord() {
    game_.readCommand(chooseFile<OpenFileDialog>(game_, this));
}

void MainForm::saveRecord() {
    game_.saveCommand(chooseFile<SaveFileDialog>(game_, this));
}

void MainForm::openSettings() {
    const Settings filled = game_.settingsForOpening();
    // Declared outside the block so that the choice outlives the dialog, which is destroyed before
    // the game acts on it.
    std::optional<Settings> chosen;
    {
        SettingsDialog dialog(
            filled, [this](const Settings& settings) { return game_.settingsError(settings); },
            this);
        if (dialog.exec() == QDialog::Accepted) chosen = dialog.settings();
    }
    if (!chosen) return;
    repaint();  // the board under the closed dialog shows before a computer starts thinking
    game_.applySettings(*chosen);
    // Does nothing unless a game between the computers has opened the stop box.
    view_.endComputerGame();
}

void MainForm::showAbout() {
    AboutBox box(this);
    box.exec();
}

// With live off, the view also answers false to stopRequested() and ignores setBusy(), so neither
// the stop box nor the input filter joins the progress dialog. The options point to the local
// progress object, so run must be finished with them when it returns.
void MainForm::runTournament(const std::function<bool(Game&, const TournamentOptions&)>& run) {
    TournamentProgress progress(this);
    progress.start();
    TournamentOptions options;
    options.jobs = 1;  // the games are played on the window's own game, one after another
    options.observer = &progress;
    // Painting every stone would slow the run down; the window is painted after each game.
    view_.setLive(false);
    run(game_, options);  // a failure has already been shown by the game
    view_.setLive(true);
}

void MainForm::runRandomTest(int testGames) {
    runTournament([testGames](Game& game, const TournamentOptions& options) {
        return runRandomTournament(game, testGames, options);
    });
}

void MainForm::runFileTest() {
    runTournament([](Game& game, const TournamentOptions& options) {
        return runSuite(game, "testsuit.txt", options);
    });
}

}  // namespace tarnwick
