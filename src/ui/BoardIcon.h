#pragma once

#include <QImage>

namespace tarnwick {

// The program's icon, drawn at any size: a corner of the board with a diagonal of black
// stones and two white ones.
QImage boardIcon(int size);

}  // namespace tarnwick
