#pragma once
// The combo box of the program's dialogs and forms. Bound to a recordset it
// lists the rows of a query: each item's text is the value column turned into
// text, each item's data the key column's 32-bit value, and beside it the key
// as read, whole. Unbound, the owner adds the items itself. Owners select and
// read items by key.

#include "controls/CFlatComboBox.h"
#include "platform/database/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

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

    // The selected item's data, -1 with no selection and for an item whose
    // key is not a whole number of 32 bits: cut, it would name another one.
    int GetSelectedKey() const;
    // Selects the first item with this key, or none.
    void SelectByKey(int key);
    // The selected item's key, whole; none with no selection and for an item
    // listed from a key that is not a whole number.
    std::optional<std::int64_t> GetSelectedWholeKey() const;
    // Selects the first item whose key is this whole one, or none.
    void SelectByWholeKey(std::int64_t key);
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
    // An item's key: as read for a listed row, the data of an item the
    // owner added.
    std::optional<std::int64_t> WholeKeyAt(int index) const;

    bool m_bBound = false;
    int m_nKeyColumn = 0;
    int m_nValueColumn = 0;
    std::unique_ptr<CDbRecordset> m_pRecordset;
};
