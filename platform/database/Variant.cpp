/*
 * Implements the tagged value. Constructors and factories set the tag and one member of the shared
 * 8-byte store. FromDateTime and ToDateTime convert between QDateTime and the DATE day count.
 * ChangeType converts in place: it reads the value once as a number or a text, then builds the
 * asked type from that. A binary value keeps one byte per character in bstrVal, so Bytes and
 * BytesValue both use Latin-1 for its bytes to come back unchanged.
 */
#include "platform/database/Variant.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace {

// Day 0 of the date values.
const QDate kDateEpoch(1899, 12, 30);
constexpr double kMillisecondsPerDay = 86400000.0;

} // namespace

Variant::Variant(std::int32_t value, VARTYPE type) : vt(type) { lVal = value; }

// Only the low 32 bits of the long are kept.
Variant::Variant(long value) : vt(VT_I4) { lVal = static_cast<std::int32_t>(value); }

Variant::Variant(short value) : vt(VT_I2) { iVal = value; }

Variant::Variant(double value) : vt(VT_R8) { dblVal = value; }

Variant::Variant(float value) : vt(VT_R4) { fltVal = value; }

Variant::Variant(const QString& text) : vt(VT_BSTR), bstrVal(text) {}

Variant Variant::Null()
{
    Variant value;
    value.vt = VT_NULL;
    return value;
}

Variant Variant::Int64(std::int64_t value)
{
    Variant result;
    result.vt = VT_I8;
    result.llVal = value;
    return result;
}

Variant Variant::Bool(bool value)
{
    Variant result;
    result.vt = VT_BOOL;
    result.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return result;
}

Variant Variant::Date(DATE value)
{
    Variant result;
    result.vt = VT_DATE;
    result.date = value;
    return result;
}

Variant Variant::FromDateTime(const QDateTime& value)
{
    // For example, 1900-01-01 12:00 is day 2 plus 0.5, giving 2.5, while 1899-12-29 06:00 is day
    // -1 minus 0.25, giving -1.25.
    const double days = kDateEpoch.daysTo(value.date());
    const double fraction = value.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
    // Before day 0 the fraction counts away from zero, as the date values have it.
    return Date(days < 0 ? days - fraction : days + fraction);
}

Variant Variant::Bytes(const QByteArray& bytes)
{
    Variant result;
    result.vt = VT_ARRAY | VT_UI1;
    result.bstrVal = QString::fromLatin1(bytes);
    return result;
}

QByteArray Variant::BytesValue() const { return IsBytes() ? bstrVal.toLatin1() : QByteArray(); }

Variant Variant::Missing() { return Variant(DISP_E_PARAMNOTFOUND, VT_ERROR); }

void Variant::Clear() { *this = Variant(); }

QDateTime Variant::ToDateTime() const
{
    if (vt != VT_DATE || !std::isfinite(date))
        return {};
    // This reverses FromDateTime: trunc moves toward zero and fabs takes the size of the fraction,
    // so -1.25 gives day -1 at 06:00.
    const double days = std::trunc(date);
    const double fraction = std::fabs(date - days);
    const QDate day = kDateEpoch.addDays(static_cast<qint64>(days));
    const int msecs = static_cast<int>(std::llround(fraction * kMillisecondsPerDay));
    // Rounding to milliseconds can reach a whole day, for example with a fraction of 0.9999999999;
    // that reads as midnight of the next day.
    if (msecs >= 86400000)
        return QDateTime(day.addDays(1), QTime(0, 0));
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(msecs));
}

HRESULT Variant::ChangeType(VARTYPE type)
{
    if (type == vt)
        return S_OK;
    if (type == VT_EMPTY) {
        Clear();
        return S_OK;
    }
    if (type == VT_NULL) {
        *this = Null();
        return S_OK;
    }
    // The conversion runs on a text copy, so on failure the bytes stay as they were.
    if (IsBytes()) {
        // Read as the text its bytes spell, as a text column holding it is.
        Variant text(QString::fromUtf8(BytesValue()));
        const HRESULT converted = text.ChangeType(type);
        if (converted == S_OK)
            *this = text;
        return converted;
    }

    // Read the value once, as a number or as a text.
    double number = 0.0;
    bool isNumber = true;
    switch (vt) {
    case VT_EMPTY: number = 0; break;
    case VT_I2: number = iVal; break;
    case VT_I4: case VT_INT: number = lVal; break;
    case VT_UI4: case VT_UINT: number = ulVal; break;
    case VT_UI2: number = uiVal; break;
    case VT_I1: number = cVal; break;
    case VT_UI1: number = bVal; break;
    case VT_I8: number = static_cast<double>(llVal); break;
    case VT_R4: number = fltVal; break;
    // A date is read through dblVal, which shares its storage with `date`.
    case VT_R8: case VT_DATE: number = dblVal; break;
    case VT_CY: number = static_cast<double>(cyVal) / 10000.0; break;
    case VT_BOOL: number = boolVal ? -1 : 0; break;
    case VT_BSTR: {
        isNumber = false;
        bool ok = false;
        // A text is first tried as a number after trimming, so " 12 " converts to any numeric
        // type.
        number = bstrVal.trimmed().toDouble(&ok);
        if (!ok && type != VT_BSTR) {
            if (type == VT_BOOL && (bstrVal.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                                    || bstrVal.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)) {
                *this = Bool(bstrVal.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
                return S_OK;
            }
            // A text that is not a number must be ISO to become a date; a numeric text such as
            // "2.5" was already taken as a day count above.
            if (type == VT_DATE) {
                const QDateTime parsed = QDateTime::fromString(bstrVal.trimmed(), Qt::ISODate);
                if (!parsed.isValid())
                    return DISP_E_TYPEMISMATCH;
                *this = FromDateTime(parsed);
                return S_OK;
            }
            return DISP_E_TYPEMISMATCH;
        }
        break;
    }
    default: return DISP_E_TYPEMISMATCH; // NULL, error, dispatch and the rest have no other form
    }

    Variant result;
    switch (type) {
    case VT_I2:
        // The limit is half beyond the range because lround rounds halves away from zero: 32767.4
        // gives 32767, while 32767.6 is refused.
        if (std::fabs(number) > 32767.5) return DISP_E_TYPEMISMATCH;
        result = Variant(static_cast<short>(std::lround(number)));
        break;
    case VT_I4:
    case VT_INT:
        if (std::fabs(number) > 2147483647.5) return DISP_E_TYPEMISMATCH;
        result = Variant(static_cast<std::int32_t>(std::llround(number)));
        // This keeps VT_INT when it was asked for, since the constructor always sets VT_I4.
        result.vt = type;
        break;
    case VT_R4: result = Variant(static_cast<float>(number)); break;
    case VT_R8: result = Variant(number); break;
    case VT_DATE: result = Date(number); break;
    // Any non-zero number, such as -1 or 0.1, becomes true.
    case VT_BOOL: result = Bool(number != 0); break;
    case VT_BSTR:
        if (isNumber) {
            if (vt == VT_BOOL)
                result = Variant(boolVal ? QStringLiteral("True") : QStringLiteral("False"));
            else if (vt == VT_DATE)
                result = Variant(ToDateTime().toString(Qt::ISODate));
            else if (vt == VT_I8)
                result = Variant(QString::number(llVal)); // every digit, not 15
            else
                result = Variant(QString::number(number, 'g', 15));
        } else {
            result = *this;
        }
        break;
    default: return DISP_E_TYPEMISMATCH;
    }
    *this = result;
    return S_OK;
}

bool Variant::operator==(const Variant& other) const
{
    if (vt != other.vt)
        return false;
    if (vt == VT_BSTR || IsBytes())
        return bstrVal == other.bstrVal;
    if (vt == VT_R8 || vt == VT_DATE)
        return dblVal == other.dblVal;
    if (vt == VT_R4)
        return fltVal == other.fltVal;
    // Every other tag compares the whole 8-byte store. This works because each constructor and
    // factory writes its smaller member over a store that starts at zero.
    return llVal == other.llVal;
}
