#pragma once
// Stand-in for the framework's wait cursor: the application shows the busy
// cursor for as long as the object lives.

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};
