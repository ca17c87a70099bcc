#pragma once

#include "ui/FileDialog.h"

namespace tarnwick {

// Chooses the file to save to: OK takes the typed name, which need not exist yet.
class SaveFileDialog : public FileDialog {
    Q_OBJECT

public:
    explicit SaveFileDialog(QWidget* parent = nullptr);

protected:
    QString chosenName() const override;
};

}  // namespace tarnwick
