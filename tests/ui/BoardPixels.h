#pragma once

#include <QImage>
#include <algorithm>

#include "ui/BoardGeometry.h"
#include "ui/BoardPicture.h"
#include "ui/Twips.h"

// Where the centre of a cell lies on the board picture, in the picture's pixels.
inline QPoint cellPoint(const tarnwick::BoardPicture& picture, int x, int y) {
    const tarnwick::PointTwips c = tarnwick::cellCenter(x, y);
    return picture.contentsRect().topLeft() +
           QPoint(static_cast<int>(c.x / tarnwick::twipsPerPixel),
                  static_cast<int>(c.y / tarnwick::twipsPerPixel));
}

// What the board picture shows on the screen around the centre of a cell.
class BoardPixels {
public:
    explicit BoardPixels(tarnwick::BoardPicture& picture)
        : shot_(picture.grab().toImage()), picture_(picture) {}

    // The colour dx pixels right of the cell's centre.
    QColor at(int x, int y, int dx = 0) const {
        return shot_.pixelColor(cellPoint(picture_, x, y) + QPoint(dx, 0));
    }

    // The lightness of the lightest and of the darkest pixel where the marker ring runs,
    // right of the centre at a quarter cell.
    int ringLightest(int x, int y) const { return ringLightness(x, y, true); }
    int ringDarkest(int x, int y) const { return ringLightness(x, y, false); }

private:
    int ringLightness(int x, int y, bool lightest) const {
        const int radius = tarnwick::cellSize / 4 / tarnwick::twipsPerPixel;
        int best = lightest ? 0 : 255;
        for (int dx = radius - 2; dx <= radius + 2; ++dx) {
            const int l = at(x, y, dx).lightness();
            best = lightest ? std::max(best, l) : std::min(best, l);
        }
        return best;
    }

    QImage shot_;
    const tarnwick::BoardPicture& picture_;
};
