#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>

namespace tarnwick {

// The window's controls are made by name and placed where the design puts them.

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect place);

// A label that holds a block of text, wrapped within the label's box.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QRect place);

// A label whose caption may change: it keeps one line and runs on from place to the parent's
// right margin; a caption longer still is cut short and shows in full as a tooltip.
QLabel* makeStatus(QWidget* parent, const char* name, const QString& caption, QRect place);

// A heading never changes: it stays on one line rather than wrap into the label below.
QLabel* makeHeading(QWidget* parent, const char* name, const QString& caption, QRect place);

}  // namespace tarnwick
