/*
 * Paints the caption itself, elided to the label's width, and offers the whole text as a tooltip
 * when it does not fit.
 */
#include "ui/OneLineLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace tarnwick {

OneLineLabel::OneLineLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

bool OneLineLabel::isCut() const {
    // Measures against the same width that paintEvent() elides to, so the tooltip and the ellipsis
    // appear together.
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

bool OneLineLabel::event(QEvent* event) {
    // A caption that fits leaves the event to QLabel.
    if (event->type() == QEvent::ToolTip && isCut()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void OneLineLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

}  // namespace tarnwick
