/*
 * Carries the game's display calls to the main window's widgets and controls what the user can do
 * while the computer thinks. With live_ set, captions and refreshes are painted at once; without
 * it they are left to ordinary updates, and the busy and stop handling is skipped. Input during a
 * search is dropped by an event filter, and a game between the computers adds a stop box that
 * stays until endComputerGame().
 */
#include "ui/QtGameView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/BoardPicture.h"
#include "ui/ComputerGameStop.h"
#include "ui/MainForm.h"
#include "ui/MessageBox.h"

namespace tarnwick {
namespace {

QString toQString(std::string_view text) {
    // A string_view need not end in a null character, so its size goes along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Drops the mouse, wheel and key events for one window and its controls; other windows, such
// as the box that stops a game between the computers, keep theirs.
class InputDrop : public QObject {
public:
    explicit InputDrop(QWidget& window) : window_(window) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                // A dialog's window() is the dialog itself, even with the main window as parent,
                // so its input passes. Receivers that are not widgets pass too; the event is
                // caught when it reaches a widget.
                const auto* widget = qobject_cast<QWidget*>(receiver);
                return widget != nullptr && widget->window() == &window_;
            }
            default:
                return false;
        }
    }

private:
    QWidget& window_;
};

}  // namespace

QtGameView::QtGameView(MainForm& form) : form_(form) {}

// Defined here because destroying stopBox_ needs the complete ComputerGameStop type, which the
// header only declares.
QtGameView::~QtGameView() = default;

void QtGameView::setCaption(Label label, std::string_view text) {
    QWidget* shown = nullptr;
    // The suggestion caption is on a button, which label() does not cover.
    if (label == Label::suggestionSwitch) {
        form_.suggestionButton()->setText(toQString(text));
        shown = form_.suggestionButton();
    } else {
        form_.label(label)->setText(toQString(text));
        shown = form_.label(label);
    }
    if (live_) shown->repaint();
}

void QtGameView::setEnabled(Button button, bool enabled) {
    form_.button(button)->setEnabled(enabled);
}

void QtGameView::setWindowTitle(std::string_view title) {
    form_.setWindowTitle(toQString(title));
}

void QtGameView::drawGrid() {
    form_.boardPicture()->drawGrid();
    // Lists 2 and 3 start afresh with each new grid; list 1 is left as it is.
    form_.list(2)->clear();
    form_.list(3)->clear();
}

void QtGameView::drawStone(int x, int y, int colour) {
    form_.boardPicture()->drawStone(x, y, colour);
}

void QtGameView::drawMoveMark(int x, int y, int colour) {
    form_.boardPicture()->drawMoveMark(x, y, colour);
}

void QtGameView::eraseStone(int x, int y) {
    form_.boardPicture()->eraseStone(x, y);
}

void QtGameView::drawCandidateBox(int x, int y) {
    form_.boardPicture()->drawCandidateBox(x, y);
}

void QtGameView::drawSuggestionMark(int x, int y) {
    form_.boardPicture()->drawSuggestionMark(x, y);
}

void QtGameView::refresh() {
    if (live_) form_.repaint();
}

MessageAnswer QtGameView::showMessage(std::string_view text, MessageButtons buttons,
                                      MessageTitle title) {
    return showMessageBox(&form_, toQString(text), buttons, title);
}

bool QtGameView::stopRequested() {
    if (!live_) return false;
    if (!stopBox_) {
        stopBox_ = std::make_unique<ComputerGameStop>(&form_);
        stopBox_->start();
    }
    // Delivers a waiting click on Stop before the answer is read below.
    QCoreApplication::processEvents();
    return stopBox_->stopRequested();
}

void QtGameView::setBusy(bool busy) {
    if (!live_) return;  // a tournament shows its own progress
    if (busy) {
        // Calls are not counted: a second true changes nothing, and a single false ends the busy
        // state.
        if (inputDrop_) return;
        inputDrop_ = std::make_unique<InputDrop>(form_);
        // Set on the application because events go straight to the child widgets, where a filter
        // on the window alone would miss them.
        QCoreApplication::instance()->installEventFilter(inputDrop_.get());
        form_.setCursor(Qt::WaitCursor);
        return;
    }
    if (!inputDrop_) return;
    QCoreApplication::processEvents();  // what came during the search, dropped
    QCoreApplication::instance()->removeEventFilter(inputDrop_.get());
    inputDrop_.reset();
    form_.unsetCursor();
}

void QtGameView::endComputerGame() {
    // Harmless when no box was opened; the next game between the computers makes a new one.
    if (!stopBox_) return;
    QCoreApplication::processEvents();  // still blocked by the box, the window drops it
    stopBox_.reset();
}

}  // namespace tarnwick
