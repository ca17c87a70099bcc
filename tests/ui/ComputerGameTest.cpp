#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "BoardPixels.h"
#include "ModalDriver.h"
#include "ui/Application.h"
#include "ui/ComputerGameStop.h"
#include "ui/MainForm.h"

using namespace tarnwick;

// A game between the two computers in the window, started from the settings as a user starts
// it: what the user's input does while they play, and how the user stops them.
class ComputerGameTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainForm> form;

    QString text(const char* name) const { return form->findChild<QLabel*>(name)->text(); }
    QPushButton* push(const char* name) const { return form->findChild<QPushButton*>(name); }
    const GameState& state() const { return form->game().state(); }

    // A click as the window system delivers it, at a point of a control of the window.
    void clickAt(QWidget* control, QPoint at) {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, control->mapTo(form.get(), at));
    }
    void clickCell(int x, int y) {
        clickAt(form->boardPicture(), cellPoint(*form->boardPicture(), x, y));
    }

    // Starts Computer A against Computer B from the settings. From then on act runs whenever
    // the window takes events, with the stop box if one is open, until it returns true.
    void playComputers(std::function<bool(ComputerGameStop*)> act) {
        QTimer between;
        between.setInterval(0);
        bool started = false, done = false;
        connect(&between, &QTimer::timeout, [&] {
            if (!started || done) return;
            done = act(qobject_cast<ComputerGameStop*>(QApplication::activeModalWidget()));
        });
        between.start();
        whenModalOpens([&started](QWidget* dialog) {
            dialog->findChild<QComboBox*>("Combo2")->setCurrentText("Computer B");
            started = true;
            QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        form->findChild<QAction*>("sr")->trigger();
        QTest::qWait(50);  // whatever might still be on its way
        QVERIFY(done);
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    void init() {
        form = std::make_unique<MainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // Clicks on New, on the board and on the suggestion switch, and the key for New, while the
    // computers play: none of them acts, then or after the game.
    void inputWhileTheComputersPlayIsDropped() {
        playComputers([this](ComputerGameStop*) {
            if (state().stepNum() < 5) return false;
            QAction* newGame = form->findChild<QAction*>("new");
            clickAt(form->menuBar(), form->menuBar()->actionGeometry(newGame).center());
            QTest::keyClick(form->windowHandle(), Qt::Key_N, Qt::AltModifier);
            clickCell(1, 15);
            clickAt(push("Command1"), push("Command1")->rect().center());
            return true;
        });

        QVERIFY(state().gameResult != GameResult::running);
        QVERIFY(text("whoRun").startsWith("GameOver!") ||
                text("whoRun") == "Game Over! No one Win.");
        QCOMPARE(push("Command1")->text(), QString("no suggestion"));
        QVERIFY(state().stepNum() > 5);
        for (int i = 1; i <= state().stepNum(); ++i) {
            QCOMPARE(state().history[i].colour, i % 2 == 1 ? 1 : -1);
        }
        QVERIFY(form->findChild<ComputerGameStop*>() == nullptr);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // A click that comes while the computer works out its reply waits in the window's queue:
    // it is dropped, not taken as the user's next move once the reply is on the board.
    void aClickDuringTheComputersReplyIsDropped() {
        auto* board = form->boardPicture();
        const QPoint corner = cellPoint(*board, 1, 15);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QCoreApplication::postEvent(
                board, new QMouseEvent(type, corner, board->mapToGlobal(corner), Qt::LeftButton,
                                       held, Qt::NoModifier));
        }
        const int before = state().stepNum();
        const Qt::CursorShape cursor = form->cursor().shape();
        form->game().clickCell({7, 7});  // the user's move; the reply is searched at once
        QTest::qWait(20);

        QCOMPARE(state().stepNum(), before + 2);
        QCOMPARE(state().position.stone(1, 15), 0);
        QVERIFY(state().waitingForUser);
        QCOMPARE(form->cursor().shape(), cursor);  // the wait cursor is gone
        clickCell(1, 15);                          // and the board takes clicks again
        QCOMPARE(state().stepNum(), before + 4);
    }

    // Each case: how the user stops the game. It stops before the next move, undecided, with
    // every stone played so far, true labels and history to step through.
    void aStopEndsTheGameBeforeTheNextMove_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("Stop button") << "Stop";
        QTest::newRow("close box") << "close";
    }
    void aStopEndsTheGameBeforeTheNextMove() {
        QFETCH(QString, how);
        int stonesAtStop = 0;
        QString shownWhilePlaying;
        playComputers([&](ComputerGameStop* box) {
            if (box == nullptr || state().stepNum() < 7) return false;
            shownWhilePlaying = box->findChild<QLabel*>()->text();
            stonesAtStop = state().stepNum();
            if (how == "Escape") {
                QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            } else if (how == "Stop") {
                QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
            } else {
                box->close();
            }
            return true;
        });

        QCOMPARE(shownWhilePlaying, QString("The computers are playing."));
        QCOMPARE(state().stepNum(), stonesAtStop);
        QVERIFY(state().gameResult == GameResult::running);
        QCOMPARE(text("whoRun"), QString("Game stopped"));
        QCOMPARE(text("stepNumLab"), QString::number(stonesAtStop));
        QCOMPARE(text("blackSideLabel"), QString("Computer A"));
        QCOMPARE(text("whiteSideLabel"), QString("Computer B"));
        QVERIFY(form->findChild<ComputerGameStop*>() == nullptr);

        QVERIFY(push("cmdBack")->isEnabled());
        QVERIFY(!push("cmdForw")->isEnabled());
        QTest::mouseClick(push("cmdBack"), Qt::LeftButton);
        QCOMPARE(state().stepNum(), stonesAtStop - 1);
        QTest::mouseClick(push("cmdForw"), Qt::LeftButton);
        QCOMPARE(state().stepNum(), stonesAtStop);
    }
};

QTEST_MAIN(ComputerGameTest)
#include "ComputerGameTest.moc"
