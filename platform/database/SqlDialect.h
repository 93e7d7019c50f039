#pragma once
// The program's SQL texts are written in the Access dialect; this turns them
// into SQLite's where the two differ. Bracketed names need no change.
//  - "DELETE * FROM T ..." becomes "DELETE FROM T ...".
//  - "INSERT INTO T SELECT a AS X, Y ..." without a column list gets the list
//    of the select's column names, since Access matches columns by name.
//  - "SELECT @@IDENTITY" reads the key of the connection's last insert.

#include <QString>

struct sqlite3;

class SqlDialect {
public:
    // `db` describes the select of an INSERT INTO ... SELECT; a select it
    // cannot describe leaves the text for the database to refuse.
    static QString ToSqlite(const QString& accessSql, sqlite3* db);
    // A table or stored query name as a quoted SQLite name (brackets dropped).
    static QString QuoteName(const QString& name);
};
