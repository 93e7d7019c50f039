/*
 * Keeps one engine connection and the arguments of its last open, so that OpenAgain can repeat
 * that open whenever EnsureOpen finds the connection closed. OpenAgain records why an open failed,
 * either a lock or a text to show. MarkRefusalShown then silences later reports until UserAction
 * says the action is over. A statement error met while InTransaction is true waits in m_heldError
 * until CommitTrans or RollbackTrans shows it.
 */
#include "data/CDbConnection.h"

#include "data/DatabaseErrors.h"
#include "data/LockWaitCursor.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/ErrorInfo.h"
#include "platform/database/LockWait.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "platform/framework/UserAction.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>

namespace {
// The provider an empty argument falls back to, and the only one that gets the password appended.
const QString kJetProvider = QStringLiteral("Microsoft.JET.OLEDB.4.0");
}

CDbConnection::CDbConnection()
    : m_pConnection(std::make_shared<AdoConnection>()), m_actionEnd(std::make_unique<QObject>())
{
    LockWait::SetListener(&LockWaitCursor::Instance());
}

CDbConnection::~CDbConnection()
{
    // Recordsets (or a result grid) may still hold the engine's connection;
    // it closes with its owner all the same, undoing an unfinished transaction.
    m_pConnection->Close();
}

// A path holding ".udl" anywhere is used as a data-link file, and extra is dropped. For example,
// "db.mdb" with no provider and password "pw" gives "Data Source =
// db.mdb;Provider=Microsoft.JET.OLEDB.4.0;;Jet OLEDB:Database Password=pw".
QString CDbConnection::BuildConnectionText(const QString& path, const QString& password, QString provider,
                                           const QString& extra)
{
    if (provider.isEmpty())
        provider = kJetProvider;
    QString text;
    if (path.contains(QLatin1String(".udl"))) {
        text = QStringLiteral("File Name=%1;").arg(path);
    } else {
        text = QStringLiteral("Data Source = %1;Provider=%2;").arg(path, provider);
        text += extra;
    }
    if (!password.isEmpty() && provider == kJetProvider)
        text += QStringLiteral(";Jet OLEDB:Database Password=") + password;
    return text;
}

const QStringList& CDbConnection::CoilTables()
{
    static const QStringList tables{QStringLiteral("TIPI_BATTERIE"), QStringLiteral("COORDINATE"),
                                    QStringLiteral("TIPI_QUAMBORI")};
    return tables;
}

bool CDbConnection::Open(QString path, QString password, QString provider, QString extra)
{
    // Stored so that OpenAgain, which EnsureOpen also calls later, repeats this very open.
    m_path = path;
    m_password = password;
    m_provider = provider;
    m_extra = extra;
    m_coilDatabase = false;
    return OpenAgain();
}

bool CDbConnection::OpenCoilDatabase(const QString& dataLinkFile)
{
    m_path = dataLinkFile;
    m_password.clear();
    m_provider.clear();
    m_extra.clear();
    m_coilDatabase = true;
    return OpenAgain();
}

bool CDbConnection::OpenAgain()
{
    try {
        m_pConnection->Open(BuildConnectionText(m_path, m_password, m_provider, m_extra));
        // CheckCoilTables throws a ComError, which is caught below like a failed open, so the
        // connection is closed again.
        if (m_coilDatabase)
            CheckCoilTables();
        // Success clears both failure marks, so EnsureOpen later neither retries nor reports.
        m_lockedOut = false;
        m_openFailure.clear();
        return true;
    } catch (const ComError& error) {
        m_pConnection->Close();
        // A lock keeps no failure text, so EnsureOpen retries it rather than reporting it. Other
        // failures keep the error's description, or the system text for its code when there is
        // none.
        m_lockedOut = error.Error() == DB_E_RESOURCELOCKED;
        m_openFailure = m_lockedOut ? QString()
                        : error.HasErrorInfo() && !error.Description().isEmpty() ? error.Description()
                                                                                 : SystemErrorText(error.Error());
        ShowDatabaseErrorBox(error);
        // This box answers for the whole action: what else fails in it for the
        // closed connection says nothing more.
        MarkRefusalShown();
        return false;
    }
}

