#pragma once
// Shows the wait cursor while a connection waits for another program's lock.
// A wait that ends with the lock taken leaves the cursor up until the action
// that waited is over (the next turn of the event loop); a wait given up
// puts the cursor back at once, before the message that says why.

#include "platform/database/LockWaitListener.h"

class LockWaitCursor final : public LockWaitListener {
public:
    // The one listener, installed by every connection of the program.
    static LockWaitCursor& Instance();

    void WaitStarted() override;
    void WaitGivenUp() override;

private:
    void Restore();

    bool m_shown = false;
};
