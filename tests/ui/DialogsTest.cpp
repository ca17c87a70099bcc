/*
 * Drives the main window's dialogs with simulated clicks and keys, then checks the window, the
 * game state and the files on disk. Each test works on a fresh MainForm held in `form`. A test
 * first hands whenModalOpens a callback, then triggers the menu action; the callback acts inside
 * the open dialog and must leave it, because the test goes on only afterwards. Callbacks copy what
 * they see into locals and the checks follow the trigger, since a failing QCOMPARE inside a lambda
 * would leave only the lambda.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "FocusChain.h"
#include "ModalDriver.h"
#include "ui/AboutBox.h"
#include "ui/Application.h"
#include "ui/BoardGeometry.h"
#include "ui/MainForm.h"
#include "ui/SettingsDialog.h"
#include "ui/TournamentProgress.h"

using namespace tarnwick;

namespace {

// Both depth boxes carry the object name Combo3, so the name alone can't tell them apart; their
// "index" property does. Index 0 is the Black row, and index 1 ends up in depthB. A box without
// the property would read as 0. The result is nullptr when no box has the index.
QComboBox* depthBox(QWidget* dialog, int index) {
    for (auto* box : dialog->findChildren<QComboBox*>("Combo3")) {
        if (box->property("index").toInt() == index) return box;
    }
    return nullptr;
}

void click(QWidget* dialog, const char* button) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
}

// Keeps the order of the list, so comparing the result checks the order of the items as well as
// their texts.
QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) list << box->itemText(i);
    return list;
}

}  // namespace

// The modal dialogs of the main window, opened from its menu as a user opens them.
class DialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainForm> form;

    // The callback for the dialog has to be registered before this call: the tests read what it
    // collected as soon as trigger returns.
    void trigger(const char* item) { form->findChild<QAction*>(item)->trigger(); }
    QString label(const char* name) const { return form->findChild<QLabel*>(name)->text(); }

private slots:
    void initTestCase() { setUpApplication(*qApp); }
    // Runs before every test function and every data row, so settings or moves made in one case
    // can't reach the next.
    void init() {
        form = std::make_unique<MainForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void settingsOpenInTheirDesignStateAndCancelChangesNothing() {
        QString title;
        QStringList texts, blackItems, whiteItems, depthItems, tabOrder;
        bool knowNothing = false, fixed = false;
        // Both start as false, so the test also fails if the callback never runs.
        whenModalOpens([&](QWidget* dialog) {
            title = dialog->windowTitle();
            // Equal minimum and maximum sizes mean that the user can't resize the dialog.
            fixed = dialog->minimumSize() == dialog->maximumSize();
            for (const char* name : {"Combo1", "Combo2"}) {
                texts << dialog->findChild<QComboBox*>(name)->currentText();
            }
            texts << depthBox(dialog, 0)->currentText() << depthBox(dialog, 1)->currentText();
            blackItems = items(dialog->findChild<QComboBox*>("Combo1"));
            whiteItems = items(dialog->findChild<QComboBox*>("Combo2"));
            depthItems = items(depthBox(dialog, 1));
            knowNothing = dialog->findChild<QRadioButton*>("Option1")->isChecked();
            tabOrder = focusChain(dialog, 7);
            // Changes one side and one depth before Cancel, so that there is something to discard:
            // the game must still have Computer A as black and depth 3 afterwards.
            dialog->findChild<QComboBox*>("Combo1")->setCurrentText("User");
            depthBox(dialog, 0)->setCurrentText("2");
            click(dialog, "CancelButton");
        });
        trigger("sr");

        QCOMPARE(title, QString("Dialog Caption"));
        QVERIFY(fixed);
        QCOMPARE(texts, QStringList({"Computer A", "User", "3", "3"}));
        QCOMPARE(blackItems, QStringList({"User", "Computer A", "Computer B"}));
        QCOMPARE(whiteItems, QStringList({"Computer A", "Computer B", "User"}));
        QCOMPARE(depthItems, QStringList({"3", "2"}));
        QVERIFY(knowNothing);
        // The option buttons are one stop, as a group.
        QCOMPARE(tabOrder, QStringList({"OKButton", "CancelButton", "Combo1", "Combo2", "Option1",
                                        "Combo3", "Combo3"}));
        QVERIFY(form->findChild<SettingsDialog*>() == nullptr);  // gone, not hidden
        QCOMPARE(form->game().state().blackSide, PlayerKind::computerA);
        QCOMPARE(form->game().state().depthA, 3);
        QCOMPARE(label("blackSideLabel"), QString("Computer A"));
    }

    // Each case: a combo box of the settings, the text typed into it (none: as filled), and
    // the item that its opened list marks (none when the text is no item). Enter in the list
    // then leaves the box showing what it showed.
    void openedListMarksTheShownItem_data() {
        QTest::addColumn<int>("box");  // 1 Combo1, 2 Combo2, 3 Combo3 of the Black row
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("marked");
        QTest::newRow("black as filled") << 1 << ""
                                         << "Computer A";
        QTest::newRow("white as filled") << 2 << ""
                                         << "User";
        QTest::newRow("black typed") << 1 << "Computer B"
                                     << "Computer B";
        QTest::newRow("white typed") << 2 << "Computer A"
                                     << "Computer A";
        QTest::newRow("depth typed") << 3 << "2"
                                     << "2";
        // With a text that matches no item the list has no current index, and the data of an
        // invalid index reads as an empty string.
        QTest::newRow("no item typed") << 1 << "Computer C"
                                       << "";
    }
    void openedListMarksTheShownItem() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, marked);
        QString markedItem, shownAfterEnter;
        whenModalOpens([&](QWidget* dialog) {
            const char* names[] = {"Combo1", "Combo2"};
            // Boxes 1 and 2 map to names[0] and names[1]; box 3 has to go through depthBox because
            // its name is shared.
            QComboBox* combo =
                box == 3 ? depthBox(dialog, 0) : dialog->findChild<QComboBox*>(names[box - 1]);
            if (!typed.isEmpty()) {
                // Selecting the old text first makes the typed text replace it instead of being
                // added to it.
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo->lineEdit(), typed);
            }
            const QString shown = combo->currentText();
            combo->showPopup();
            markedItem = combo->view()->currentIndex().data().toString();
            QTest::keyClick(combo->view(), Qt::Key_Return);
            // Closes the list in case Enter has left it open, before the click on Cancel.
            combo->hidePopup();
            shownAfterEnter = combo->currentText() == shown ? shown : "changed";
            click(dialog, "CancelButton");
        });
        trigger("sr");

        QCOMPARE(markedItem, marked);
        // An untouched box shows the marked item itself. A typed text has to survive even when
        // nothing is marked: "Computer C" expects an empty mark but still "Computer C" in the box.
        QCOMPARE(shownAfterEnter, typed.isEmpty() ? marked : typed);
    }

    void refusedDepthKeepsTheDialogOpen() {
        QString message;
        bool openAfterMessage = false;
        whenModalOpens([&](QWidget* dialog) {
            depthBox(dialog, 0)->setCurrentText("9");
            // Registered before the click on OK, because that click brings up the message box this
            // inner callback has to answer.
            whenModalOpens(
                [&, dialog](QWidget* box) {
                    message = static_cast<QMessageBox*>(box)->text();
                    static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                    // Puts the look at the dialog off until the click on the message's button has
                    // been handled. With the dialog as context the timer dies with it, so a dialog
                    // that was destroyed leaves openAfterMessage false and the check fails.
                    QTimer::singleShot(0, dialog, [&, dialog] {
                        openAfterMessage = dialog->isVisible();
                        click(dialog, "CancelButton");
                    });
                },
                dialog);
            click(dialog, "OKButton");
        });
        trigger("sr");

        QVERIFY(message.contains("1") && message.contains(QString::number(maxSettingsDepth)));
        QVERIFY(openAfterMessage);
        QCOMPARE(form->game().state().depthA, 3);
    }

    void okAppliesTheChoice() {
        whenModalOpens([&](QWidget* dialog) {
            // White is User already, so making black a User too gives a game of two users. The
            // depth for B is stored even though no computer plays.
            dialog->findChild<QComboBox*>("Combo1")->setCurrentText("User");
            depthBox(dialog, 1)->setCurrentText("2");
            click(dialog, "OKButton");
        });
        trigger("sr");

        QCOMPARE(label("whoRun"), QString("Users are running"));
        QCOMPARE(label("blackSideLabel"), QString("User"));
        QCOMPARE(form->game().state().depthB, 2);
        QVERIFY(form->game().state().twoUsers);
    }

    void aboutBoxShowsTheProgramAndCloses() {
        QString title, heading, version;
        QSize icon;
        int ruleLines = 0;
        whenModalOpens([&](QWidget* box) {
            title = box->windowTitle();
            heading = box->findChild<QLabel*>("TAt")->text();
            version = box->findChild<QLabel*>("lblVersion")->text();
            icon = box->findChild<QLabel*>("picIcon")->pixmap().size();
            // Both lines share one object name, so they are counted with findChildren.
            ruleLines = static_cast<int>(box->findChildren<QFrame*>("Line1").size());
            click(box, "cmdOK");
        });
        trigger("about");

        QCOMPARE(title, QString("About MyApp"));
        QVERIFY(heading.startsWith("Tarnwick."));
        QVERIFY(version.contains("Version 3.5"));
        QCOMPARE(icon, QSize(32, 32));
        QCOMPARE(ruleLines, 2);
        QVERIFY(form->findChild<AboutBox*>() == nullptr);
    }

    void saveAndReadThroughTheMenu() {
        QTemporaryDir folder;
        const QString previousDirectory = QDir::currentPath();
        // The file name typed below is relative, so the current folder decides where it is saved.
        QDir::setCurrent(folder.path());
        const QString path =
            QDir::toNativeSeparators(folder.path()) + QDir::separator() + "game.txt";

        whenModalOpens([](QWidget* dialog) {
            QTest::keyClicks(dialog->findChild<QLineEdit*>("txtFileName"), "game.txt");
            click(dialog, "OKButton");
        });
        trigger("save");
        QVERIFY(QFile::exists(path));

        whenModalOpens([](QWidget* dialog) {
            auto* list = dialog->findChild<QListView*>("File1");
            const auto listed = [list] { return list->model()->rowCount(list->rootIndex()) > 0; };
            // The list may fill only after the dialog has opened, so this waits for a first row.
            // If none comes, OK is still clicked: the dialog gets its answer and the checks after
            // the menu action decide.
            if (QTest::qWaitFor(listed)) {
                const QModelIndex first = list->model()->index(0, 0, list->rootIndex());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(first).center());
            }
            click(dialog, "OKButton");
        });
        trigger("read");
        QDir::setCurrent(previousDirectory);

        QCOMPARE(form->windowTitle(), "Tarnwick Version 3.5  15*15        " + path);
        QCOMPARE(form->game().state().movesAhead, 1);  // the centre stone, waiting to be replayed
        QVERIFY(form->findChild<QPushButton*>("cmdForw")->isEnabled());
    }

    // After a record has been saved (or a suite position loaded) the game keeps its name. A
    // file dialog left without OK must neither save over that file nor read it again.
    void fileDialogLeftWithoutOkTouchesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("leave");
        // Two commands times three ways of leaving give six rows, named like "save, Escape".
        for (const char* command : {"save", "read"}) {
            for (const char* leave : {"CancelButton", "Escape", "frame"}) {
                QTest::addRow("%s, %s", command, leave) << command << leave;
            }
        }
    }
    void fileDialogLeftWithoutOkTouchesNothing() {
        QFETCH(QString, command);
        QFETCH(QString, leave);
        QTemporaryDir folder;
        const QString previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
        const QString path = folder.filePath("position.txt");
        // Saving gives the game a file name, the one an abandoned dialog could wrongly use again.
        form->game().saveCommand(path.toStdString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        const QString title = form->windowTitle();
        // Moves the game on from the saved file, so that a wrong save would change the file and a
        // wrong read would change the game. The step count is then 3: the centre stone, this move
        // and the computer's reply.
        form->game().clickCell({9, 9});
        // A copy, not a reference, because the live state is compared with it after the dialog.
        const GameState before = form->game().state();
        QCOMPARE(before.stepNum(), 3);

        whenModalOpens([leave](QWidget* dialog) {
            if (leave == "frame") {
                dialog->close();
            } else if (leave == "Escape") {
                // Sent to the widget that has the focus, where a real key press would arrive.
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
            } else {
                click(dialog, qPrintable(leave));
            }
        });
        trigger(qPrintable(command));
        QDir::setCurrent(previousDirectory);

        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
        const GameState& after = form->game().state();
        QCOMPARE(after.stepNum(), before.stepNum());
        QCOMPARE(after.movesAhead, before.movesAhead);
        QVERIFY(after.history == before.history);
        QCOMPARE(form->windowTitle(), title);
    }

    void tournamentCancelAsksToStopAndKeepsTheDialogUp() {
        // Used directly, without a menu action or a callback: start returns while the dialog is
        // up, and whoever runs the tournament asks stopRequested.
        TournamentProgress progress(form.get());
        progress.start();
        progress.progressed(7, 14);
        QVERIFY(progress.findChild<QLabel*>()->text().startsWith("Game 7 of 14"));
        // Asked once before the key as well, to show that Escape is what raises the request.
        QVERIFY(!progress.stopRequested());
        QTest::keyClick(&progress, Qt::Key_Escape);
        QVERIFY(progress.stopRequested());
        QVERIFY(progress.isVisible());  // the board stays closed until the run has stopped
    }
};

// Supplies main and the QApplication that initTestCase sets up. The include after it is needed
// because a Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
