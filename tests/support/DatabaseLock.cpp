/*
 * Opens a second read-write connection and holds BEGIN EXCLUSIVE on it, so the code under test
 * finds the file locked until Release or destruction rolls back.
 */
#include "support/DatabaseLock.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

DatabaseLock::DatabaseLock(const QString& databasePath)
{
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot lock " << databasePath.toStdString() << ": " << sqlite3_errmsg(m_db);
        return;
    }
    m_held = true;
}

DatabaseLock::~DatabaseLock()
{
    Release();
    sqlite3_close(m_db);
}

void DatabaseLock::Release()
{
    // Only a held lock is rolled back, so a repeated Release or one after a failed lock does
    // nothing.
    if (m_held)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_held = false;
}

void DatabaseLock::ShortenWait(sqlite3* db, int ms)
{
    sqlite3_busy_timeout(db, ms);
}
