#pragma once

#include <QRect>
#include <QSize>

namespace tarnwick {

// The window's layout is given in twips (1/1440 inch); a logical pixel is 15 of them.
constexpr int twipsPerPixel = 15;

constexpr int pixels(int twips) {
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

// A control's place as left, top, width and height in twips.
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

constexpr QSize twipsSize(int width, int height) {
    return QSize(pixels(width), pixels(height));
}

}  // namespace tarnwick
