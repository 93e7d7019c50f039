/*
 * Rewrites Access-dialect SQL into SQLite's. ToSqlite checks the text against three shapes in
 * turn: the identity query, a DELETE with a star, and an INSERT INTO ... SELECT without a column
 * list. Any other text comes back unchanged. For the insert, it prepares the select on the given
 * connection only to learn its result column names, then quotes each with QuoteName and writes
 * them in as the target list.
 */
#include "platform/database/SqlDialect.h"

#include <QRegularExpression>
#include <QStringList>
#include <sqlite3.h>

namespace {

// The result column names of a select, or an empty list when it cannot be prepared.
QStringList ColumnNames(const QString& select, sqlite3* db)
{
    QStringList names;
    const QByteArray utf8 = select.toUtf8();
    sqlite3_stmt* statement = nullptr;
    // The statement is prepared only to read its column names and is never stepped; the finalize
    // below also receives the null left by a failed prepare.
    if (sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &statement, nullptr) == SQLITE_OK
        && statement) {
        const int count = sqlite3_column_count(statement);
        for (int i = 0; i < count; ++i)
            names << QString::fromUtf8(sqlite3_column_name(statement, i));
    }
    sqlite3_finalize(statement);
    return names;
}

bool StartsWithWord(const QString& sql, QLatin1String word)
{
    int i = 0;
    while (i < sql.size() && sql.at(i).isSpace())
        ++i;
    // mid clips at the end of the text, so a text shorter than the word compares unequal. Only the
    // start is checked, so "DELETED" also passes here and the pattern below decides.
    return sql.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

QString SqlDialect::ToSqlite(const QString& accessSql, sqlite3* db)
{
    // The key the connection's own last insert was given, whatever other
    // programs inserted since.
    static const QRegularExpression identity(QStringLiteral(R"(^\s*SELECT\s+@@IDENTITY\s*;?\s*$)"),
                                             QRegularExpression::CaseInsensitiveOption);
    // The plain contains check spares the regular expression for the many texts without "@@".
    if (accessSql.contains(QLatin1String("@@")) && identity.match(accessSql).hasMatch())
        return QStringLiteral("SELECT last_insert_rowid()");
    if (StartsWithWord(accessSql, QLatin1String("DELETE"))) {
        static const QRegularExpression deleteAll(QStringLiteral(R"(^(\s*DELETE)\s+\*\s+(FROM\b))"),
                                                  QRegularExpression::CaseInsensitiveOption);
        QString sql = accessSql;
        // Only the star is removed; the leading blanks and the case of the keywords stay as
        // written, so "  delete * from T" becomes "  delete from T".
        return sql.replace(deleteAll, QStringLiteral("\\1 \\2"));
    }
    if (StartsWithWord(accessSql, QLatin1String("INSERT"))) {
        static const QRegularExpression insertSelect(
            QStringLiteral(R"(^\s*INSERT\s+INTO\s+(\[[^\]]+\]|"[^"]+"|[A-Za-z_][\w.]*)\s+(SELECT\b.*)$)"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = insertSelect.match(accessSql);
        if (!match.hasMatch())
            return accessSql;
        const QString select = match.captured(2);
        const QStringList names = ColumnNames(select, db);
        // A select that cannot be prepared, or that has no result columns, leaves the whole text
        // as it came.
        if (names.isEmpty())
            return accessSql;
        QStringList quoted;
        for (const QString& name : names)
            quoted << QuoteName(name);
        // For example, "INSERT INTO [T] SELECT a AS X, Y FROM S" becomes "INSERT INTO [T] ("X",
        // "Y") SELECT a AS X, Y FROM S"; the table name keeps the form it was written in.
        return QStringLiteral("INSERT INTO %1 (%2) %3").arg(match.captured(1), quoted.join(QStringLiteral(", ")), select);
    }
    return accessSql;
}

QString SqlDialect::QuoteName(const QString& name)
{
    QString bare = name.trimmed();
    // "[Name]" loses its brackets, and an inner double quote is doubled, so a"b becomes "a""b".
    if (bare.size() >= 2 && bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    bare.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + bare + QLatin1Char('"');
}
