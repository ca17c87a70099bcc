#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "FocusChain.h"
#include "ui/FileDialog.h"
#include "ui/OpenFileDialog.h"
#include "ui/SaveFileDialog.h"

using namespace tarnwick;

// The open and save dialogs on a folder of their own: what OK, Cancel and the frame leave.
class FileDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    QString previousDirectory;
    const QString previous = "/earlier/record.txt";

    static std::unique_ptr<FileDialog> make(bool save, const QString& previous) {
        if (save) return std::make_unique<SaveFileDialog>(previous);
        return std::make_unique<OpenFileDialog>(previous);
    }

    static QListView* fileList(FileDialog& dialog) { return dialog.findChild<QListView*>("File1"); }

    // The file list fills in the background; waits for it and returns the row of the name.
    static QModelIndex listed(FileDialog& dialog, const QString& name) {
        QListView* list = fileList(dialog);
        QModelIndex found;
        const auto look = [&] {
            const QModelIndex root = list->rootIndex();
            for (int row = 0; row < list->model()->rowCount(root); ++row) {
                const QModelIndex index = list->model()->index(row, 0, root);
                if (index.data().toString() == name) found = index;
            }
            return found.isValid();
        };
        if (!QTest::qWaitFor(look, 5000)) qWarning() << name << "never listed";
        return found;
    }

    static void clickFile(FileDialog& dialog, const QString& name) {
        QListView* list = fileList(dialog);
        const QModelIndex index = listed(dialog, name);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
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
        const auto dialog = make(save, previous);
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

    // Each case: which dialog, the name typed, the file clicked in the list, the button, and
    // the file name that the dialog leaves.
    void result_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("save a new name") << true << "new.txt"
                                         << ""
                                         << "OKButton"
                                         << "new.txt";
        QTest::newRow("save over a listed file") << true << ""
                                                 << "second.txt"
                                                 << "OKButton"
                                                 << "second.txt";
        QTest::newRow("save without a name") << true << ""
                                             << ""
                                             << "OKButton"
                                             << "";
        QTest::newRow("save cancelled") << true << "new.txt"
                                        << ""
                                        << "CancelButton"
                                        << "";
        QTest::newRow("open a listed file") << false << ""
                                            << "first.txt"
                                            << "OKButton"
                                            << "first.txt";
        QTest::newRow("open takes no typed name") << false << "first.txt"
                                                  << ""
                                                  << "OKButton"
                                                  << "";
        QTest::newRow("open cancelled") << false << ""
                                        << "first.txt"
                                        << "CancelButton"
                                        << "";
        QTest::newRow("closed by its frame") << true << "new.txt"
                                             << ""
                                             << "" << previous;
    }
    void result() {
        QFETCH(bool, save);
        QFETCH(QString, typed);
        QFETCH(QString, clicked);
        QFETCH(QString, button);
        QFETCH(QString, expected);
        const auto dialog = make(save, previous);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* name = dialog->findChild<QLineEdit*>("txtFileName");
        if (!clicked.isEmpty()) {
            clickFile(*dialog, clicked);
            QCOMPARE(name->text(), clicked);
        }
        if (!typed.isEmpty()) QTest::keyClicks(name, typed);
        if (button.isEmpty()) {
            dialog->close();
        } else {
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        }
        QVERIFY(!dialog->isVisible());
        const bool isPath = expected.isEmpty() || expected == previous;
        QCOMPARE(dialog->fileName(), isPath ? expected : inFolder(expected));
    }

    void anotherFolderListsItsFilesAndDropsTheSelection() {
        OpenFileDialog dialog(previous);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickFile(dialog, "first.txt");
        dialog.openFolder(folder.filePath("sub"));
        QVERIFY(listed(dialog, "inner.txt").isValid());
        QTest::mouseClick(dialog.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QCOMPARE(dialog.fileName(), QString());  // the earlier selection went with its folder
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
