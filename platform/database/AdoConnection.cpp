/*
 * Opens one SQLite database from an ADO-style connection text and then runs SQL and transactions
 * on it. Open checks the provider, path and file header before SQLite sees the file, opens it
 * read-write without creating it, installs the lock-wait handler and reads the schema. Only on
 * success does it set m_db, m_dataSource and the statement cache. Later calls go through Handle,
 * which raises while the connection is closed. Every failure is thrown through ErrorInfo::Leave
 * with an HRESULT, and engine failures also carry an SQL state and the SQLite code.
 */
#include "platform/database/AdoConnection.h"

#include "platform/database/ConnectionProperties.h"
#include "platform/database/DataLinkFile.h"
#include "platform/database/ErrorInfo.h"
#include "platform/database/LockWait.h"
#include "platform/database/SqlDialect.h"
#include "platform/database/SqliteValues.h"
#include "platform/database/StatementCache.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

const QString kConnectionSource = QStringLiteral("Connection");
const QString kEngineSource = QStringLiteral("SQLite");

// The engine asks whether to go on waiting for another program's lock.
int OnBusy(void* wait, int attempt)
{
    // SQLite passes the number of attempts so far and keeps waiting while this returns non-zero.
    // Returning 0 makes the blocked call fail with SQLITE_BUSY.
    return static_cast<LockWait*>(wait)->Retry(attempt) ? 1 : 0;
}

// Our own provider, and the Access ones whose data links name a database
// file that is an SQLite file here.
bool IsKnownProvider(const QString& provider)
{
    // Names are compared without regard to case. Jet and ACE match by prefix, so any version
    // suffix after the final dot is accepted.
    return provider.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0
        || provider.startsWith(QLatin1String("Microsoft.Jet.OLEDB."), Qt::CaseInsensitive)
        || provider.startsWith(QLatin1String("Microsoft.ACE.OLEDB."), Qt::CaseInsensitive);
}

// A data source written as a Windows path still names the file here.
QString LocalPath(const QString& path)
{
    // A path that exists as written, or has no backslash, is used unchanged. Otherwise every
    // backslash becomes a slash, so dir\x.db becomes dir/x.db.
    if (QFileInfo::exists(path) || !path.contains(QLatin1Char('\\')))
        return path;
    return QString(path).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// Refuses a file that is not an SQLite database before SQLite sees it, with
// a word for the Access files a user may still have. An empty file is an
// empty database.
void CheckDatabaseHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" cannot be read: %2")
                                           .arg(path, file.errorString()), kConnectionSource);
    const QByteArray head = file.read(100);
    // The 16-byte SQLite header string includes its terminating NUL, hence the explicit length.
    // The Jet and ACE markers are searched anywhere in the first 100 bytes.
    if (head.isEmpty() || head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return;
    if (head.contains("Standard Jet DB") || head.contains("Standard ACE DB"))
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" is a Microsoft Access database. "
                                                      "This program opens SQLite databases only.").arg(path),
                               kConnectionSource);
    throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The file \"%1\" is not an SQLite database.").arg(path),
                           kConnectionSource);
}

HRESULT ResultOf(int sqliteCode)
{
    // Only the low byte, the primary code, is mapped, so an extended code maps as its primary one.
    // SqlStateOf groups codes the same way, so the HRESULT and the SQL state of one failure agree.
    switch (sqliteCode & 0xFF) {
    case SQLITE_ERROR:
    case SQLITE_MISUSE: return DB_E_ERRORSINCOMMAND;
    case SQLITE_CONSTRAINT: return DB_E_INTEGRITYVIOLATION;
    case SQLITE_NOMEM: return E_OUTOFMEMORY;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DB_E_RESOURCELOCKED;
    default: return E_FAIL;
    }
}

QString SqlStateOf(int sqliteCode)
{
    switch (sqliteCode & 0xFF) {
    case SQLITE_ERROR:
    case SQLITE_MISUSE: return QStringLiteral("42000");
    case SQLITE_CONSTRAINT: return QStringLiteral("23000");
    case SQLITE_NOMEM: return QStringLiteral("HY001");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("HYT00");
    default: return QStringLiteral("HY000");
    }
}

} // namespace

AdoConnection::AdoConnection() : m_lockWait(std::make_unique<LockWait>()) {}

AdoConnection::~AdoConnection() { Close(); }

