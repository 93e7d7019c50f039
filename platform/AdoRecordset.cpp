/*
 * Gives AdoRecordset a form that always reads as empty: BOF and EOF are true, the record and field
 * counts are 0 and FindField answers -1. Every value read is a default Variant, and every move,
 * edit, find and requery does nothing. Open throws ComError(E_NOTIMPL), put_Filter returns
 * E_NOTIMPL without throwing, and PutFilter does nothing.
 */
#include "platform/AdoRecordset.h"

#include "platform/ComError.h"

class FilterCriteria {};

AdoRecordset::AdoRecordset() = default;
AdoRecordset::~AdoRecordset() = default;
// Stores the connection as given, a null one included; nothing else in this file reads it.
void AdoRecordset::PutRefActiveConnection(std::shared_ptr<AdoConnection> connection) { m_connection = connection; }
void AdoRecordset::Open(int, int, int) { throw ComError(E_NOTIMPL); }
void AdoRecordset::Close() {}
bool AdoRecordset::GetBOF() const { return true; }
bool AdoRecordset::GetEOF() const { return true; }
long AdoRecordset::GetRecordCount() const { return 0; }
void AdoRecordset::MoveFirst() {}
void AdoRecordset::MoveNext() {}
void AdoRecordset::MoveLast() {}
long AdoRecordset::GetFieldCount() const { return 0; }
QString AdoRecordset::GetFieldName(long) const { return {}; }
long AdoRecordset::FindField(const QString&) const { return -1; }
Variant AdoRecordset::GetCollect(const Variant&) const { return {}; }
Variant AdoRecordset::GetCollect(long) const { return {}; }
Variant AdoRecordset::GetCollect(const QString&) const { return {}; }
Variant AdoRecordset::GetValueAt(long, long) const { return {}; }
void AdoRecordset::PutFieldValue(const QString&, const Variant&) {}
HRESULT AdoRecordset::put_Filter(const Variant&) noexcept { return E_NOTIMPL; }
void AdoRecordset::PutFilter(const Variant&) {}
void AdoRecordset::Find(const QString&, long, int, long) {}
void AdoRecordset::AddNew() {}
void AdoRecordset::Update() {}
void AdoRecordset::CancelUpdate() {}
void AdoRecordset::Requery(long) {}
