/*
 * Lays out the dialog that picks a listed file and ties the name box and the list together in both
 * directions.
 */
#include "ui/OpenFileDialog.h"

#include <QLineEdit>

namespace tarnwick {

OpenFileDialog::OpenFileDialog(QWidget* parent)
    : FileDialog("dlgOpenfile", "Open file as...", "Open file Name of the chess board:  ",
                 {.client = {6660, 3930},
                  .prompt = {195, 210, 2535, 375},
                  .name = {2820, 120, 2235, 375},
                  .ok = {5280, 120, 1215, 375},
                  .cancel = {5280, 585, 1215, 375},
                  .files = {165, 705, 3015, 3015},
                  .folders = {3255, 720, 1815, 3015}},
                 parent) {
    // textEdited reports the user's typing but not setText(), so filling the box from the list
    // does not come back here.
    connect(nameBox(), &QLineEdit::textEdited, this, [this](const QString& text) {
        typing_ = true;
        selectFile(text);
        typing_ = false;
    });
}

void OpenFileDialog::listSelectionChanged(const QString& name) {
    // Without typing_, the list's answer could rewrite the text while the user types it.
    if (!typing_ && nameBox()->text() != name) nameBox()->setText(name);
}

}  // namespace tarnwick
