#pragma once

class QApplication;
class QIcon;

namespace tarnwick {

// The program's name, icon and font: a small font, as the twips layout was made for. No display
// name, which the window system would append to every caption.
void setUpApplication(QApplication& app);

// The sizes the icon is kept in, as src/ui/icons/tarnwick-SIZE.png.
constexpr int applicationIconSizes[] = {16, 32, 48, 64, 128, 256};

// The program's icon in every size it is kept in.
QIcon applicationIcon();

}  // namespace tarnwick
