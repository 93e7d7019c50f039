#pragma once
// One recordset on a CDbConnection: opens an SQL text, a table or a stored
// query, walks the rows, finds rows by a criteria text and reads and writes
// field values as Variants. Built on a connection that is not open, it shows
// the database error box once and its later operations fail quietly.

#include "platform/database/HResult.h"
#include "platform/database/Variant.h"

#include <QString>
#include <memory>
#include <vector>

class AdoRecordset;
class CDbConnection;

class CDbRecordset {
public:
    explicit CDbRecordset(CDbConnection* connection);
    ~CDbRecordset();
    CDbRecordset(const CDbRecordset&) = delete;
    CDbRecordset& operator=(const CDbRecordset&) = delete;

    // cursorType 1 keyset, 2 dynamic, 3 static; lockType 1 read-only,
    // 3 optimistic; options 1 SQL text, 2 table, 4 stored query. A source the
    // database refuses shows the database error box and answers false.
    bool Open(int cursorType, QString source, int lockType, int options);
    // The same for an SQL text with `parameters` bound to its parameters in
    // order, never written into the text.
    bool Open(int cursorType, QString source, int lockType, int options, std::vector<Variant> parameters);
    // A stored query, with its parameter values passed bound (never spliced
    // into SQL). Failures raise ComError to the caller.
    bool OpenQuery(int cursorType, QString queryName, const std::vector<Variant>* parameters, int lockType);
    void Close();
    bool IsOpen() const;

    bool IsBOF() const;
    bool IsEOF() const;
    void MoveFirst();
    void MoveNext();
    long GetRecordCount() const;
    long GetFieldCount() const;
    QString GetFieldName(int index, QString& name) const;

    Variant& GetFieldValue(Variant& value, int index) const;
    // A NULL field reads as VT_NULL with every member zero.
    Variant& GetFieldValue(Variant& value, const QString& name) const;
    void SetFieldValue(const QString& name, const Variant& value);
    void SetFieldValue(const QString& name, const QString& value);

    HRESULT AddNew();
    void Edit();
    // False when the database refuses the write.
    bool Update();
    HRESULT Requery();
    // "AND"/"OR" anywhere in the text (case-sensitive) sets it as a lasting
    // filter; otherwise finds the first row matching one comparison. True
    // when a row is current afterwards.
    bool Find(QString criteria);
    void ClearFilter();
    // The engine's recordset; borrowed, not owned by the caller.
    AdoRecordset* GetInterface() const;

private:
    void DropRefusedEdit();

    std::shared_ptr<AdoRecordset> m_pRecordset;
    CDbConnection* m_pDbConnection;
    // A field value the engine refused since the last AddNew or Update.
    bool m_fieldRefused = false;
};
