#pragma once
// Answers a modal dialog that the code under test is about to run: once a
// dialog of type Dialog is the active modal window, act runs on it, and a
// dialog that act left open is rejected, so no test leaves one open.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, int attempts = 500)
{
    QTimer::singleShot(10, [act, attempts] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (attempts > 0)
                WhenModal<Dialog>(act, attempts - 1);
            else
                ADD_FAILURE() << "the expected dialog was never shown";
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
