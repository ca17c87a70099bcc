#include "ui/TypedComboBox.h"

#include <QAbstractItemView>

namespace tarnwick {

TypedComboBox::TypedComboBox(QWidget* parent, const QStringList& items) : QComboBox(parent) {
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(items);
    // A text set or typed that is an item makes that item the current one.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const int item = findText(text);
        if (item >= 0 && item != currentIndex()) setCurrentIndex(item);
    });
}

void TypedComboBox::showPopup() {
    QComboBox::showPopup();
    if (findText(currentText()) < 0) {
        view()->clearSelection();
        view()->setCurrentIndex({});
    }
}

}  // namespace tarnwick
