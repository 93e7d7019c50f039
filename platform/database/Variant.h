#pragma once
// Stand-in for the VARIANT (and its COleVariant wrapper): a small value with a
// type tag and the data members read by name. Readers take the member that
// matches the column's type without looking at the tag, so the numeric
// members share one zeroed 8-byte store: a NULL or empty value reads 0 / 0.0.

#include "platform/database/HResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

using VARTYPE = unsigned short;
using VARIANT_BOOL = short;
using DATE = double; // days since 1899-12-30, the fraction is the time of day

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_CY = 6,
    VT_DATE = 7,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_DECIMAL = 14,
    VT_I1 = 16,
    VT_UI1 = 17,
    VT_UI2 = 18,
    VT_UI4 = 19,
    VT_I8 = 20,
    VT_UI8 = 21,
    VT_INT = 22,
    VT_UINT = 23,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

class Variant {
public:
    Variant() = default;
    Variant(std::int32_t value, VARTYPE type = VT_I4); // VT_I4, or VT_ERROR for a status code
    Variant(long value);                                // VT_I4 (a Windows long is 32 bits)
    Variant(short value);                               // VT_I2
    Variant(double value);                              // VT_R8
    Variant(float value);                               // VT_R4
    Variant(const QString& text);                       // VT_BSTR

    static Variant Null();
    static Variant Int64(std::int64_t value); // VT_I8
    static Variant Bool(bool value);
    static Variant Date(DATE value);
    static Variant FromDateTime(const QDateTime& value);
    // A binary value (VT_ARRAY | VT_UI1), its bytes exactly as stored.
    static Variant Bytes(const QByteArray& bytes);
    // The "argument left out" value: VT_ERROR holding DISP_E_PARAMNOTFOUND.
    static Variant Missing();

    bool IsNull() const { return vt == VT_NULL; }
    bool IsEmpty() const { return vt == VT_EMPTY; }
    bool IsBytes() const { return vt == (VT_ARRAY | VT_UI1); }
    // The bytes of a binary value (empty for any other type).
    QByteArray BytesValue() const;
    // Back to VT_EMPTY with all members zero.
    void Clear();
    // Converts in place (numbers, texts, dates, booleans; a binary value
    // converts as the UTF-8 text its bytes spell); DISP_E_TYPEMISMATCH
    // when the value has no form of the asked type, which leaves it unchanged.
    HRESULT ChangeType(VARTYPE type);
    // A VT_DATE value as a date and time (invalid for another type).
    QDateTime ToDateTime() const;

    // Same tag and same value (texts and bytes compared exactly).
    bool operator==(const Variant& other) const;

    VARTYPE vt = VT_EMPTY;
    union {
        std::int64_t llVal = 0; // keeps all 8 data bytes zero
        std::int32_t lVal;
        std::int32_t intVal;
        std::uint32_t ulVal;
        std::int16_t iVal;
        std::uint16_t uiVal;
        std::int8_t cVal;
        std::uint8_t bVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        DATE date;
        HRESULT scode;
        std::int64_t cyVal; // currency, scaled by 10,000
    };
    // The text of a VT_BSTR value; a binary value keeps its bytes here, one
    // character per byte, so that a value takes no more room than before.
    QString bstrVal;
};

// The names the ported code uses for the same value.
using VARIANT = Variant;
using COleVariant = Variant;
