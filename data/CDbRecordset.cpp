#include "data/CDbRecordset.h"

#include "platform/AdoRecordset.h"

CDbRecordset::CDbRecordset(CDbConnection* connection)
    : m_pRecordset(std::make_shared<AdoRecordset>()), m_pDbConnection(connection) {}
CDbRecordset::~CDbRecordset() = default;
bool CDbRecordset::Open(int, QString, int, int) { return false; }
bool CDbRecordset::OpenQuery(int, QString, const std::vector<Variant>*, int) { return false; }
void CDbRecordset::Close() {}
bool CDbRecordset::IsOpen() const { return false; }
bool CDbRecordset::IsBOF() const { return true; }
bool CDbRecordset::IsEOF() const { return true; }
void CDbRecordset::MoveFirst() {}
void CDbRecordset::MoveNext() {}
long CDbRecordset::GetRecordCount() const { return 0; }
long CDbRecordset::GetFieldCount() const { return 0; }
QString CDbRecordset::GetFieldName(int, QString& name) const { return name; }
Variant& CDbRecordset::GetFieldValue(Variant& value, int) const { return value; }
Variant& CDbRecordset::GetFieldValue(Variant& value, const QString&) const { return value; }
void CDbRecordset::SetFieldValue(const QString&, const Variant&) {}
void CDbRecordset::SetFieldValue(const QString&, const QString&) {}
HRESULT CDbRecordset::AddNew() { return E_NOTIMPL; }
void CDbRecordset::Edit() {}
bool CDbRecordset::Update() { return false; }
HRESULT CDbRecordset::Requery() { return E_NOTIMPL; }
bool CDbRecordset::Find(QString) { return false; }
void CDbRecordset::ClearFilter() {}
AdoRecordset* CDbRecordset::GetInterface() const { return m_pRecordset.get(); }
