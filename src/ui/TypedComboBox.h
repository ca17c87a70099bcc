#pragma once

#include <QComboBox>

namespace tarnwick {

// A combo box whose text may be typed as well as picked, taken as it stands: no completion,
// and Enter adds nothing to the list. Its list, when opened, marks the item that the box
// shows, or none for a text that is no item, so that Enter keeps what the box shows.
class TypedComboBox : public QComboBox {
    Q_OBJECT

public:
    TypedComboBox(QWidget* parent, const QStringList& items);

    void showPopup() override;
};

}  // namespace tarnwick