void CDbConnection::MarkRefusalShown()
{
    // Once the flag is set in an action, later calls return here, so only one reset is queued per
    // action.
    if (m_refusalShown)
        return;
    m_refusalShown = true;
    UserAction::WhenOver(m_actionEnd.get(), [this] { m_refusalShown = false; });
}

bool CDbConnection::EnsureOpen()
{
    // An open connection answers true. A refusal already shown this action answers false silently.
    // A lockout retries, and another failure reports once. Before any Open both marks are clear,
    // so the answer is false with no box.
    if (m_pConnection->GetState() == adStateOpen)
        return true;
    if (m_refusalShown)
        return false;
    if (m_lockedOut)
        return OpenAgain();
    if (!m_openFailure.isEmpty()) {
        AfxMessageBox(NotOpenText(), MB_OK | MB_ICONERROR);
        MarkRefusalShown();
    }
    return false;
}

QString CDbConnection::NotOpenText() const
{
    const QString correct = m_path.contains(QLatin1String(".udl"))
        ? QStringLiteral("Correct the data-link file \"%1\" and start the program again.").arg(m_path)
        : QStringLiteral("Correct the connection to \"%1\" and start the program again.").arg(m_path);
    return QStringLiteral("No database is open, so this cannot be done. When the program started, the database "
                          "could not be opened:\n%1\n\n")
               .arg(m_openFailure)
        + correct;
}

void CDbConnection::CheckCoilTables() const
{
    const QString file = m_pConnection->GetDataSource();
    const QString source = QStringLiteral("Connection");
    // A zero-byte file is refused before its tables are looked up.
    if (QFileInfo(file).size() == 0)
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" is empty (0 bytes): it is not a coil "
                                                      "database.").arg(file), source);
    QStringList missing;
    for (const QString& table : CoilTables())
        if (!m_pConnection->HasTable(table))
            missing << table;
    if (missing.isEmpty())
        return;
    // If only COORDINATE is missing, the text reads "lacks the table COORDINATE"; with two missing
    // it reads "tables", with the names joined by commas.
    throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" is not a coil database: it lacks the "
                                                  "%2 %3.")
                                       .arg(file, missing.size() == 1 ? QStringLiteral("table") : QStringLiteral("tables"),
                                            missing.join(QStringLiteral(", "))), source);
}

bool CDbConnection::Execute(const QString& sql) { return Execute(sql, {}); }

bool CDbConnection::Execute(const QString& sql, const std::vector<Variant>& parameters)
{
    // On a connection that never opened, the box was shown when it failed.
    if (!EnsureOpen())
        return false;
    try {
        m_pConnection->Execute(sql, parameters);
        return true;
    } catch (const ComError& error) {
        ShowError(error);
        return false;
    }
}

void CDbConnection::ShowError(const ComError& error)
{
    if (!m_pConnection->InTransaction()) {
        ShowDatabaseErrorBox(error);
        return;
    }
    // Only the first failure of a transaction is kept; later ones are dropped.
    if (!m_heldError)
        m_heldError = error;
}

void CDbConnection::ShowHeldError()
{
    // While InTransaction still reports true, the held error keeps waiting for the next commit or
    // rollback.
    if (!m_heldError || m_pConnection->InTransaction())
        return;
    const ComError error = *m_heldError;
    m_heldError.reset();
    ShowDatabaseErrorBox(error);
}

HRESULT CDbConnection::BeginTrans()
{
    // Its answer is ignored here: it only retries or reports, and the HRESULT comes from the
    // engine's BeginTrans.
    EnsureOpen();
    return ComError::ResultOf([this] { m_pConnection->BeginTrans(); });
}

HRESULT CDbConnection::CommitTrans()
{
    const HRESULT hr = ComError::ResultOf([this] { m_pConnection->CommitTrans(); });
    ShowHeldError();
    return hr;
}

HRESULT CDbConnection::RollbackTrans()
{
    const HRESULT hr = ComError::ResultOf([this] { m_pConnection->RollbackTrans(); });
    ShowHeldError();
    return hr;
}
