#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs act on the next modal window other than `opener` once it is shown, from the event loop
// of that window. act must close the window whatever it finds, so that the test goes on; it
// keeps what it saw for the test to check afterwards.
inline void whenModalOpens(std::function<void(QWidget*)> act, QWidget* opener = nullptr) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act), opener] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == opener || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}
