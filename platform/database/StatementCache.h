#pragma once
// Prepared statements of one database, kept by their SQL text so that the
// statements a user action repeats (a coil's query, a tube's insert) are
// compiled once. Every statement holds exactly one SQL statement.

#include <QHash>
#include <QString>
#include <list>

struct sqlite3;
struct sqlite3_stmt;

class StatementCache {
public:
    explicit StatementCache(sqlite3* db, int capacity = 64);
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A reset, unbound statement for the text. On failure answers null and
    // the SQLite result code in `error` (SQLITE_MISUSE for a text holding more
    // than one statement); the database's message tells why.
    sqlite3_stmt* Get(const QString& sql, int& error);
    // Finalizes every statement.
    void Clear();

    // Resets and unbinds a statement when the use of it ends, whatever way.
    class Use {
    public:
        explicit Use(sqlite3_stmt* statement) : m_statement(statement) {}
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
    private:
        sqlite3_stmt* m_statement;
    };

private:
    struct Entry {
        QString sql;
        sqlite3_stmt* statement;
    };
    sqlite3* m_db;
    int m_capacity;
    std::list<Entry> m_entries; // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_index;
};
