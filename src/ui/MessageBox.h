#pragma once

#include <QString>

#include "game/GameView.h"

class QWidget;

namespace tarnwick {

// The application's title on message boxes.
inline const QString applicationTitle = QStringLiteral("Tarnwick");

// A modal message box with no icon, the text as given and OK (or OK and Cancel).
MessageAnswer showMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                             MessageTitle title);

}  // namespace tarnwick
