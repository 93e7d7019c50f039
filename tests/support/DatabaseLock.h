#pragma once
// Another program's hold on a database: a second real SQLite connection in
// a write transaction, BEGIN EXCLUSIVE (no one else reads or writes) or
// BEGIN IMMEDIATE (others read, no one else writes). While a lock lives the
// program's wait for it is kept short, so that a test does not wait 5 s.

#include <QString>
#include <thread>

struct sqlite3;

class DatabaseLock {
public:
    enum class Kind { Exclusive, Immediate };
    explicit DatabaseLock(const QString& databasePath, Kind kind = Kind::Exclusive, int waitMs = 150);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    // Ends the transaction (nothing written); the database is free again.
    void Release();
    // Releases from another thread after `ms`, while the test's thread waits.
    void ReleaseAfter(int ms);

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
    int m_previousWaitMs;
    std::thread m_releaser;
};
