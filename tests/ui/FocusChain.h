#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest>

// The names of the controls that Tab visits in a shown window, from the one with the focus.
inline QStringList focusChain(QWidget* window, int steps) {
    QApplication::setActiveWindow(window);
    QStringList names;
    for (int i = 0; i < steps; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) break;
        names << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return names;
}
