#include "data/CDbConnection.h"

#include "data/DatabaseErrors.h"
#include "data/LockWaitCursor.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/ErrorInfo.h"
#include "platform/database/LockWait.h"

#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace {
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
                                    QStringLiteral("QUAMBORI MULTIPLI - TESTA"), QStringLiteral("QUAMBORI MULTIPLI"),
                                    QStringLiteral("TIPI_QUAMBORI")};
    return tables;
}

bool CDbConnection::Open(QString path, QString password, QString provider, QString extra)
{
    m_path = path;
    m_password = password;
    m_provider = provider;
    m_extra = extra;
    m_coilDatabase = false;
    return OpenAgain(false);
}

bool CDbConnection::OpenCoilDatabase(const QString& dataLinkFile)
{
    m_path = dataLinkFile;
    m_password.clear();
    m_provider.clear();
    m_extra.clear();
    m_coilDatabase = true;
    return OpenAgain(false);
}

bool CDbConnection::OpenAgain(bool reopening)
{
    try {
        m_pConnection->Open(BuildConnectionText(m_path, m_password, m_provider, m_extra));
        if (m_coilDatabase)
            CheckCoilTables();
        m_lockedOut = false;
        return true;
    } catch (const ComError& error) {
        m_pConnection->Close();
        m_lockedOut = error.Error() == DB_E_RESOURCELOCKED;
        ShowDatabaseErrorBox(error);
        // This box answers for the whole action: what else fails in it for the
        // closed connection says nothing more.
        if (m_lockedOut || reopening) {
            m_refusalShown = true;
            QTimer::singleShot(0, m_actionEnd.get(), [this] { m_refusalShown = false; });
        }
        return false;
    }
}

bool CDbConnection::EnsureOpen()
{
    if (m_pConnection->GetState() == adStateOpen)
        return true;
    if (!m_lockedOut || m_refusalShown)
        return false;
    return OpenAgain(true);
}

void CDbConnection::CheckCoilTables() const
{
    const QString file = m_pConnection->GetDataSource();
    const QString source = QStringLiteral("Connection");
    if (QFileInfo(file).size() == 0)
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" is empty (0 bytes): it is not a coil "
                                                      "database.").arg(file), source);
    QStringList missing;
    for (const QString& table : CoilTables())
        if (!m_pConnection->HasTable(table))
            missing << table;
    if (missing.isEmpty())
        return;
    throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The database file \"%1\" is not a coil database: it lacks the "
                                                  "%2 %3.")
                                       .arg(file, missing.size() == 1 ? QStringLiteral("table") : QStringLiteral("tables"),
                                            missing.join(QStringLiteral(", "))), source);
}

bool CDbConnection::Execute(const QString& sql)
{
    // On a connection that never opened, the box was shown when it failed.
    if (!EnsureOpen())
        return false;
    try {
        m_pConnection->Execute(sql);
        return true;
    } catch (const ComError& error) {
        ShowDatabaseErrorBox(error);
        return false;
    }
}

HRESULT CDbConnection::BeginTrans()
{
    EnsureOpen();
    return ComError::ResultOf([this] { m_pConnection->BeginTrans(); });
}

HRESULT CDbConnection::CommitTrans()
{
    return ComError::ResultOf([this] { m_pConnection->CommitTrans(); });
}

HRESULT CDbConnection::RollbackTrans()
{
    return ComError::ResultOf([this] { m_pConnection->RollbackTrans(); });
}
