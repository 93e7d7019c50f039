/*
 * Every LockWait shares one process-wide timeout and listener. Retry with attempt 0 starts the
 * clock and tells the listener a wait began. Each call then sleeps at most 10 ms while time is
 * left, and once the timeout has passed it answers false and tells the listener it gave up.
 */
#include "platform/database/LockWait.h"

#include "platform/database/LockWaitListener.h"

#include <QThread>
#include <algorithm>

namespace {
int s_timeoutMs = LockWait::kDefaultTimeoutMs;
LockWaitListener* s_listener = nullptr;
// Short steps: the other program's lock is taken as soon as it is free.
constexpr int kStepMs = 10;
} // namespace

bool LockWait::Retry(int attempt)
{
    if (attempt == 0) {
        m_waited.start();
        if (s_listener)
            s_listener->WaitStarted();
    }
    const qint64 left = s_timeoutMs - m_waited.elapsed();
    if (left <= 0) {
        if (s_listener)
            s_listener->WaitGivenUp();
        return false;
    }
    QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kStepMs, left)));
    return true;
}

int LockWait::TimeoutMs() { return s_timeoutMs; }

// A negative timeout becomes 0, so the first Retry already gives up without sleeping.
void LockWait::SetTimeoutMs(int milliseconds) { s_timeoutMs = std::max(0, milliseconds); }

void LockWait::SetListener(LockWaitListener* listener) { s_listener = listener; }
