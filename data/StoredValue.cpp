#include "data/StoredValue.h"

#include "data/LeadingNumber.h"

#include <QLocale>
#include <cmath>

namespace {
// From here on 15 significant digits no longer show a whole number whole.
constexpr double kLongestPlainDecimal = 1e15;
} // namespace

QString StoredValue::Text(const Variant& value)
{
    switch (value.vt) {
    case VT_I2:
        return QString::number(value.iVal);
    case VT_I4:
        return QString::number(value.lVal);
    case VT_I8:
        return QString::number(value.llVal);
    case VT_R4:
        return QString::number(static_cast<double>(value.fltVal), 'g', 7);
    case VT_R8:
        // A whole number too long for 15 significant digits keeps every
        // digit, so that it never reads as its first ones ("4e+15").
        if (std::fabs(value.dblVal) >= kLongestPlainDecimal && std::isfinite(value.dblVal)
            && value.dblVal == std::trunc(value.dblVal))
            return QString::number(value.dblVal, 'f', 0);
        return QString::number(value.dblVal, 'g', 15);
    case VT_BOOL:
        return value.boolVal ? QStringLiteral("1") : QStringLiteral("0");
    case VT_BSTR:
        return value.bstrVal;
    case VT_ARRAY | VT_UI1:
        return QString::fromUtf8(value.BytesValue()); // the text its bytes spell
    case VT_DATE: {
        // In the user's short format, with the time only when there is one.
        const QDateTime when = value.ToDateTime();
        return when.time() == QTime(0, 0) ? QLocale().toString(when.date(), QLocale::ShortFormat)
                                           : QLocale().toString(when, QLocale::ShortFormat);
    }
    default:
        return {}; // NULL and empty show nothing
    }
}

int StoredValue::Integer(const Variant& value)
{
    // The usual stored integers read as their text would, without making it:
    // the largest coil has 100,000 rows.
    switch (value.vt) {
    case VT_I4:
        return value.lVal;
    case VT_I2:
        return value.iVal;
    default:
        return LeadingNumber::Integer(Text(value));
    }
}

double StoredValue::Decimal(const Variant& value) { return LeadingNumber::Decimal(Text(value)); }

QString StoredValue::QuotedAsStored(const Variant& value)
{
    if (const QString digits = IntegerBeyondRange(value); !digits.isEmpty())
        return digits;
    const bool text = value.vt == VT_BSTR || value.IsBytes();
    if (!text || !LeadingNumber::IntegerText(Text(value)).isEmpty())
        return {};
    return QLatin1Char('"') + Text(value) + QLatin1Char('"');
}

bool StoredValue::IsHeldKey(const Variant& value)
{
    return value.vt == VT_I4 && value.lVal >= 0;
}

QString StoredValue::IntegerBeyondRange(const Variant& value)
{
    if (value.vt == VT_I4 || value.vt == VT_I2)
        return {};
    const QString digits = LeadingNumber::IntegerText(Text(value));
    bool fits = false;
    digits.toInt(&fits);
    return digits.isEmpty() || fits ? QString() : digits;
}

std::optional<std::int64_t> StoredValue::ExactInteger(const Variant& value)
{
    switch (value.vt) {
    case VT_I2:
        return value.iVal;
    case VT_I4:
        return value.lVal;
    case VT_I8:
        return value.llVal;
    default:
        return std::nullopt;
    }
}
