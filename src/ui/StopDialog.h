#pragma once

#include <QDialog>

class QPushButton;

namespace tarnwick {

// A modal dialog beside a long run on the window's thread, which lets the window's events in
// between its steps: the window repaints, and being blocked by the dialog, its board, buttons
// and menu drop the input meant for them instead of keeping it for later. The dialog's stop
// button, Escape and the close box ask the run to stop; the dialog stays until it has.
class StopDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the dialog modally without waiting, so that the run can go on beside it.
    void start();
    bool stopRequested() const { return stopRequested_; }

    void reject() override;

protected:
    StopDialog(QWidget* parent, const QString& title, const QString& stopCaption);

    QPushButton* stopButton() const { return stop_; }
    // Shows that the run will stop; called once, when asked.
    virtual void stopping() = 0;

    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* stop_ = nullptr;
    bool stopRequested_ = false;
};

}  // namespace tarnwick
