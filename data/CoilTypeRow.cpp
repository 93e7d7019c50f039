#include "data/CoilTypeRow.h"

#include "data/CDbRecordset.h"
#include "platform/database/AdoConstants.h"

#include <cmath>

namespace {

// In the order of the columns, which is the order Save sets them in.
const char* const kNames[CoilTypeRow::ColumnCount] = {
    "NUMRANGHI",   "NUMTUBI",  "DISTUBI",     "DISRANGHI",   "LUNGHEZZA",     "PASALETTE",    "NUMQUAMBORI",
    "POSATTACCHI", "SFALSATA", "ORIZZONTALE", "DESCRIZIONE", "POSCOLLETTORE", "TIPOQUAMBORO", "SFALSATOALTO",
};

// The number a stored value reads as; a NULL, and what is not a number, read 0.
double NumberOf(const Variant& value)
{
    switch (value.vt) {
    case VT_I2:
        return value.iVal;
    case VT_I4:
        return value.lVal;
    case VT_I8:
        return static_cast<double>(value.llVal);
    case VT_R4:
        return value.fltVal;
    case VT_R8:
        return value.dblVal;
    case VT_BOOL:
        return value.boolVal ? 1.0 : 0.0;
    default:
        return 0.0;
    }
}

} // namespace

QString CoilTypeRow::Name(Column column) { return QString::fromLatin1(kNames[column]); }

bool CoilTypeRow::ReadsAs(const Variant& stored, const Variant& value)
{
    switch (value.vt) {
    case VT_BSTR:
        return stored.vt == VT_BSTR ? stored.bstrVal == value.bstrVal
                                    : (stored.IsNull() || stored.IsEmpty()) && value.bstrVal.isEmpty();
    case VT_R8: {
        const double number = NumberOf(stored);
        // The search grid shows 15 digits, and the document keeps what it shows.
        return number == value.dblVal || QString::number(number, 'g', 15).toDouble() == value.dblVal;
    }
    default:
        return std::trunc(NumberOf(stored)) == NumberOf(value);
    }
}

bool CoilTypeRow::ReadsAs(const CoilTypeRow& shown, Column except) const
{
    for (int column = 0; column < ColumnCount; ++column)
        if (column != except && !ReadsAs(m_values[column], shown.m_values[column]))
            return false;
    return true;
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
