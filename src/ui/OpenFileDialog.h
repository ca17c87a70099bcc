#pragma once

#include "ui/FileDialog.h"

namespace tarnwick {

// Chooses the record to read: OK takes the file selected in the list. The name box always
// names that file: choosing in the list fills it, and typing a name selects the listed file of
// that name, or none.
class OpenFileDialog : public FileDialog {
    Q_OBJECT

public:
    explicit OpenFileDialog(QWidget* parent = nullptr);

protected:
    QString chosenName() const override { return selectedFile(); }
    void listSelectionChanged(const QString& name) override;

private:
    bool typing_ = false;  // the selection follows the name box, not the other way round
};

}  // namespace tarnwick
