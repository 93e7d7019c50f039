#include "data/CDbConnection.h"

#include "data/DatabaseErrors.h"
#include "platform/database/AdoConnection.h"

namespace {
const QString kJetProvider = QStringLiteral("Microsoft.JET.OLEDB.4.0");
}

CDbConnection::CDbConnection() : m_pConnection(std::make_shared<AdoConnection>()) {}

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

bool CDbConnection::Open(QString path, QString password, QString provider, QString extra)
{
    try {
        m_pConnection->Open(BuildConnectionText(path, password, provider, extra));
        return true;
    } catch (const ComError& error) {
        ShowDatabaseErrorBox(error);
        return false;
    }
}

bool CDbConnection::Execute(const QString& sql)
{
    // On a connection that never opened, the box was shown when it failed.
    if (m_pConnection->GetState() != adStateOpen)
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
