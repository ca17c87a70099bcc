/*
 * Drives a shown main form through mouse clicks, menu actions and direct calls on its game, then
 * checks the result in three places: the game state, the label texts and the pixels drawn on the
 * board. Each test function and data row gets a form of its own, so a test can count on the
 * opening position with one black stone at (8, 8). The label tests go round the board: they set
 * captions through the game and measure the text that is painted.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "BoardPixels.h"
#include "tournament/Pairings.h"
#include "ui/Application.h"
#include "ui/BoardPicture.h"
#include "ui/MainForm.h"

using namespace tarnwick;

// The main window as it starts, and a user's move by mouse on the real widgets.
class MainFormTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainForm> form;

    // The name must be that of a label in the form, since the lookup gives null otherwise and is
    // dereferenced here.
    QString text(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
    QPushButton* push(const char* name) const { return form->findChild<QPushButton*>(name); }

    // Takes board cells, which cellPoint turns into a position in the widget, so the click passes
    // through the board's own mouse handling.
    void clickCell(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        BoardPicture* board = form->boardPicture();
        QTest::mouseClick(board, button, {}, cellPoint(*board, x, y));
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    // Runs before each test function and each data row. The wait for exposure matters because the
    // tests read painted pixels and visibility.
    void init() {
        form = std::make_unique<MainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void startsWithBlackOnTheCentre() {
        QCOMPARE(form->windowTitle(), QString("Tarnwick Version 3.5  15*15  "));
        QCOMPARE(text("stepNumLab"), QString("1"));
        QCOMPARE(text("whoRun"), QString("Computer A is running"));
        QCOMPARE(text("winLab"), QString("will I win?"));
        QCOMPARE(text("blackSideLabel"), QString("Computer A"));
        QCOMPARE(text("whiteSideLabel"), QString("User"));
        QCOMPARE(push("Command1")->text(), QString("no suggestion"));
        QVERIFY(!push("cmdBack")->isEnabled());
        QVERIFY(!push("cmdForw")->isEnabled());
        QVERIFY(push("backwardEnd")->isEnabled());
        QVERIFY(push("cmdForwardEnd")->isEnabled());
        // The form itself is shown by now, so a list that is not visible is hidden in its own
        // right and not through its parent.
        for (const char* name : {"List1", "List2", "List3"}) {
            QVERIFY(!form->findChild<QListWidget*>(name)->isVisible());
        }

        const BoardPixels pixels(*form->boardPicture());
        QCOMPARE(pixels.at(8, 8), QColor(Qt::black));
        QVERIFY(pixels.ringLightest(8, 8) > 200);  // the computer's last stone carries a ring
        // An empty cell shows the palette's button colour, which later tests use to tell that no
        // stone lies there.
        QCOMPARE(pixels.at(9, 9), form->palette().color(QPalette::Button));
    }

    void keepsItsDesignedSize() {
        QCOMPARE(form->centralWidget()->size(), QSize(730, 591));
        // Equal minimum and maximum sizes leave the user no way to resize the window.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->boardPicture()->contentsRect().size(), QSize(533, 533));
    }

    void menuItems_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        const std::pair<const char*, const char*> items[] = {{"new", "&New"},
                                                             {"save", "&Save"},
                                                             {"read", "&Read"},
                                                             {"randomtest", "random 1000"},
                                                             {"one", "1"},
                                                             {"ten", "10"},
                                                             {"hundred", "100"},
                                                             {"thousand", "1000"},
                                                             {"five_thousand", "5000"},
                                                             {"ten_thousand", "10000"},
                                                             {"fromFiletest", "fromFile"},
                                                             {"sr", "Se&ttings"},
                                                             {"about", "&About"},
                                                             {"quit", "&Quit"}};
        // The object name also serves as the row name, so a failure tells which action it
        // concerns.
        for (const auto& [name, caption] : items) QTest::newRow(name) << name << caption;
    }
    void menuItems() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        const auto* action = form->findChild<QAction*>(name);
        QVERIFY(action != nullptr);
        QCOMPARE(action->text(), caption);
    }
    void testsuitMenus() {
        QCOMPARE(form->findChild<QMenu*>("testsuit")->title(), QString("&Testsuit"));
        QCOMPARE(form->findChild<QMenu*>("random")->title(), QString("random"));
    }

    void clickPlaysTheUsersStoneAndTheReply_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left button") << Qt::LeftButton;
        QTest::newRow("right button") << Qt::RightButton;
    }
    void clickPlaysTheUsersStoneAndTheReply() {
        QFETCH(Qt::MouseButton, button);
        clickCell(9, 9, button);

        const GameState& s = form->game().state();
        // One opening stone, the user's stone and the reply make 3. There is no wait after the
        // click, so the reply must have been played by the time the click returns.
        QCOMPARE(s.stepNum(), 3);
        // The history is indexed by step number: the opening is step 1, the user's move step 2 and
        // the reply step 3.
        const RecordedMove reply = s.history[3];
        const BoardPixels pixels(*form->boardPicture());
        QCOMPARE(pixels.at(9, 9), QColor(Qt::white));
        // The test is turned round for a white stone: if even the darkest ring value is above 200,
        // nothing dark is drawn there.
        QVERIFY(pixels.ringDarkest(9, 9) > 200);  // the user's stone has no ring
        QCOMPARE(pixels.at(8, 8), QColor(Qt::black));
        QVERIFY(pixels.ringLightest(8, 8) < 50);  // the ring left with the user's move
        QCOMPARE(pixels.at(reply.x, reply.y), QColor(Qt::black));
        QVERIFY(pixels.ringLightest(reply.x, reply.y) > 200);

        QCOMPARE(text("stepNumLab"), QString("3"));
        QCOMPARE(text("Label1"), QString("3"));
        QVERIFY(text("checkPos").toInt() > 0);
        QVERIFY(push("cmdBack")->isEnabled());
        QVERIFY(!push("cmdForw")->isEnabled());
    }

    void clickOnAStoneChangesNothing() {
        clickCell(8, 8);
        QCOMPARE(form->game().state().stepNum(), 1);
        QCOMPARE(text("stepNumLab"), QString("1"));
        // Shows that the refused click did not block play: the next one on an empty cell takes the
        // count from 1 to 3.
        clickCell(9, 9);  // the board is still open
        QCOMPARE(form->game().state().stepNum(), 3);
    }

    // The lowest pixel row of the label that shows text, or -1 when it shows none.
    static int lowestInkRow(QLabel* label) {
        // Scans upwards from the bottom, so the first hit is the lowest row. A pixel counts as ink
        // when it is more than 64 darker than the background: on a background of 240, a lightness
        // of 175 counts and 176 does not. Only text darker than its background is found.
        const QImage shot = label->grab().toImage();
        const int background = label->palette().color(QPalette::Window).lightness();
        for (int y = shot.height() - 1; y >= 0; --y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (background - shot.pixelColor(x, y).lightness() > 64) return y;
            }
        }
        return -1;
    }

    // Every tournament pairing's captions show beside "Black:" and "White:" whole, on one line,
    // within the window.
    void sideLabelsShowEveryPairingOnOneLine_data() {
        QTest::addColumn<int>("pairing");
        for (int i = 0; i < pairingCount; ++i) {
            // The temporary string gives newRow a null-terminated name and lives until the
            // statement ends.
            QTest::newRow(std::string(pairings[i].name).c_str()) << i;
        }
    }
    void sideLabelsShowEveryPairingOnOneLine() {
        QFETCH(int, pairing);
        setSides(form->game(), pairings[pairing]);
        const std::pair<const char*, std::string_view> sides[] = {
            {"blackSideLabel", pairings[pairing].blackLabel},
            {"whiteSideLabel", pairings[pairing].whiteLabel}};
        for (const auto& [name, caption] : sides) {
            auto* label = form->findChild<QLabel*>(name);
            // The caption is a string view, which need not end in a null, so its length is passed
            // along.
            QCOMPARE(label->text(), QString::fromUtf8(caption.data(), caption.size()));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <=
                    label->contentsRect().width());
            // right() is the last column inside the label, so in a window 730 wide the largest
            // value that passes is 729.
            QVERIFY(label->geometry().right() < form->centralWidget()->width());
            const int ink = lowestInkRow(label);
            // Without this check a label that shows nothing would pass the next one, as -1 is
            // below any height.
            QVERIFY(ink >= 0);
            // Ink at or below one font height from the top would mean that the caption had wrapped
            // onto a second line.
            QVERIFY2(ink < label->fontMetrics().height(), name);
        }
    }

    // A caption too long for the window, as a typed player name may be, keeps one line and
    // shows whole as the tooltip.
    void tooLongCaptionIsCutWithATooltip() {
        const QString caption = "Computer A, as typed by a user who likes long names";
        auto* label = form->findChild<QLabel*>("blackSideLabel");
        form->game().view().setCaption(Label::blackPlayer, caption.toStdString());
        // The label keeps the whole caption as its text; only what it paints is shortened.
        QCOMPARE(label->text(), caption);
        QVERIFY(lowestInkRow(label) < label->fontMetrics().height());
        // Sending the help event directly asks for the tooltip at once, without hovering and its
        // delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), label->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(label, &help);
        QCOMPARE(QToolTip::text(), caption);
        QToolTip::hideText();
        // hideText may take the tip down only after a moment. Going on at once could leave the old
        // tip visible and fail the last check.
        QVERIFY(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));

        // A caption that fits has no tooltip to show.
        form->game().view().setCaption(Label::blackPlayer, "User");
        QApplication::sendEvent(label, &help);
        QVERIFY(!QToolTip::isVisible());
    }

    void newGameClearsTheBoard() {
        clickCell(9, 9);
        // Triggers the action as choosing it in the menu would, after a full exchange has put the
        // game at step 3.
        form->findChild<QAction*>("new")->trigger();
        const BoardPixels pixels(*form->boardPicture());
        // The user's stone is gone, while the black one at (8, 8) and the step count of 1 show
        // that the new game has already made its opening move.
        QCOMPARE(pixels.at(9, 9), form->palette().color(QPalette::Button));
        QCOMPARE(pixels.at(8, 8), QColor(Qt::black));
        QCOMPARE(form->game().state().stepNum(), 1);
    }
};

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
