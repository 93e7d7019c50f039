#pragma once
// Another program holding the database: a second connection of its own on
// the file that takes BEGIN EXCLUSIVE, so that neither reads nor writes of
// the program get through until Release (or the object's end).

#include <QString>

struct sqlite3;

class DatabaseLock {
public:
    explicit DatabaseLock(const QString& databasePath);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

    void Release();
    bool Held() const { return m_held; }

    // Makes a connection of the program give up after `ms` instead of
    // waiting its full time for a lock, so that the tests do not wait.
    static void ShortenWait(sqlite3* db, int ms = 50);

private:
    sqlite3* m_db = nullptr;
    bool m_held = false;
};
