#pragma once

#include <QFrame>
#include <QImage>
#include <optional>

namespace tarnwick {

// The picture that shows the board. It keeps everything drawn on it in an image until the
// grid is drawn afresh, and all its drawing works in twips from the top-left corner of its
// drawing area, boardPictureTwips square, with cells of cellSize twips.
class BoardPicture : public QFrame {
    Q_OBJECT

public:
    explicit BoardPicture(QWidget* parent = nullptr);

    // Places the drawing area on its parent; the sunken frame lies around it.
    void setDrawingGeometry(const QRect& area);

    // Clears the picture to the button-face colour and draws the 14 + 14 lines between cells.
    void drawGrid();
    // A solid disc of the colour (1 black, -1 white); any other colour keeps the last fill.
    void drawStone(int x, int y, int colour);
    // A ring in the colour opposite the stone's.
    void drawMoveMark(int x, int y, int colour);
    // Covers the stone with a disc of the button-face colour; the grid is not restored.
    void eraseStone(int x, int y);
    void drawCandidateBox(int x, int y);
    void drawSuggestionMark(int x, int y);

    // What the picture shows.
    const QImage& image() const { return image_; }

signals:
    // A press of any mouse button on the picture, in twips from the drawing area's corner.
    void pressed(QPointF twips);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    template <typename Draw>
    void paint(Draw draw);
    // A circle outlined one pixel wide; without a fill colour its inside stays as it was.
    void drawCircle(QPointF centre, double radius, const QColor& outline,
                    std::optional<QColor> fill);
    QColor buttonFace() const;

    QImage image_;
    QColor fillColour_ = Qt::black;  // a stone of no known colour is drawn in the last fill
};

}  // namespace tarnwick
