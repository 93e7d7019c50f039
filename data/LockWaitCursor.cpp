#include "data/LockWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

LockWaitCursor& LockWaitCursor::Instance()
{
    static LockWaitCursor cursor;
    return cursor;
}

void LockWaitCursor::WaitStarted()
{
    if (m_shown || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The thread sleeps while it waits: hand the new cursor to the window system now.
    QGuiApplication::sync();
    m_shown = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [this] { Restore(); });
}

void LockWaitCursor::WaitGivenUp() { Restore(); }

void LockWaitCursor::Restore()
{
    if (!m_shown)
        return;
    m_shown = false;
    QGuiApplication::restoreOverrideCursor();
}
