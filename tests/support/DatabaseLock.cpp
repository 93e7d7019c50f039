#include "support/DatabaseLock.h"

#include "platform/database/LockWait.h"

#include <chrono>
#include <gtest/gtest.h>
#include <sqlite3.h>

DatabaseLock::DatabaseLock(const QString& databasePath, Kind kind, int waitMs)
    : m_previousWaitMs(LockWait::TimeoutMs())
{
    LockWait::SetTimeoutMs(waitMs);
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << databasePath.toStdString();
        return;
    }
    const char* begin = kind == Kind::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    m_held = sqlite3_exec(m_db, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!m_held)
        ADD_FAILURE() << "cannot lock: " << sqlite3_errmsg(m_db);
}

DatabaseLock::~DatabaseLock()
{
    if (m_releaser.joinable())
        m_releaser.join();
    Release();
    sqlite3_close(m_db);
    LockWait::SetTimeoutMs(m_previousWaitMs);
}

void DatabaseLock::Release()
{
    if (m_held)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_held = false;
}

void DatabaseLock::ReleaseAfter(int ms)
{
    m_releaser = std::thread([this, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        Release();
    });
}
