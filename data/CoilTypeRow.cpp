/*
 * Maps each Column to its TIPI_BATTERIE name through kNames. It reads a coil's row into one
 * Variant per column, in that order, and writes the values back by name. It also compares stored
 * values with shown ones the way StoredValue reads them.
 */
#include "data/CoilTypeRow.h"

#include "data/CDbRecordset.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"

namespace {

// In the order of the columns, which is the order Save sets them in.
const char* const kNames[CoilTypeRow::ColumnCount] = {
    "NUMRANGHI",   "NUMTUBI",  "DISTUBI",     "DISRANGHI",   "LUNGHEZZA",     "PASALETTE",    "NUMQUAMBORI",
    "POSATTACCHI", "SFALSATA", "ORIZZONTALE", "DESCRIZIONE", "POSCOLLETTORE", "TIPOQUAMBORO", "SFALSATOALTO",
};

} // namespace

QString CoilTypeRow::Name(Column column) { return QString::fromLatin1(kNames[column]); }

Variant CoilTypeRow::WholeKey(std::int64_t key)
{
    const auto low = static_cast<std::int32_t>(key);
    // The cast keeps the low 32 bits. A key of 5 survives the cast and becomes Whole(5);
    // 4294967301 becomes 5 after the cast, differs from the key, and is kept as Int64.
    return low == key ? Whole(low) : Variant::Int64(key);
}

bool CoilTypeRow::ReadsAs(const Variant& stored, const Variant& value)
{
    // As the document takes the value from the search grid.
    switch (value.vt) {
    case VT_BSTR:
        return StoredValue::Text(stored) == value.bstrVal;
    case VT_R8:
        // The grid shows 15 digits; a value this dialog stored has them all.
        return StoredValue::Decimal(stored) == value.dblVal || (stored.vt == VT_R8 && stored.dblVal == value.dblVal);
    case VT_I8:
        return StoredValue::ExactInteger(stored) == value.llVal;
    // Any other type of value is compared as its 32-bit lVal.
    default:
        return StoredValue::Integer(stored) == value.lVal;
    }
}

bool CoilTypeRow::ReadsAs(const CoilTypeRow& shown, Column except) const
{
    // The default `except` of ColumnCount matches no column, so every column is compared.
    for (int column = 0; column < ColumnCount; ++column)
        if (column != except && !ReadsAs(m_values[column], shown.m_values[column]))
            return false;
    return true;
}

QString CoilTypeRow::DigitsBeyondRange(Column column, const CoilTypeRow& shown) const
{
    // The digits are given only while the rest of the row still reads as shown; otherwise the
    // answer is empty.
    return ReadsAs(shown, SecondRowUp) ? StoredValue::IntegerBeyondRange(m_values[column]) : QString();
}

std::optional<std::int64_t> CoilTypeRow::IntegerBeyondRange(Column column, const CoilTypeRow& shown) const
{
    if (DigitsBeyondRange(column, shown).isEmpty())
        return std::nullopt;
    return StoredValue::ExactInteger(m_values[column]);
}

CoilTypeRow::Found CoilTypeRow::Read(CDbConnection& connection, int coilId, CoilTypeRow& row)
{
    QStringList names;
    for (const char* name : kNames)
        names << QString::fromLatin1(name);
    const QString sql = QStringLiteral("SELECT %1 FROM TIPI_BATTERIE WHERE IDBATTERIA = %2")
                            .arg(names.join(QStringLiteral(", ")))
                            .arg(coilId);
    CDbRecordset stored(&connection);
    if (!stored.Open(adOpenStatic, sql, adLockReadOnly, adCmdText))
        return Found::Failed;
    // An open that succeeds with no row means the coil is not stored.
    if (stored.IsEOF())
        return Found::No;
    for (int column = 0; column < ColumnCount; ++column)
        stored.GetFieldValue(row.m_values[column], column);
    return Found::Yes;
}

void CoilTypeRow::SetFields(CDbRecordset& record) const
{
    for (int column = 0; column < ColumnCount; ++column)
        record.SetFieldValue(Name(static_cast<Column>(column)), m_values[column]);
}