void AdoConnection::Open(const QString& connectionText)
{
    // Opening an open connection first closes it, which rolls back any open transaction.
    Close();
    ConnectionProperties properties(connectionText);
    if (properties.Contains(QStringLiteral("File Name"))) {
        ConnectionProperties linked(DataLinkFile::ReadInitString(properties.Value(QStringLiteral("File Name"))));
        linked.MergeMissing(properties);
        properties = linked;
    }

    const QString provider = properties.Value(QStringLiteral("Provider"));
    // The provider is checked before the data source, so a wrong provider is reported even when no
    // file is named. A missing provider gets its own message.
    if (!IsKnownProvider(provider)) {
        throw ErrorInfo::Leave(ADO_E_PROVIDERNOTFOUND,
                               provider.isEmpty()
                                   ? QStringLiteral("The connection names no provider.")
                                   : QStringLiteral("The provider \"%1\" is not available. This program opens "
                                                    "SQLite databases (provider \"SQLite\").").arg(provider),
                               kConnectionSource);
    }
    const QString named = properties.Value(QStringLiteral("Data Source"));
    if (named.isEmpty())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The connection names no database file (Data Source)."),
                               kConnectionSource);
    const QString path = LocalPath(named);
    // A folder and a missing file each get their own message before any read of the file is tried.
    if (QFileInfo(path).isDir())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("\"%1\" is a folder, not a database file. The connection must "
                                                      "name the database file itself.").arg(path),
                               kConnectionSource);
    if (!QFileInfo(path).isFile())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" was not found.").arg(path),
                               kConnectionSource);
    CheckDatabaseHeader(path);

    // Read-write, never create: a missing file has been refused above and
    // must not come back as an empty database. One thread uses a connection,
    // so SQLite need not lock around each call.
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // On failure db may be a handle that carries the message, or null when SQLite could not
        // allocate one. sqlite3_close_v2 accepts null, so both cases are closed.
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close_v2(db);
        throw ErrorInfo::Leave(ResultOf(opened),
                               QStringLiteral("The database file \"%1\" cannot be opened: %2").arg(path, message),
                               kEngineSource, SqlStateOf(opened), opened);
    }
    // Extended codes tell a database deleted under the program from a read-only one.
    sqlite3_extended_result_codes(db, 1);
    // The LockWait outlives the handle: this object owns it, and the destructor's Close ends the
    // handle before the members are destroyed.
    sqlite3_busy_handler(db, OnBusy, m_lockWait.get());
    // SQLite reads the file lazily; reading the schema now reports a damaged file at once.
    const int probed = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probed != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        throw ErrorInfo::Leave(ResultOf(probed),
                               QStringLiteral("The database file \"%1\" cannot be read: %2").arg(path, message),
                               kEngineSource, SqlStateOf(probed), probed);
    }
    // The members are set only after every check has passed, so a failed Open leaves the
    // connection closed, as the Close at the start left it.
    m_db = db;
    m_dataSource = path;
    m_statements = std::make_unique<StatementCache>(db);
}

void AdoConnection::Close()
{
    if (!m_db)
        return;
    // Any open transaction is rolled back and its result ignored, so that Close always goes on to
    // release the handle.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The cache is dropped before the handle closes, because it was built over this handle.
    m_statements.reset();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_dataSource.clear();
}

sqlite3* AdoConnection::Handle() const
{
    if (!m_db)
        throw ErrorInfo::Leave(ADO_E_OBJECTCLOSED, QStringLiteral("The connection to the database is not open."),
                               kConnectionSource);
    return m_db;
}

sqlite3_stmt* AdoConnection::Prepare(const QString& sqliteSql)
{
    // Handle is called only for its check: a closed connection raises ADO_E_OBJECTCLOSED before
    // m_statements, which is null then, is used.
    Handle();
    int error = SQLITE_OK;
    // On failure the cache returns null and leaves the SQLite code in error.
    sqlite3_stmt* statement = m_statements->Get(sqliteSql, error);
    if (!statement)
        RaiseEngineError(error, sqliteSql);
    return statement;
}

void AdoConnection::RaiseEngineError(int sqliteCode, const QString& sql) const
{
    // SQLITE_MISUSE is reported as a command that does not hold exactly one statement, and the
    // message names the SQL. Any other code uses EngineMessage.
    QString message = (sqliteCode & 0xFF) == SQLITE_MISUSE
        ? QStringLiteral("The command must hold exactly one SQL statement: %1").arg(sql.trimmed())
        : EngineMessage(sqliteCode);
    throw ErrorInfo::Leave(ResultOf(sqliteCode), message, kEngineSource, SqlStateOf(sqliteCode), sqliteCode);
}

