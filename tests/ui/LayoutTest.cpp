/*
 * Builds one window for each name in the data table, shows it and passes it to Spacing::touching,
 * whose result must be empty. The application is set up once, before the first window exists, so
 * all of them are laid out under the same settings. When the check fails, the returned entries are
 * joined with semicolons into the message.
 */
#include <QtTest>
#include <memory>

#include "Spacing.h"
#include "ui/AboutBox.h"
#include "ui/Application.h"
#include "ui/MainForm.h"
#include "ui/OpenFileDialog.h"
#include "ui/SaveFileDialog.h"
#include "ui/SettingsDialog.h"

using namespace tarnwick;

// Every window at the program's font: the controls keep their designed places, and none
// overlaps or touches another.
class LayoutTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<QWidget> make(const QString& window) {
        if (window == "main window") return std::make_unique<MainForm>();
        if (window == "save") return std::make_unique<SaveFileDialog>();
        if (window == "open") return std::make_unique<OpenFileDialog>();
        if (window == "about") return std::make_unique<AboutBox>();
        // A name that matched nothing above ends here, so "settings" has no branch of its own, and
        // a misspelt table entry would test this dialog.
        return std::make_unique<SettingsDialog>(Settings{},
                                                [](const Settings&) { return std::nullopt; });
    }

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void noControlTouchesAnother_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"main window", "settings", "save", "open", "about"}) {
            QTest::newRow(window) << window;
        }
    }
    void noControlTouchesAnother() {
        QFETCH(QString, window);
        const auto shown = make(window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QStringList touching = Spacing::touching(shown.get());
        QVERIFY2(touching.isEmpty(), qPrintable(touching.join("; ")));
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
