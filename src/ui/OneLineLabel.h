#pragma once

#include <QLabel>

namespace tarnwick {

// A label that keeps its caption on one line: a caption longer than the label is cut short
// with an ellipsis and shows in full as the label's tooltip. text() is always the whole
// caption.
class OneLineLabel : public QLabel {
    Q_OBJECT

public:
    OneLineLabel(const QString& caption, QWidget* parent);

    // Whether the caption is longer than the label shows.
    bool isCut() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarnwick
