/*
 * Moves values between SQLite and Variants in both directions. ColumnKindOf reduces a declared
 * column type to a ColumnKind, and ReadColumn combines that kind with the cell's stored type to
 * choose the Variant tag. ReadColumnInto writes the commonest cells in place and hands every other
 * cell to ReadColumn. BindVariant goes the other way, mapping each Variant tag to one SQLite bind
 * call. Dates travel as ISO texts in both directions, so a day bound by BindVariant is read back
 * by DateValue.
 */
#include "platform/database/SqliteValues.h"

#include <QDate>
#include <QTime>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace {

bool Contains(const QByteArray& text, const char* part) { return text.contains(part); }

// An integer as stored: a long when it fits one, else all 64 bits, so that
// no digit of a larger number is lost.
Variant IntegerValue(sqlite3_int64 value)
{
    // For example, 3000000000 is above 2147483647, so it reads as VT_I8 rather than losing its
    // upper bits in a 32-bit member.
    if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())
        return Variant(static_cast<std::int32_t>(value));
    return Variant::Int64(value);
}

// A real stored in an integer column: a whole one reads as that integer, any
// other as the real it is, so that 2.5 never reads as another number.
Variant RealInIntegerColumn(double value)
{
    // The bounds keep the cast below defined. 2^63 itself does not fit a 64-bit integer, so the
    // upper bound is exclusive. For example, 4.0 reads as VT_I4 4, while 2.5 and 1e20 stay VT_R8.
    constexpr double kInt64Bound = 9223372036854775808.0; // 2^63
    if (std::isfinite(value) && value == std::trunc(value) && value >= -kInt64Bound && value < kInt64Bound)
        return IntegerValue(static_cast<sqlite3_int64>(value));
    return Variant(value);
}

QString TextOf(sqlite3_value* value)
{
    // The text is fetched before the byte count, so the count is that of the UTF-8 form just
    // produced; passing the length means no scan for a terminator.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(text, sqlite3_value_bytes(value));
}

// Dates are stored as ISO texts ("2005-05-20" or "2005-05-20 10:30:00").
Variant DateValue(const QString& text)
{
    const QString trimmed = text.trimmed();
    // A plain day (what the schema's default stores) is read without a time
    // zone: looking up the local zone on every row of a search costs more than
    // the rest of reading the row.
    const QDate plainDay = QDate::fromString(trimmed, Qt::ISODate);
    // "2005-05-20" takes this path and becomes midnight. FromDateTime reads only the date and the
    // time of day, so the UTC zone does not change the stored day count.
    if (plainDay.isValid())
        return Variant::FromDateTime(QDateTime(plainDay, QTime(0, 0), Qt::UTC));
    // A text with a time is tried first as ISO with a "T", then in the space-separated form
    // "2005-05-20 10:30:00".
    QDateTime parsed = QDateTime::fromString(trimmed, Qt::ISODate);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(trimmed, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid()) {
        const QDate day = QDate::fromString(trimmed, Qt::ISODate);
        if (day.isValid())
            parsed = QDateTime(day, QTime(0, 0));
    }
    // A text that none of the forms parse comes back as the original, untrimmed text rather than
    // as an error.
    return parsed.isValid() ? Variant::FromDateTime(parsed) : Variant(text);
}

} // namespace

// The tests run in order and the first match wins. "DATETIME" contains "TIME", so it is a Date.
// "BIGINT" and "COUNTER" are Integer. A type matching none of the tests, such as "BLOB", is
// Untyped.
ColumnKind ColumnKindOf(const char* declaredType)
{
    if (!declaredType || !*declaredType)
        return ColumnKind::Untyped;
    const QByteArray type = QByteArray(declaredType).toUpper();
    if (Contains(type, "INT") || Contains(type, "COUNTER") || Contains(type, "LONG"))
        return ColumnKind::Integer;
    if (Contains(type, "DATE") || Contains(type, "TIME"))
        return ColumnKind::Date;
    // Only the exact type "BIT" counts as Boolean; "BITMAP" matches nothing and is Untyped.
    if (Contains(type, "BOOL") || type == "BIT" || Contains(type, "YESNO"))
        return ColumnKind::Boolean;
    if (Contains(type, "CHAR") || Contains(type, "CLOB") || Contains(type, "TEXT") || Contains(type, "MEMO"))
        return ColumnKind::Text;
    if (Contains(type, "REAL") || Contains(type, "FLOA") || Contains(type, "DOUB") || Contains(type, "NUMERIC")
        || Contains(type, "DECIMAL") || Contains(type, "CURRENCY"))
        return ColumnKind::Real;
    return ColumnKind::Untyped;
}

// Writes the tag and member directly for three cases: an in-range integer in an Integer column, a
// real in a Real column, or a NULL. Every other cell, including an integer beyond 32 bits, goes
// through ReadColumn and a copy. The direct writes leave bstrVal and the rest of the store as they
// were, which is why `out` must start empty.
void ReadColumnInto(Variant& out, sqlite3_stmt* statement, int column, ColumnKind kind)
{
    // The common cells, an integer or a real in a column declared so, in place.
    sqlite3_value* value = sqlite3_column_value(statement, column);
    const int stored = sqlite3_value_type(value);
    if (stored == SQLITE_INTEGER && kind == ColumnKind::Integer) {
        const sqlite3_int64 number = sqlite3_value_int64(value);
        // The same range as IntegerValue; a larger integer falls through to ReadColumn, which
        // gives VT_I8.
        if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
            out.vt = VT_I4;
            out.lVal = static_cast<std::int32_t>(number);
            return;
        }
    } else if (stored == SQLITE_FLOAT && kind == ColumnKind::Real) {
        out.vt = VT_R8;
        out.dblVal = sqlite3_value_double(value);
        return;
    } else if (stored == SQLITE_NULL) {
        out.vt = VT_NULL;
        return;
    }
    out = ReadColumn(statement, column, kind);
}

Variant ReadColumn(sqlite3_stmt* statement, int column, ColumnKind kind)
{
    // The protected value itself: cheaper to read than through the column calls.
    sqlite3_value* value = sqlite3_column_value(statement, column);
    const int stored = sqlite3_value_type(value);
    if (stored == SQLITE_NULL)
        return Variant::Null();

    // This switch handles a storage that fits the declared kind. Each break leaves the choice to
    // the switch below, which goes by storage alone.
    switch (kind) {
    case ColumnKind::Integer:
        if (stored == SQLITE_INTEGER)
            return IntegerValue(sqlite3_value_int64(value));
        if (stored == SQLITE_FLOAT)
            return RealInIntegerColumn(sqlite3_value_double(value));
        break;
    case ColumnKind::Real:
        // An integer stored in a Real column reads as a double: 3 becomes VT_R8 3.0.
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return Variant(sqlite3_value_double(value));
        break;
    case ColumnKind::Boolean:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return Variant::Bool(sqlite3_value_double(value) != 0);
        break;
    case ColumnKind::Date:
        if (stored == SQLITE_TEXT)
            return DateValue(TextOf(value));
        if (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER)
            return Variant::Date(sqlite3_value_double(value));
        break;
    case ColumnKind::Text:
    case ColumnKind::Untyped:
        break;
    }

    // A value whose storage does not fit the declared type, or no declared type.
    switch (stored) {
    case SQLITE_BLOB:
        // Its bytes as stored: a BLOB is no text, even one that spells it.
        return Variant::Bytes(QByteArray(static_cast<const char*>(sqlite3_value_blob(value)),
                                         sqlite3_value_bytes(value)));
    case SQLITE_INTEGER:
        // A number in a Text column reads as the text SQLite renders for it, so a reader of the
        // text member still finds a string.
        if (kind == ColumnKind::Text)
            return Variant(TextOf(value));
        return IntegerValue(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        if (kind == ColumnKind::Text)
            return Variant(TextOf(value));
        return Variant(sqlite3_value_double(value));
    default:
        // Only SQLITE_TEXT reaches this branch.
        return Variant(TextOf(value));
    }
}

// Each case binds the member that the tag names. An unsigned 32-bit value goes through the 64-bit
// call, so 4000000000 stays positive.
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
    case VT_UINT: result = sqlite3_bind_int64(statement, parameter, value.ulVal); break;
    case VT_UI2: result = sqlite3_bind_int(statement, parameter, value.uiVal); break;
    case VT_I1: result = sqlite3_bind_int(statement, parameter, value.cVal); break;
    case VT_UI1: result = sqlite3_bind_int(statement, parameter, value.bVal); break;
    case VT_I8: result = sqlite3_bind_int64(statement, parameter, value.llVal); break;
    // True binds as -1, the VARIANT_TRUE value; ReadColumn's Boolean case reads any non-zero
    // number back as true.
    case VT_BOOL: result = sqlite3_bind_int(statement, parameter, value.boolVal ? -1 : 0); break;
    case VT_R4: result = sqlite3_bind_double(statement, parameter, value.fltVal); break;
    case VT_R8: result = sqlite3_bind_double(statement, parameter, value.dblVal); break;
    // Currency is scaled by 10,000, so a stored 12345 binds as 1.2345.
    case VT_CY: result = sqlite3_bind_double(statement, parameter, static_cast<double>(value.cyVal) / 10000.0); break;
    case VT_DATE: {
        const QDateTime when = value.ToDateTime();
        if (!when.isValid())
            return DISP_E_TYPEMISMATCH;
        // A time of exactly midnight binds as a plain day, the form DateValue reads fastest. Any
        // other time binds to whole seconds, so 10:30:00.500 binds as "... 10:30:00".
        const QString text = when.time() == QTime(0, 0) ? when.date().toString(Qt::ISODate)
                                                         : when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which it needs because `utf8` is destroyed
        // at the end of this block.
        result = sqlite3_bind_text(statement, parameter, utf8.constData(), static_cast<int>(utf8.size()),
                                   SQLITE_TRANSIENT);
        break;
    }
    case VT_ARRAY | VT_UI1: {
        const QByteArray bytes = value.BytesValue();
        result = sqlite3_bind_blob(statement, parameter, bytes.constData(), static_cast<int>(bytes.size()),
                                   SQLITE_TRANSIENT);
        break;
    }
    case VT_BSTR: {
        const QByteArray utf8 = value.bstrVal.toUtf8();
        result = sqlite3_bind_text(statement, parameter, utf8.constData(), static_cast<int>(utf8.size()),
                                   SQLITE_TRANSIENT);
        break;
    }
    default: return DISP_E_TYPEMISMATCH;
    }
    // Any failed bind, such as a parameter index out of range, comes back as E_FAIL; the specific
    // SQLite code is not passed on.
    return result == SQLITE_OK ? S_OK : E_FAIL;
}
