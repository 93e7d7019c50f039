#include "data/CDbConnection.h"

#include "platform/AdoConnection.h"

CDbConnection::CDbConnection() : m_pConnection(std::make_shared<AdoConnection>()) {}
CDbConnection::~CDbConnection() = default;
bool CDbConnection::Open(QString, QString, QString, QString) { return false; }
bool CDbConnection::Execute(const QString&) { return false; }
HRESULT CDbConnection::BeginTrans() { return E_NOTIMPL; }
HRESULT CDbConnection::CommitTrans() { return E_NOTIMPL; }
HRESULT CDbConnection::RollbackTrans() { return E_NOTIMPL; }
QString CDbConnection::BuildConnectionText(const QString&, const QString&, QString, const QString&) { return {}; }
