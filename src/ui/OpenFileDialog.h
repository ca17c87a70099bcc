#pragma once

#include "ui/FileDialog.h"

namespace tarnwick {

// Chooses the record to read: OK takes the file selected in the list, never the typed name.
class OpenFileDialog : public FileDialog {
    Q_OBJECT

public:
    explicit OpenFileDialog(const QString& previousFileName, QWidget* parent = nullptr);

protected:
    QString chosenName() const override { return selectedFile(); }
};

}  // namespace tarnwick
