/*
 * Lays out the dialog that asks where to save and takes the name box's text as the choice,
 * whatever the list has selected.
 */
#include "ui/SaveFileDialog.h"

#include <QLineEdit>

namespace tarnwick {

SaveFileDialog::SaveFileDialog(QWidget* parent)
    : FileDialog("dlgSavefile", "Save as...", "Name of the chess board to save :",
                 {.client = {6720, 4155},
                  .prompt = {240, 315, 2535, 375},
                  .name = {2865, 225, 2235, 375},
                  .ok = {5325, 225, 1215, 375},
                  .cancel = {5325, 690, 1215, 375},
                  .files = {210, 810, 3015, 3015},
                  .folders = {3300, 825, 1815, 3015}},
                 parent) {}

// Returned just as it stands in the box, so an empty box gives an empty name.
QString SaveFileDialog::chosenName() const {
    return nameBox()->text();
}

}  // namespace tarnwick
