#pragma once
// A connection's wait for another program's lock: while the database is
// busy the engine asks Retry, which sleeps a short step and answers true
// until the time allowed is up. The time allowed and the listener are the
// same for every connection of the process.

#include <QElapsedTimer>

class LockWaitListener;

class LockWait {
public:
    // `attempt` counts from 0 for each wait of one statement.
    bool Retry(int attempt);

    static int TimeoutMs();
    // A shorter wait serves tests; 0 gives up at once.
    static void SetTimeoutMs(int milliseconds);
    // Not owned; nullptr for none.
    static void SetListener(LockWaitListener* listener);

    static constexpr int kDefaultTimeoutMs = 5000;

private:
    QElapsedTimer m_waited;
};