long AdoConnection::Execute(const QString& sql, const std::vector<Variant>& parameters)
{
    // The Access-dialect text is translated first. Engine errors then name the translated SQL,
    // while parameter errors name the text as given.
    const QString sqliteSql = SqlDialect::ToSqlite(sql, Handle());
    sqlite3_stmt* statement = Prepare(sqliteSql);
    // The Use object lives until the function leaves, whether it returns or a bind or step throws.
    StatementCache::Use use(statement);
    BindParameters(statement, parameters, sql);
    int result;
    // Any rows the statement yields are stepped past and discarded until it finishes.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (result != SQLITE_DONE)
        RaiseEngineError(result, sqliteSql);
    // Returns SQLite's count of rows changed by the most recent INSERT, UPDATE or DELETE on this
    // connection.
    return sqlite3_changes(m_db);
}

void AdoConnection::BindParameters(sqlite3_stmt* statement, const std::vector<Variant>& parameters, const QString& sql)
{
    // The count is checked before anything is bound. Two values for "UPDATE t SET a = ?1 WHERE b =
    // ?2 AND c = ?3" raise ADO_E_INVALIDARGUMENT naming 3 and 2.
    if (static_cast<int>(parameters.size()) != sqlite3_bind_parameter_count(statement))
        throw ErrorInfo::Leave(ADO_E_INVALIDARGUMENT,
                               QStringLiteral("The command takes %1 values and was given %2: %3")
                                   .arg(sqlite3_bind_parameter_count(statement))
                                   .arg(parameters.size())
                                   .arg(sql.trimmed()),
                               kEngineSource);
    // Parameters are numbered from 1. After the post-increment, parameter - 1 is the index that
    // failed.
    int parameter = 1;
    for (const Variant& value : parameters)
        if (BindVariant(statement, parameter++, value) != S_OK)
            throw ErrorInfo::Leave(DISP_E_TYPEMISMATCH,
                                   QStringLiteral("Value %1 of the command cannot be passed: %2")
                                       .arg(parameter - 1)
                                       .arg(sql.trimmed()),
                                   kEngineSource);
}

// SQLite turns autocommit off only while a transaction is open, so this is false when the
// connection is closed or no BEGIN is in effect.
bool AdoConnection::InTransaction() const { return m_db && !sqlite3_get_autocommit(m_db); }

long AdoConnection::BeginTrans()
{
    Handle();
    // A second BeginTrans raises instead of nesting, since only one level is kept.
    if (InTransaction())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("A transaction is already open on this connection."),
                               kConnectionSource);
    // Take the write lock now, so that waiting for another program happens
    // here and not half way through the action.
    const int result = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        RaiseEngineError(result, QStringLiteral("BEGIN IMMEDIATE"));
    return 1;
}

void AdoConnection::CommitTrans()
{
    Handle();
    if (!InTransaction())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("No transaction is open on this connection."), kConnectionSource);
    // Handle and the InTransaction check come first, so COMMIT runs only on an open connection
    // with a transaction in progress.
    const int result = sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        // A commit that cannot finish leaves the database as it was.
        const QString message = EngineMessage(result);
        // A failed COMMIT may or may not end the transaction, so ROLLBACK runs only if one is
        // still open. The message is taken before that, because the ROLLBACK can replace what
        // sqlite3_errmsg reports.
        if (InTransaction())
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw ErrorInfo::Leave(ResultOf(result),
                               QStringLiteral("The changes could not be saved and were undone: %1").arg(message),
                               kEngineSource, SqlStateOf(result), result);
    }
}

void AdoConnection::RollbackTrans()
{
    Handle();
    if (!InTransaction())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("No transaction is open on this connection."), kConnectionSource);
    const int result = sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK)
        RaiseEngineError(result, QStringLiteral("ROLLBACK"));
}

QString AdoConnection::EngineMessage(int sqliteCode) const
{
    // SQLite calls a file deleted or moved while open read-only.
    if (sqliteCode == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("The database file \"%1\" was deleted or moved while the program was running, so "
                              "nothing could be written to it. Put the file back and start the program again.")
            .arg(m_dataSource);
    // Any other code uses SQLite's message for the most recent failing call on this handle.
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

bool AdoConnection::HasTable(const QString& name)
{
    // Prepare raises when the connection is closed. The same cached statement serves every lookup
    // and is bound afresh each time.
    sqlite3_stmt* statement = Prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE"));
    StatementCache::Use use(statement);
    const QByteArray text = name.toUtf8();
    // SQLITE_TRANSIENT copies the name, so the local UTF-8 buffer may go away before the step.
    sqlite3_bind_text(statement, 1, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    const int result = sqlite3_step(statement);
    // One step settles it: a row means the name exists, done means it does not, and any other
    // result raises.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        RaiseEngineError(result, QStringLiteral("sqlite_master"));
    return result == SQLITE_ROW;
}
