#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "ui/Application.h"
#include "ui/BoardGeometry.h"
#include "ui/BoardPicture.h"
#include "ui/MainForm.h"

using namespace tarnwick;

Q_DECLARE_METATYPE(std::optional<Cell>)

// Where a press on the board picture lands: the cell under the point, or none beyond the
// fifteen cells.
class BoardGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setUpApplication(*qApp); }

    void pointLandsOnItsCellOrOnNone_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("y");
        QTest::addColumn<std::optional<Cell>>("cell");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const struct {
            float x, y;
            std::optional<Cell> cell;
        } cases[] = {
            {532.9f, 0, Cell{1, 1}},   {533, 0, Cell{2, 1}},       {0, 532.99f, Cell{1, 1}},
            {0, 533, Cell{1, 2}},      {7994, 7994, Cell{15, 15}}, {7994, 1, Cell{15, 1}},
            {7995, 100, std::nullopt}, {100, 7999, std::nullopt},  {-0.5f, 100, std::nullopt},
            {100, -1, std::nullopt},   {nan, 100, std::nullopt},
        };
        for (const auto& c : cases) {
            QTest::addRow("(%g, %g)", c.x, c.y) << c.x << c.y << c.cell;
        }
    }
    void pointLandsOnItsCellOrOnNone() {
        QFETCH(float, x);
        QFETCH(float, y);
        QFETCH(std::optional<Cell>, cell);
        QVERIFY(cellAtPoint(x, y) == cell);
    }

    // The picture is a few twips wider than its fifteen cells: a press there is no move, and
    // the board stays open for one.
    void pressBeyondTheCellsLeavesTheBoardOpen() {
        MainForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        BoardPicture* board = form.boardPicture();
        const QPoint beyond = board->contentsRect().topLeft() + QPoint(533, 266);
        QVERIFY(board->rect().contains(beyond));
        QTest::mouseClick(board, Qt::LeftButton, {}, beyond);
        QVERIFY(form.game().state().waitingForUser);
        QCOMPARE(form.game().state().stepNum(), 1);
    }
};

QTEST_MAIN(BoardGeometryTest)
#include "BoardGeometryTest.moc"
