#pragma once
// The combo box of the program's dialogs and forms. Bound to a recordset it
// lists the rows of a query: each item's text is the value column turned into
// text, each item's data the integer key column. Unbound, the owner adds the
// items itself. Owners select and read items by key.

#include "controls/CFlatComboBox.h"
#include "platform/database/Variant.h"

#include <QString>
#include <memory>

class CDbConnection;
class CDbRecordset;

class CDAOCombo : public CFlatComboBox {
    Q_OBJECT
public:
    explicit CDAOCombo(QWidget* parent = nullptr);
    ~CDAOCombo() override;

    // Binds the combo box to a new recordset on the connection, once: later
    // calls are ignored.
    void Init(CDbConnection* connection, int keyColumn, int valueColumn);
    // Opens the source: kind 1 an SQL text, 2 a stored query, 3 a stored
    // query with the one parameter. False only when something raised.
    bool OpenSource(const QString& source, int kind, long parameter);
    // Refills the items from the recordset and selects item 0; a closed or
    // empty recordset changes nothing.
    void FillCombo();

    // The selected item's data, -1 with no selection.
    int GetSelectedKey() const;
    // Selects the first item with this data, or none.
    void SelectByKey(int key);
    // The selected item's text, empty with no selection.
    QString GetSelectedText() const;

    // The display text of a value.
    static QString VariantToString(const Variant& value);

    bool IsBound() const { return m_bBound; }
    CDbRecordset* Recordset() const { return m_pRecordset.get(); }

protected:
    // The value shown for the current row; the key is there for variants
    // that look values up.
    virtual Variant GetValueColumnValue(const Variant& key, Variant& value);
    virtual void OnBeforeFill(int valueColumn, int keyColumn, CDbRecordset& recordset);
    void OnSysColorChange() override;

private:
    bool m_bBound = false;
    int m_nKeyColumn = 0;
    int m_nValueColumn = 0;
    std::unique_ptr<CDbRecordset> m_pRecordset;
};
