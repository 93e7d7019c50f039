#pragma once
// Hears when a connection starts waiting for another program's lock on the
// database and when it gives the wait up, so that the program can show the
// user that it is waiting.

class LockWaitListener {
public:
    virtual ~LockWaitListener() = default;
    virtual void WaitStarted() = 0;
    // The time allowed is up: the statement fails as busy.
    virtual void WaitGivenUp() = 0;
};
