#pragma once

#include <QImage>
#include <algorithm>

#include "ui/BoardGeometry.h"
#include "ui/BoardPicture.h"
#include "ui/Twips.h"

// What the board picture shows on the screen around the centre of a cell.
class BoardPixels {
public:
    explicit BoardPixels(tarnwick::BoardPicture& picture)
        : shot_(picture.grab().toImage()), origin_(picture.contentsRect().topLeft()) {}

    // The colour dx pixels right of the cell's centre.
    QColor at(int x, int y, int dx = 0) const {
        const tarnwick::PointTwips c = tarnwick::cellCenter(x, y);
        const QPoint centre(static_cast<int>(c.x / tarnwick::twipsPerPixel),
                            static_cast<int>(c.y / tarnwick::twipsPerPixel));
        return shot_.pixelColor(origin_ + centre + QPoint(dx, 0));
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
    QPoint origin_;
};
