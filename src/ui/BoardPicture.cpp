/*
 * Draws the board into an off-screen image, which paintEvent copies to the widget, so a repaint
 * needs no knowledge of the game. The drawing methods go through paint, which scales the painter
 * to twips and then asks for a repaint. Stones and marks lie over whatever was drawn before;
 * drawGrid and setDrawingGeometry wipe the image, so stones have to be drawn after them.
 */
#include "ui/BoardPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/BoardGeometry.h"
#include "ui/Twips.h"

namespace tarnwick {
namespace {

QPointF centreOf(int x, int y) {
    const PointTwips c = cellCenter(x, y);
    return {c.x, c.y};
}

QPen pixelPen(const QColor& colour, int width) {
    QPen pen(colour, width);
    pen.setCosmetic(true);  // widths in pixels although the painter works in twips
    return pen;
}

}  // namespace

BoardPicture::BoardPicture(QWidget* parent) : QFrame(parent) {
    setObjectName("boardPic");
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setDrawingGeometry(twipsRect(0, 0, boardPictureTwips, boardPictureTwips));
}

void BoardPicture::setDrawingGeometry(const QRect& area) {
    const int f = frameWidth();
    // The frame is added outside the area, so the contents keep exactly the area's size.
    setGeometry(area.adjusted(-f, -f, f, f));
    setFixedSize(size());
    const qreal ratio = devicePixelRatioF();
    // The image is made in device pixels, twice as wide and high at a ratio of 2; the ratio set on
    // it keeps drawing in logical pixels.
    image_ = QImage(area.size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(buttonFace());
    update();
}

void BoardPicture::drawGrid() {
    image_.fill(buttonFace());
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);  // crisp one-pixel lines
        p.setPen(pixelPen(Qt::black, 1));
        const float w = boardPictureTwips;
        const float h = boardPictureTwips;
        // Lines lie at multiples of 8000 / 15, while cells use the rounded 533: the last line is
        // at about 7466.7 and the cell edge at 14 * 533 = 7462.
        for (int i = 1; i <= 14; ++i) {
            p.drawLine(QPointF(0, i * w / 15), QPointF(h, i * w / 15));
            p.drawLine(QPointF(i * h / 15, 0), QPointF(i * h / 15, w));
        }
    });
}

void BoardPicture::drawStone(int x, int y, int colour) {
    if (colour == black) fillColour_ = Qt::black;
    if (colour == white) fillColour_ = Qt::white;
    drawCircle(centreOf(x, y), cellSize / 2.0, Qt::black, fillColour_);
}

void BoardPicture::drawMoveMark(int x, int y, int colour) {
    // Drawn without smoothing, so that the thin ring shows in its full colour.
    const QColor ring = colour == black ? Qt::white : Qt::black;
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pixelPen(ring, 1));
        p.setBrush(Qt::NoBrush);
        const double radius = cellSize / 4.0;
        p.drawEllipse(centreOf(x, y), radius, radius);
    });
}

void BoardPicture::eraseStone(int x, int y) {
    // This fill is remembered too, so a stone of no known colour drawn next takes the button face.
    fillColour_ = buttonFace();
    drawCircle(centreOf(x, y), cellSize / 2.0, buttonFace(), fillColour_);
}

void BoardPicture::drawCandidateBox(int x, int y) {
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pixelPen(Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF((x - 1) * cellSize, (y - 1) * cellSize, cellSize, cellSize));
    });
}

void BoardPicture::drawSuggestionMark(int x, int y) {
    // The mark sits on whole twips, the nearest to the cell's centre.
    const QPointF c = centreOf(x, y);
    fillColour_ = buttonFace();
    // In the default rounding mode halves go to the even number: cell 8 has its centre at 3997.5
    // and its mark at 3998.
    drawCircle({std::nearbyint(c.x()), std::nearbyint(c.y())}, cellSize / 4.0, Qt::black,
               fillColour_);
}

void BoardPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image_);
}

void BoardPicture::mousePressEvent(QMouseEvent* event) {
    // The position counts from the widget's corner, so the frame is taken off. A press on the
    // frame gives a point outside the picture, for which cellAtPoint finds no cell.
    const QPointF inArea = event->position() - contentsRect().topLeft();
    emit pressed(inArea * twipsPerPixel);
}

template <typename Draw>
void BoardPicture::paint(Draw draw) {
    {
        // The inner block ends the painter before the repaint is asked for.
        QPainter p(&image_);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
        draw(p);
    }
    update();
}

void BoardPicture::drawCircle(QPointF centre, double radius, const QColor& outline,
                              std::optional<QColor> fill) {
    paint([&](QPainter& p) {
        p.setPen(pixelPen(outline, 1));
        p.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(centre, radius, radius);
    });
}

QColor BoardPicture::buttonFace() const {
    return palette().color(QPalette::Button);
}

}  // namespace tarnwick
