/*
 * Paints the icon on a 256-unit square that the painter scales to the asked size, so one set of
 * coordinates serves them all. The stones come last, over the grid lines.
 */
#include "ui/BoardIcon.h"

#include <QPainter>

namespace tarnwick {
namespace {

constexpr double design = 256;  // the drawing is made on a 256-unit square
constexpr double boardLeft = 14;
constexpr double boardWidth = design - 2 * boardLeft;
constexpr int cells = 5;
// (256 - 2 * 14) / 5 = 45.6 units.
constexpr double cell = boardWidth / cells;

void drawStone(QPainter& p, int column, int row, const QColor& colour) {
    // Columns and rows count from 1: column 1 has its centre at 14 + 0.5 * 45.6 = 36.8.
    const QPointF centre(boardLeft + (column - 0.5) * cell, boardLeft + (row - 0.5) * cell);
    p.setPen(QPen(QColor(30, 30, 30), 3));
    p.setBrush(colour);
    p.drawEllipse(centre, cell * 0.44, cell * 0.44);
}

}  // namespace

QImage boardIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the rounded board leaves the corners uncovered.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / design, size / design);

    p.setPen(QPen(QColor(120, 80, 30), 6));
    p.setBrush(QColor(222, 178, 98));
    p.drawRoundedRect(QRectF(5, 5, design - 10, design - 10), 28, 28);

    p.setPen(QPen(QColor(90, 60, 20), 4));
    for (int i = 1; i < cells; ++i) {
        const double at = boardLeft + i * cell;
        p.drawLine(QPointF(boardLeft, at), QPointF(boardLeft + boardWidth, at));
        p.drawLine(QPointF(at, boardLeft), QPointF(at, boardLeft + boardWidth));
    }

    // From column 1, row 5 at the bottom left up to column 4, row 2.
    for (int i = 1; i <= 4; ++i) drawStone(p, i, cells + 1 - i, Qt::black);
    drawStone(p, 2, 2, Qt::white);
    drawStone(p, 4, 4, Qt::white);
    return image;
}

}  // namespace tarnwick
