/*
 * Keeps up to `capacity` prepared statements keyed by their SQL text. A list holds the entries
 * most recently used first, and a hash maps each text to its list node. A hit moves the node to
 * the front; a miss prepares the text, puts it at the front and finalizes the least recently used
 * entry once the list is over capacity. Callers hold each statement through a Use, so it is reset
 * and unbound when they finish.
 */
#include "platform/database/StatementCache.h"

#include <sqlite3.h>

StatementCache::StatementCache(sqlite3* db, int capacity) : m_db(db), m_capacity(capacity) {}

StatementCache::~StatementCache() { Clear(); }

sqlite3_stmt* StatementCache::Get(const QString& sql, int& error)
{
    error = SQLITE_OK;
    if (auto found = m_index.find(sql); found != m_index.end()) {
        // splice relinks the node without invalidating iterators, so the iterators stored in
        // m_index stay valid.
        m_entries.splice(m_entries.begin(), m_entries, found.value());
        return m_entries.front().statement;
    }

    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept and reused.
    error = sqlite3_prepare_v3(m_db, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                               &statement, &tail);
    if (error != SQLITE_OK)
        return nullptr;
    if (!statement) { // only blanks or comments
        error = SQLITE_MISUSE;
        return nullptr;
    }
    // A second statement after the first is refused rather than silently dropped.
    for (; tail && *tail; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n') {
            sqlite3_finalize(statement);
            error = SQLITE_MISUSE;
            return nullptr;
        }
    }

    m_entries.push_front({sql, statement});
    m_index.insert(sql, m_entries.begin());
    // With the default capacity of 64, the 65th distinct text finalizes the entry at the back and
    // removes it from both the list and the hash.
    if (static_cast<int>(m_entries.size()) > m_capacity) {
        sqlite3_finalize(m_entries.back().statement);
        m_index.remove(m_entries.back().sql);
        m_entries.pop_back();
    }
    return statement;
}

void StatementCache::Clear()
{
    for (const Entry& entry : m_entries)
        sqlite3_finalize(entry.statement);
    m_entries.clear();
    m_index.clear();
}

StatementCache::Use::~Use()
{
    // The reset comes first and ends any unfinished step, so the next Get of this text gets a
    // statement ready to start from its first row.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}
