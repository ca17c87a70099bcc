/*
 * Makes named controls at given places, each owned by its parent. The labels differ in how they
 * treat long text: a block wraps, a status runs on to the right margin and a heading is widened.
 */
#include "ui/Controls.h"

#include "ui/OneLineLabel.h"
#include "ui/Twips.h"
#include "ui/WidenToFit.h"

namespace tarnwick {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QLabel* makeStatus(QWidget* parent, const char* name, const QString& caption, QRect place) {
    // As wide as the margin left of the board.
    constexpr int rightMargin = pixels(120);
    auto* label = new OneLineLabel(caption, parent);
    label->setObjectName(name);
    // A QRect's right edge is its last pixel, hence the - 1: a parent 500 wide with a margin of 8
    // gives 491. The parent needs its final width before this call.
    place.setRight(parent->width() - 1 - rightMargin);
    label->setGeometry(place);
    return label;
}

QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    // Comes after setGeometry, which would set the width back.
    widenToFit(label);
    return label;
}

}  // namespace tarnwick
