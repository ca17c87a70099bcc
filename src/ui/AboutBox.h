#pragma once

#include <QDialog>

namespace tarnwick {

// The program's icon, title, version and purpose, and who made it.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace tarnwick
