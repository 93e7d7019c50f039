#include "data/CDbRecordset.h"

#include "data/CDbConnection.h"
#include "data/DatabaseErrors.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/ErrorInfo.h"

#include <utility>

namespace {
const QString kSource = QStringLiteral("Recordset");
}

CDbRecordset::CDbRecordset(CDbConnection* connection)
    : m_pRecordset(std::make_shared<AdoRecordset>()), m_pDbConnection(connection)
{
    if (connection)
        m_pRecordset->PutRefActiveConnection(connection->m_pConnection);
    // A recordset on a connection that did not open says so once, here;
    // its later operations then fail without a word. A connection that a lock
    // kept closed tries again first, and when the lock refused it again in
    // this action, that box has said it all.
    if (!connection || (!connection->EnsureOpen() && !connection->RefusalShownThisAction()))
        ShowDatabaseErrorBox(ComError(ADO_E_OBJECTCLOSED, QStringLiteral("The connection to the database is not open."),
                                      QStringLiteral("Connection")));
}

CDbRecordset::~CDbRecordset()
{
    if (IsOpen())
        m_pRecordset->Close();
}

bool CDbRecordset::Open(int cursorType, QString source, int lockType, int options)
{
    return Open(cursorType, std::move(source), lockType, options, {});
}

bool CDbRecordset::Open(int cursorType, QString source, int lockType, int options, std::vector<Variant> parameters)
{
    Close();
    m_pRecordset->PutSource(source);
    m_pRecordset->PutParameters(std::move(parameters));
    if (m_pDbConnection)
        m_pDbConnection->EnsureOpen();
    const auto connection = m_pRecordset->GetActiveConnection();
    if (!connection || connection->GetState() != adStateOpen)
        return false;
    try {
        m_pRecordset->Open(cursorType, lockType, options);
    } catch (const ComError& error) {
        if (m_pDbConnection)
            m_pDbConnection->ShowError(error);
        else
            ShowDatabaseErrorBox(error);
        return false;
    }
    MoveFirst();
    return true;
}

bool CDbRecordset::OpenQuery(int cursorType, QString queryName, const std::vector<Variant>* parameters, int lockType)
{
    if (!parameters || parameters->empty())
        return Open(cursorType, queryName, lockType, adCmdStoredProc);
    // Stored queries here are views, which take no parameters; the values
    // are never written into SQL text in their place.
    for (Variant value : *parameters) {
        if (value.ChangeType(VT_BSTR) != S_OK)
            throw ErrorInfo::Leave(DISP_E_TYPEMISMATCH,
                                   QStringLiteral("A parameter of the stored query \"%1\" cannot be passed.").arg(queryName),
                                   kSource);
    }
    Close();
    throw ErrorInfo::Leave(ADO_E_ITEMNOTFOUND,
                           QStringLiteral("The database holds no stored query \"%1\" that takes parameters.").arg(queryName),
                           kSource);
}

void CDbRecordset::Close()
{
    m_pRecordset->put_Filter(Variant(static_cast<std::int32_t>(adFilterNone)));
    if (IsOpen())
        m_pRecordset->Close();
    m_fieldRefused = false;
}

bool CDbRecordset::IsOpen() const { return m_pRecordset && m_pRecordset->GetState() == adStateOpen; }

// A recordset that is not open reads as empty (BOF and EOF set), so that the
// callers' loops end.
bool CDbRecordset::IsBOF() const { return !IsOpen() || m_pRecordset->GetBOF(); }

bool CDbRecordset::IsEOF() const { return !IsOpen() || m_pRecordset->GetEOF(); }

// A move first writes a pending edit; when the write is refused the edit is
// dropped and the move is made all the same, so that walking loops end.
void CDbRecordset::MoveFirst()
{
    DropRefusedEdit();
    if (IsBOF())
        return;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            m_pRecordset->MoveFirst();
            return;
        } catch (const ComError&) {
        }
    }
}

