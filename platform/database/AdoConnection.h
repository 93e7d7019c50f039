#pragma once
// The database engine's connection: one SQLite database opened from a
// connection text (a data-link file or a provider and data source), running
// action SQL in the Access dialect the program writes, and transactions.
// Every failure raises a ComError carrying the engine's message.

#include "platform/database/AdoConstants.h"
#include "platform/database/Variant.h"

#include <QString>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class LockWait;
class StatementCache;

class AdoConnection : public std::enable_shared_from_this<AdoConnection> {
public:
    AdoConnection();
    ~AdoConnection();
    AdoConnection(const AdoConnection&) = delete;
    AdoConnection& operator=(const AdoConnection&) = delete;

    // "File Name=<data-link file>;" or "Data Source=<file>;Provider=<name>;...".
    // The database file must exist: it is never created here.
    void Open(const QString& connectionText);
    // Rolls back an open transaction and closes; nothing when closed.
    void Close();
    long GetState() const { return m_db ? adStateOpen : adStateClosed; }
    // The database file in use (empty while closed).
    QString GetDataSource() const { return m_dataSource; }
    // Whether the open database holds a table (or view) of that name, in any case.
    bool HasTable(const QString& name);

    // Runs action SQL, with `parameters` bound to its parameters in order;
    // returns the number of rows changed.
    long Execute(const QString& sql, const std::vector<Variant>& parameters = {});
    // Binds `parameters` to a statement's parameters in order; a value the
    // database cannot hold, or a count other than the statement's, raises.
    static void BindParameters(sqlite3_stmt* statement, const std::vector<Variant>& parameters, const QString& sql);

    // One level of transaction: BeginTrans answers the level (1).
    long BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const;

    // For the engine's recordsets: the open database (raises when closed) and
    // a prepared statement for SQL already in SQLite's dialect, reused while
    // the connection lives. The statement is reset and unbound.
    sqlite3* Handle() const;
    sqlite3_stmt* Prepare(const QString& sqliteSql);
    // Raises the ComError for the database's last failure, with the code given.
    [[noreturn]] void RaiseEngineError(int sqliteCode, const QString& sql) const;

private:
    // The engine's text for a failure, in words of what happened where its own would mislead.
    QString EngineMessage(int sqliteCode) const;

    sqlite3* m_db = nullptr;
    // Waits for another program's lock; lives as long as the connection object.
    std::unique_ptr<LockWait> m_lockWait;
    QString m_dataSource;
    std::unique_ptr<StatementCache> m_statements;
};
