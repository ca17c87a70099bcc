#pragma once

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyleOptionGroupBox>
#include <QWidget>

// Which controls of a shown window overlap or touch one another, as a user sees them: a label
// by the text it shows, a frame by its border line and its title, any other control by its
// whole box. Drawn rules one pixel thin are no controls.
class Spacing {
public:
    // Controls with fewer clear pixels than this between them touch.
    static constexpr int gap = 1;

    // "A and B" for every pair of named controls in one container that overlap or touch,
    // counting a frame's border line and title as controls of the frame's contents.
    static QStringList touching(QWidget* window) {
        QStringList found;
        visit(window, found);
        return found;
    }

private:
    static bool isContainer(const QWidget* widget) {
        return !qobject_cast<const QAbstractScrollArea*>(widget) &&
               !qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QLineEdit*>(widget) &&
               !qobject_cast<const QLabel*>(widget) && !widget->inherits("QAbstractButton");
    }

    static bool isControl(const QWidget* widget) {
        return widget->isVisible() && !widget->isWindow() && !widget->objectName().isEmpty() &&
               widget->width() > 1 && widget->height() > 1;
    }

    // Where the control shows something, in its parent's coordinates.
    static QRect shown(const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label == nullptr || label->text().isEmpty()) return widget->geometry();
        const int flags =
            static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect text =
            label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        return text.intersected(label->rect()).translated(label->pos());
    }

    static QString name(const QWidget* widget) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QString text = label != nullptr ? label->text() : QString();
        return widget->objectName() + (text.isEmpty() ? QString() : " \"" + text + "\"");
    }

    static bool close(const QRect& a, const QRect& b) {
        return a.adjusted(-gap, -gap, gap, gap).intersects(b);
    }

    static void visit(QWidget* container, QStringList& found) {
        QList<QWidget*> controls;
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->isWindow()) controls << child;
        }
        for (qsizetype i = 0; i < controls.size(); ++i) {
            if (isControl(controls[i])) {
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    if (isControl(controls[j])) checkPair(controls[i], controls[j], found);
                }
                if (const auto* box = qobject_cast<const QGroupBox*>(controls[i])) {
                    for (const QWidget* inside :
                         controls[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                        if (isControl(inside)) checkInFrame(box, shown(inside), inside, found);
                    }
                }
            }
            if (isContainer(controls[i])) visit(controls[i], found);
        }
    }

    // The border line of a frame and its title, in the frame's coordinates.
    static std::pair<QRect, QRect> frameParts(const QGroupBox* box) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (!box->title().isEmpty()) option.textAlignment = box->alignment();
        const QStyle* style = box->style();
        return {style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box),
                box->title().isEmpty() ? QRect()
                                       : style->subControlRect(QStyle::CC_GroupBox, &option,
                                                               QStyle::SC_GroupBoxLabel, box)};
    }

    // A control lies clear inside the frame's border line and clear of its title.
    static void checkInFrame(const QGroupBox* box, const QRect& inner, const QWidget* control,
                             QStringList& found) {
        const auto [frame, title] = frameParts(box);
        const QRect clear = frame.adjusted(gap + 1, gap + 1, -gap - 1, -gap - 1);
        if (!clear.contains(inner) || (title.isValid() && close(title, inner))) {
            found << name(box) + " border and " + name(control);
        }
    }

    static void checkPair(const QWidget* a, const QWidget* b, QStringList& found) {
        if (!close(shown(a), shown(b))) return;
        // A control lying in a frame that is not its parent must keep clear of its border.
        for (auto [frame, inner] : {std::pair{a, b}, std::pair{b, a}}) {
            const auto* box = qobject_cast<const QGroupBox*>(frame);
            if (box == nullptr || !frame->geometry().contains(inner->geometry())) continue;
            QStringList inFrame;
            checkInFrame(box, shown(inner).translated(-frame->pos()), inner, inFrame);
            found << inFrame;
            return;
        }
        found << name(a) + " and " + name(b);
    }
};
