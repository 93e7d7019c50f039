/*
 * Exercises a tagged value whose vt field names the active member among lVal, dblVal, boolVal,
 * bstrVal and date. Empty and Null values must read zero through each member. ChangeType either
 * converts and returns S_OK or returns DISP_E_TYPEMISMATCH and leaves the value as it was. Dates
 * are day counts with a fractional time of day, and binary values keep raw bytes apart from text.
 */
#include "platform/database/Variant.h"

#include <gtest/gtest.h>

TEST(Variant, AnEmptyOrNullValueReadsZeroThroughEveryMember)
{
    for (const Variant& value : {Variant(), Variant::Null()}) {
        EXPECT_EQ(value.lVal, 0);
        EXPECT_EQ(value.dblVal, 0.0);
        EXPECT_EQ(value.boolVal, VARIANT_FALSE);
    }
    // After holding 3.5, Clear must both reset vt and zero the double, so no stale value survives.
    Variant reused(3.5);
    reused.Clear();
    EXPECT_EQ(reused.vt, VT_EMPTY);
    EXPECT_EQ(reused.dblVal, 0.0);
}

namespace {

struct Conversion {
    Variant from;
    VARTYPE to;
    HRESULT result;
    Variant expected;
};

class VariantChangeType : public ::testing::TestWithParam<Conversion> {};

} // namespace

// On failure the value must still equal its source; the expected field, Variant(), is then not
// looked at.
TEST_P(VariantChangeType, ConvertsOrRefusesLeavingTheValue)
{
    const Conversion& c = GetParam();
    Variant value = c.from;
    EXPECT_EQ(value.ChangeType(c.to), c.result);
    EXPECT_TRUE(value == (c.result == S_OK ? c.expected : c.from)) << value.bstrVal.toStdString();
}

// Text is trimmed before parsing, and 2.6 rounds to 3 rather than truncating. 3.0e10 is beyond the
// 32-bit range and is refused. Null and Missing convert to nothing. Bytes are read as text for
// both BSTR and I4.
INSTANTIATE_TEST_SUITE_P(
    Variant, VariantChangeType,
    ::testing::Values(Conversion{Variant(42), VT_BSTR, S_OK, Variant(QStringLiteral("42"))},
                      Conversion{Variant(2.5), VT_BSTR, S_OK, Variant(QStringLiteral("2.5"))},
                      Conversion{Variant(QStringLiteral(" 17 ")), VT_I4, S_OK, Variant(17)},
                      Conversion{Variant(2.6), VT_I4, S_OK, Variant(3)},
                      Conversion{Variant(7), VT_R8, S_OK, Variant(7.0)},
                      Conversion{Variant(QStringLiteral("true")), VT_BOOL, S_OK, Variant::Bool(true)},
                      Conversion{Variant(QStringLiteral("abc")), VT_I4, DISP_E_TYPEMISMATCH, Variant()},
                      Conversion{Variant(3.0e10), VT_I4, DISP_E_TYPEMISMATCH, Variant()},
                      Conversion{Variant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH, Variant()},
                      Conversion{Variant::Bytes("7 x"), VT_BSTR, S_OK, Variant(QStringLiteral("7 x"))},
                      Conversion{Variant::Bytes("12"), VT_I4, S_OK, Variant(12)},
                      Conversion{Variant::Missing(), VT_I4, DISP_E_TYPEMISMATCH, Variant()}));

// Day 0 is 1899-12-30, and noon on 2005-05-20 is 38492 whole days later plus half a day, giving
// 38492.5. The round trip back must give the same date and time.
TEST(Variant, DatesCountDaysFromTheEndOf1899)
{
    const QDateTime noon(QDate(2005, 5, 20), QTime(12, 0));
    const Variant date = Variant::FromDateTime(noon);
    EXPECT_EQ(date.vt, VT_DATE);
    EXPECT_DOUBLE_EQ(date.date, 38492.5);
    EXPECT_EQ(date.ToDateTime(), noon);
    EXPECT_EQ(Variant::Date(0).ToDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

TEST(Variant, ABinaryValueKeepsItsBytesAndIsNoText)
{
    // The explicit length keeps the embedded zero byte, so all three bytes must survive.
    const QByteArray bytes("\xff\x00x", 3);
    EXPECT_EQ(Variant::Bytes(bytes).BytesValue(), bytes);
    EXPECT_TRUE(Variant::Bytes("x") == Variant::Bytes("x"));
    // A binary value never equals text, even with the same characters.
    EXPECT_FALSE(Variant::Bytes("x") == Variant(QStringLiteral("x")));
    EXPECT_FALSE(Variant::Bytes("x") == Variant::Bytes("y"));
}
