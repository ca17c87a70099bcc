#pragma once

#include <QWidget>
#include <algorithm>

namespace tarnwick {

// A control with a fixed caption grows to the right when the font needs more room than the
// design gave it, rather than cut or wrap its caption.
inline void widenToFit(QWidget* widget) {
    widget->resize(std::max(widget->width(), widget->sizeHint().width()), widget->height());
}

}  // namespace tarnwick