void CDbRecordset::MoveNext()
{
    DropRefusedEdit();
    for (int attempt = 0; attempt < 2 && !IsEOF(); ++attempt) {
        try {
            m_pRecordset->MoveNext();
            return;
        } catch (const ComError&) {
        }
    }
}

// An edit that lost one of its values is not written by the move that ends
// it: the row would be stored without that value.
void CDbRecordset::DropRefusedEdit()
{
    if (std::exchange(m_fieldRefused, false))
        m_pRecordset->CancelUpdate();
}

long CDbRecordset::GetRecordCount() const { return IsOpen() ? m_pRecordset->GetRecordCount() : 0; }

long CDbRecordset::GetFieldCount() const { return m_pRecordset->GetFieldCount(); }

QString CDbRecordset::GetFieldName(int index, QString& name) const
{
    try {
        name = m_pRecordset->GetFieldName(index);
    } catch (const ComError&) {
        name.clear();
    }
    return name;
}

Variant& CDbRecordset::GetFieldValue(Variant& value, int index) const
{
    value.Clear();
    try {
        value = m_pRecordset->GetCollect(static_cast<long>(index));
    } catch (const ComError&) {
        // No current row or no such field: the value stays empty and reads 0.
    }
    return value;
}

Variant& CDbRecordset::GetFieldValue(Variant& value, const QString& name) const
{
    try {
        value = m_pRecordset->GetCollect(name);
    } catch (const ComError&) {
        value.Clear(); // no current row or no such field: reads 0
    }
    if (value.vt == VT_NULL)
        value.llVal = 0; // a NULL reads 0 / 0.0 through any member
    return value;
}

void CDbRecordset::SetFieldValue(const QString& name, const Variant& value)
{
    try {
        m_pRecordset->PutFieldValue(name, value);
    } catch (const ComError&) {
        // Remembered, so that Update does not write the row without this value.
        m_fieldRefused = true;
    }
}

void CDbRecordset::SetFieldValue(const QString& name, const QString& value) { SetFieldValue(name, Variant(value)); }

HRESULT CDbRecordset::AddNew()
{
    m_fieldRefused = false;
    return ComError::ResultOf([this] { m_pRecordset->AddNew(); });
}

void CDbRecordset::Edit() {}

bool CDbRecordset::Update()
{
    const bool fieldRefused = std::exchange(m_fieldRefused, false);
    try {
        if (fieldRefused) {
            m_pRecordset->CancelUpdate();
            return false;
        }
        m_pRecordset->Update();
        return true;
    } catch (const ComError&) {
        // The row stays as the database has it; nothing half-written lingers.
        m_pRecordset->CancelUpdate();
        return false;
    }
}

HRESULT CDbRecordset::Requery()
{
    m_fieldRefused = false;
    return ComError::ResultOf([this] { m_pRecordset->Requery(); });
}

bool CDbRecordset::Find(QString criteria)
{
    if (!IsOpen())
        return false; // nothing to search; a closed connection was reported when it failed
    m_pRecordset->put_Filter(Variant(static_cast<std::int32_t>(adFilterNone)));
    MoveFirst();
    if (!criteria.contains(QLatin1String("AND")) && !criteria.contains(QLatin1String("OR"))) {
        try {
            m_pRecordset->Find(criteria, 0, adSearchForward, adBookmarkCurrent);
        } catch (const ComError&) {
            return false; // a criteria the engine cannot read finds nothing
        }
    } else {
        const HRESULT hr = m_pRecordset->put_Filter(Variant(criteria));
        if (hr != S_OK) {
            ShowOleDbErrors(hr);
            return false; // a refused filter matched nothing
        }
    }
    return !IsEOF();
}

void CDbRecordset::ClearFilter() { m_pRecordset->put_Filter(Variant(QString())); }

AdoRecordset* CDbRecordset::GetInterface() const { return m_pRecordset.get(); }
