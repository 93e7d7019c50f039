/*
 * Converts between SQLite's stored values and Variant. ColumnKindOf classes a declared column type
 * by the substrings it contains. ReadColumn turns a stored value into a Variant guided by that
 * class, and BindVariant binds a Variant to a statement parameter. Reading prefers the declared
 * kind when the stored value fits it and otherwise follows how SQLite stored the value. Dates
 * travel as ISO text in both directions.
 */
#include "platform/SqliteValues.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

bool Contains(const QByteArray& text, const char* part) { return text.contains(part); }

Variant IntegerValue(sqlite3_int64 value)
{
    // Values within 32 bits become a 32-bit integer Variant. Larger ones become a double, which
    // holds integers exactly up to 2^53, so 5000000000 reads back exactly.
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(value));
    return Variant(static_cast<double>(value)); // beyond a long: keep the magnitude
}

QString TextOf(sqlite3_stmt* statement, int column)
{
    // The byte count is asked for after the text pointer, so it is the length of the UTF-8 form
    // just produced. Passing that length keeps any text past an embedded NUL.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

// Dates are stored as ISO texts ("2005-05-20" or "2005-05-20 10:30:00").
Variant DateValue(const QString& text)
{
    // Tries a full ISO date-time, then the space-separated form BindVariant writes, then a bare
    // date at midnight. Text that matches none comes back as the original untrimmed string.
    const QString trimmed = text.trimmed();
    QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid()) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        if (day.isValid())
            parsed = QDateTime(day, QTime(0, 0));
    }
    return parsed.isValid() ? Variant::FromDateTime(parsed) : Variant(text);
}

} // namespace

ColumnKind ColumnKindOf(const char* declaredType)
{
    if (!declaredType || !*declaredType)
        return ColumnKind::Untyped;
    const QByteArray type = QByteArray(declaredType).toUpper();
    // The upper-cased type is tested group by group and the first match wins. For example "bigint"
    // is Integer, "DATETIME" Date, "VARCHAR(50)" Text and "DOUBLE PRECISION" Real. BIT counts only
    // as the whole type.
    if (Contains(type, "INT") || Contains(type, "COUNTER") || Contains(type, "LONG"))
        return ColumnKind::Integer;
    if (Contains(type, "DATE") || Contains(type, "TIME"))
        return ColumnKind::Date;
    if (Contains(type, "BOOL") || type == "BIT" || Contains(type, "YESNO"))
        return ColumnKind::Boolean;
    if (Contains(type, "CHAR") || Contains(type, "CLOB") || Contains(type, "TEXT") || Contains(type, "MEMO"))
        return ColumnKind::Text;
    if (Contains(type, "REAL") || Contains(type, "FLOA") || Contains(type, "DOUB") || Contains(type, "NUMERIC")
        || Contains(type, "DECIMAL") || Contains(type, "CURRENCY"))
        return ColumnKind::Real;
    return ColumnKind::Untyped;
}

Variant ReadColumn(sqlite3_stmt* statement, int column, ColumnKind kind)
{
    const int stored = sqlite3_column_type(statement, column);
    // SQL NULL gives a null Variant whatever the declared kind.
    if (stored == SQLITE_NULL)
        return Variant::Null();

    switch (kind) {
    case ColumnKind::Integer:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return IntegerValue(static_cast<sqlite3_int64>(std::llround(sqlite3_column_double(statement, column))));
        break;
    case ColumnKind::Real:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return Variant(sqlite3_column_double(statement, column));
        break;
    case ColumnKind::Boolean:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return Variant::Bool(sqlite3_column_double(statement, column) != 0);
        break;
    case ColumnKind::Date:
        if (stored == SQLITE_TEXT)
            return DateValue(TextOf(statement, column));
        if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
            return Variant::Date(sqlite3_column_double(statement, column));
        break;
    case ColumnKind::Text:
    case ColumnKind::Untyped:
        break;
    }

    // A value whose storage does not fit the declared type, or no declared type.
    switch (stored) {
    case SQLITE_INTEGER:
        if (kind == ColumnKind::Text)
            return Variant(TextOf(statement, column));
        return IntegerValue(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        if (kind == ColumnKind::Text)
            return Variant(TextOf(statement, column));
        return Variant(sqlite3_column_double(statement, column));
    default:
        return Variant(TextOf(statement, column));
    }
}

HRESULT BindVariant(sqlite3_stmt* statement, int parameter, const Variant& value)
{
    int result = SQLITE_OK;
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL: result = sqlite3_bind_null(statement, parameter); break;
    case VT_I2: result = sqlite3_bind_int(statement, parameter, value.iVal); break;
    case VT_I4:
    case VT_INT: result = sqlite3_bind_int(statement, parameter, value.lVal); break;
    case VT_UI4:
    // Unsigned 32-bit values use the 64-bit bind, so values above 2^31 stay positive.
    case VT_UINT: result = sqlite3_bind_int64(statement, parameter, value.ulVal); break;
    case VT_UI2: result = sqlite3_bind_int(statement, parameter, value.uiVal); break;
    case VT_I1: result = sqlite3_bind_int(statement, parameter, value.cVal); break;
    case VT_UI1: result = sqlite3_bind_int(statement, parameter, value.bVal); break;
    case VT_I8: result = sqlite3_bind_int64(statement, parameter, value.llVal); break;
    // True binds as -1, the Variant convention, and ReadColumn reads any non-zero value back as
    // true.
    case VT_BOOL: result = sqlite3_bind_int(statement, parameter, value.boolVal ? -1 : 0); break;
    case VT_R4: result = sqlite3_bind_double(statement, parameter, value.fltVal); break;
    case VT_R8: result = sqlite3_bind_double(statement, parameter, value.dblVal); break;
    // Currency is an integer count of ten-thousandths, so a cyVal of 12345 binds as 1.2345.
    case VT_CY: result = sqlite3_bind_double(statement, parameter, static_cast<double>(value.cyVal) / 10000.0); break;
    case VT_DATE: {
        const QDateTime when = value.ToDateTime();
        if (!when.isValid())
            return DISP_E_TYPEMISMATCH;
        // A date at midnight binds as yyyy-MM-dd and any other as yyyy-MM-dd HH:mm:ss, the two
        // forms DateValue reads back. A date that does not convert refuses the bind.
        const QString text = when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate)
                                                         : when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed
        // at the end of this case.
        result = sqlite3_bind_text(statement, parameter, utf8.constData(), static_cast<int>(utf8.size()),
                                   SQLITE_TRANSIENT);
        break;
    }
    case VT_BSTR: {
        const QByteArray utf8 = value.bstrVal.toUtf8();
        result = sqlite3_bind_text(statement, parameter, utf8.constData(), static_cast<int>(utf8.size()),
                                   SQLITE_TRANSIENT);
        break;
    }
    // Types not listed return DISP_E_TYPEMISMATCH without binding, while a bind call that fails
    // gives E_FAIL.
    default: return DISP_E_TYPEMISMATCH;
    }
    return result == SQLITE_OK ? S_OK : E_FAIL;
}
