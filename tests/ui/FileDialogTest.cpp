#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "FocusChain.h"
#include "ui/FileDialog.h"
#include "ui/OpenFileDialog.h"
#include "ui/SaveFileDialog.h"

using namespace tarnwick;

// The open and save dialogs on a folder of their own: what OK, Cancel, Escape and the frame
// leave, and whether a user can see and choose what they name.
class FileDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString previousDirectory;

    static std::unique_ptr<FileDialog> make(bool save) {
        if (save) return std::make_unique<SaveFileDialog>();
        return std::make_unique<OpenFileDialog>();
    }

    static QListView* fileList(FileDialog& dialog) { return dialog.findChild<QListView*>("File1"); }
    static QTreeView* folderTree(FileDialog& dialog) {
        return dialog.findChild<QTreeView*>("Dir1");
    }

    static QStringList listedNames(FileDialog& dialog) {
        QListView* list = fileList(dialog);
        const QModelIndex root = list->rootIndex();
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
            names << list->model()->index(row, 0, root).data().toString();
        }
        return names;
    }

    // The file list fills in the background; waits for it and returns the row of the name.
    static QModelIndex listed(FileDialog& dialog, const QString& name) {
        QListView* list = fileList(dialog);
        const auto look = [&] { return listedNames(dialog).contains(name); };
        if (!QTest::qWaitFor(look, 5000)) qWarning() << name << "never listed";
        const QModelIndex root = list->rootIndex();
        return list->model()->index(static_cast<int>(listedNames(dialog).indexOf(name)), 0, root);
    }

    static void clickFile(FileDialog& dialog, const QString& name) {
        QListView* list = fileList(dialog);
        const QModelIndex index = listed(dialog, name);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }

    // Moves the list's selection from the clicked file to its neighbour with an arrow key.
    static void keyToNeighbour(FileDialog& dialog, const QString& clicked) {
        QListView* list = fileList(dialog);
        const int row = listed(dialog, clicked).row();
        list->setFocus();
        QTest::keyClick(list, row == 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    QString inFolder(const QString& name) const {
        return QDir::toNativeSeparators(folder.path()) + QDir::separator() + name;
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        for (const char* name : {"first.txt", "second.txt"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QDir(folder.path()).mkdir("sub");
        QFile inSub(folder.filePath("sub/inner.txt"));
        QVERIFY(inSub.open(QIODevice::WriteOnly));
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void cleanupTestCase() { QDir::setCurrent(previousDirectory); }

    void designed_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("save") << true << "dlgSavefile"
                              << "Save as..."
                              << "Name of the chess board to save :";
        QTest::newRow("open") << false << "dlgOpenfile"
                              << "Open file as..."
                              << "Open file Name of the chess board:  ";
    }
    void designed() {
        QFETCH(bool, save);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        const auto dialog = make(save);
        QCOMPARE(dialog->objectName(), name);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(), prompt);
        QCOMPARE(QDir(dialog->folder()), QDir(folder.path()));  // starts in the current folder
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(focusChain(dialog.get(), 5),
                 QStringList({"txtFileName", "File1", "Dir1", "CancelButton", "OKButton"}));
    }

    // Each case: which dialog, the file clicked in the list, whether the arrow keys then move
    // to the other file, the name typed, how the dialog is left (a button, Escape or the
    // frame), and the file name that the dialog leaves.
    void result_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("keyed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("expected");
        const QString none;
        QTest::newRow("save a new name") << true << none << false << "new.txt"
                                         << "OKButton"
                                         << "new.txt";
        QTest::newRow("save over a listed file")
            << true << "second.txt" << false << none << "OKButton"
            << "second.txt";
        QTest::newRow("save over a file chosen by keys")
            << true << "first.txt" << true << none << "OKButton"
            << "second.txt";
        QTest::newRow("save without a name") << true << none << false << none << "OKButton" << none;
        QTest::newRow("save cancelled") << true << none << false << "new.txt"
                                        << "CancelButton" << none;
        QTest::newRow("save left by Escape")
            << true << "first.txt" << false << none << "Escape" << none;
        QTest::newRow("save closed by its frame") << true << none << false << "new.txt"
                                                  << "frame" << none;
        QTest::newRow("open a listed file") << false << "first.txt" << false << none << "OKButton"
                                            << "first.txt";
        QTest::newRow("open a file chosen by keys")
            << false << "first.txt" << true << none << "OKButton"
            << "second.txt";
        QTest::newRow("open a typed listed name") << false << none << false << "second.txt"
                                                  << "OKButton"
                                                  << "second.txt";
        QTest::newRow("open a typed name that is not listed")
            << false << "first.txt" << false << "missing.txt"
            << "OKButton" << none;
        QTest::newRow("open a typed folder name") << false << none << false << "sub"
                                                  << "OKButton" << none;
        QTest::newRow("open cancelled")
            << false << "first.txt" << false << none << "CancelButton" << none;
        QTest::newRow("open left by Escape")
            << false << "first.txt" << false << none << "Escape" << none;
        QTest::newRow("open closed by its frame")
            << false << "first.txt" << false << none << "frame" << none;
    }
    void result() {
        QFETCH(bool, save);
        QFETCH(QString, clicked);
        QFETCH(bool, keyed);
        QFETCH(QString, typed);
        QFETCH(QString, leave);
        QFETCH(QString, expected);
        const auto dialog = make(save);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* name = dialog->findChild<QLineEdit*>("txtFileName");
        if (!clicked.isEmpty()) {
            clickFile(*dialog, clicked);
            QCOMPARE(name->text(), clicked);
        }
        if (keyed) keyToNeighbour(*dialog, clicked);
        if (!typed.isEmpty()) {
            name->selectAll();
            QTest::keyClicks(name, typed);
        }
        // Whatever OK would take, the name box names it.
        if (!expected.isEmpty() && leave == "OKButton") QCOMPARE(name->text(), expected);
        if (leave == "frame") {
            dialog->close();
        } else if (leave == "Escape") {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(leave), Qt::LeftButton);
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->fileName(), expected.isEmpty() ? expected : inFolder(expected));
    }

    void anotherFolderListsItsFilesAndDropsTheSelection() {
        OpenFileDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickFile(dialog, "first.txt");
        dialog.openFolder(folder.filePath("sub"));
        QVERIFY(listed(dialog, "inner.txt").isValid());
        auto* name = dialog.findChild<QLineEdit*>("txtFileName");
        QCOMPARE(name->text(), QString());  // it named a file that OK can no longer open
        QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(dialog.fileName(), QString());  // the earlier selection went with its folder
    }

    void fileListShowsNoFolders_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("open") << false;
    }
    void fileListShowsNoFolders() {
        QFETCH(bool, save);
        const auto dialog = make(save);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(listed(*dialog, "first.txt").isValid());
        QVERIFY(!listedNames(*dialog).contains("sub"));
        // Back up from the subfolder: the folder just left is no file either.
        dialog->openFolder(folder.filePath("sub"));
        QVERIFY(listed(*dialog, "inner.txt").isValid());
        dialog->openFolder(folder.path());
        QVERIFY(listed(*dialog, "second.txt").isValid());
        QTest::qWait(50);  // the list also takes in what the model learns late
        QStringList names = listedNames(*dialog);
        names.sort();
        QCOMPARE(names, QStringList({"first.txt", "second.txt"}));
        // The full path of a listed file shows as its tooltip.
        QCOMPARE(listed(*dialog, "first.txt").data(Qt::ToolTipRole).toString(),
                 QDir(folder.path()).filePath("first.txt"));
    }

    // A name longer than the list is wide is cut in its middle, keeping its ending, and shows
    // whole as the tooltip.
    void longFileNameIsCutInTheMiddle() {
        const QString name = "suite position from the tournament of the last december.txt";
        QVERIFY(QDir(folder.path()).mkpath("long"));
        QFile file(folder.filePath("long/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        OpenFileDialog dialog;
        dialog.openFolder(folder.filePath("long"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QModelIndex index = listed(dialog, name);
        QListView* list = fileList(dialog);
        QVERIFY(list->fontMetrics().horizontalAdvance(name) > list->viewport()->width());
        QVERIFY(list->viewport()->rect().contains(list->visualRect(index)));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(list->textElideMode(), Qt::ElideMiddle);
        QCOMPARE(index.data(Qt::ToolTipRole).toString(), file.fileName());
    }

    // Several levels down, as a user's record folders lie, the current folder is in sight,
    // selected and opened, and the names of it and its neighbours show in full.
    void folderTreeShowsTheCurrentFolderReadably() {
        const QString games = folder.filePath("home/player/games/tarnwick");
        for (const char* run : {"run1", "run2"}) QVERIFY(QDir(games).mkpath(run));
        // Folders that sort above it at every level push it down as they come in.
        for (const char* above : {"", "home", "home/player", "home/player/games"}) {
            for (int i = 0; i < 20; ++i) {
                QVERIFY(
                    QDir(folder.filePath(above)).mkpath(QString("aa%1").arg(i, 2, 10, QChar('0'))));
            }
        }
        QDir::setCurrent(games);
        SaveFileDialog dialog;
        QDir::setCurrent(folder.path());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QTreeView* tree = folderTree(dialog);
        const QPersistentModelIndex current = tree->currentIndex();
        QCOMPARE(QDir(current.data(QFileSystemModel::FilePathRole).toString()), QDir(games));
        QVERIFY(tree->selectionModel()->isSelected(current));
        QVERIFY(tree->isExpanded(current));
        QCOMPARE(current.data(Qt::ToolTipRole).toString(), QDir(games).absolutePath());

        // The name of each shown folder, from its icon to the end of its text, lies within the
        // visible part of the tree, and its cell leaves room for all of it.
        const QFontMetrics metrics(tree->font());
        const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
        const auto readable = [&](const QModelIndex& index) {
            const QRect cell = tree->visualRect(index);
            const int needed = icon + metrics.horizontalAdvance(index.data().toString()) + 8;
            const QRect name(cell.topLeft(), QSize(needed, cell.height()));
            return cell.width() >= needed && tree->viewport()->rect().contains(name);
        };
        // Every level of the test's own folders has come in.
        const auto loaded = [&] {
            for (QModelIndex level = current; level.isValid(); level = level.parent()) {
                const QString path = level.data(QFileSystemModel::FilePathRole).toString();
                if (!QDir(path).absolutePath().startsWith(QDir(folder.path()).absolutePath())) {
                    break;
                }
                const int folders = static_cast<int>(
                    QDir(path).entryList(QDir::AllDirs | QDir::NoDotAndDotDot).size());
                if (tree->model()->rowCount(level) != folders) return false;
            }
            return true;
        };
        QVERIFY(QTest::qWaitFor(loaded, 5000));
        QTest::qWait(200);  // and has been sorted and laid out
        QVERIFY(readable(current));
        // Folders made meanwhile beside it, above it in the tree, do not push it out of sight.
        for (int i = 20; i < 40; ++i) QVERIFY(QDir(games).mkpath(QString("../aa%1").arg(i)));
        QVERIFY(QTest::qWaitFor(loaded, 5000));
        QTest::qWait(200);
        QVERIFY(readable(current));
        for (int row = 0; row < 2; ++row) {
            const QModelIndex run = tree->model()->index(row, 0, current);
            QVERIFY2(readable(run), qPrintable(run.data().toString()));
        }
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
