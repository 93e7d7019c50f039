#include "CoilDatabase.h"
#include "data/CDbRecordset.h"
#include "data/LeadingNumber.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"

namespace {

using StoredValueTest = CoilDatabase;

} // namespace

TEST_F(StoredValueTest, AStoredNumberReadsAsTheNumberItsTextStartsWith)
{
    // LUNGHEZZA (an integer column) as other programs may have stored it,
    // read back through the data-access layer (a text that is a number is
    // stored as that number).
    struct Case {
        const char* stored;
        QString text;
        int integer;
        double decimal;
        QString beyondRange;
    } cases[] = {
        {"1200", "1200", 1200, 1200.0, ""},
        {"-7", "-7", -7, -7.0, ""},
        {"NULL", "", 0, 0.0, ""},
        {"' 6 rows'", " 6 rows", 6, 6.0, ""},
        {"'rows: 6'", "rows: 6", 0, 0.0, ""},
        {"'2.9 m'", "2.9 m", 2, 2.9, ""},
        {"'1e3 mm'", "1e3 mm", 1, 1000.0, ""},
        {"2147483647", "2147483647", 2147483647, 2147483647.0, ""},
        {"2147483648", "2147483648", 0, 2147483648.0, "2147483648"},
        {"-2147483649", "-2147483649", 0, -2147483649.0, "-2147483649"},
        {"99999999999", "99999999999", 0, 99999999999.0, "99999999999"},
        {"'+0099999999999 mm'", "+0099999999999 mm", 0, 99999999999.0, "+0099999999999"},
        {"'+0000000000012 mm'", "+0000000000012 mm", 12, 12.0, ""},
        // Whole numbers of 16 digits and more keep every digit.
        {"4000000000000000", "4000000000000000", 0, 4e15, "4000000000000000"},
        {"9223372036854775807", "9223372036854775807", 0, 9223372036854775807.0, "9223372036854775807"},
        {"1e20", "100000000000000000000", 0, 1e20, "100000000000000000000"},
        // A fraction in an integer column reads as the fraction it is.
        {"2.5", "2.5", 2, 2.5, ""},
        // A BLOB reads as the text its bytes spell.
        {"X'3132206D6D'", "12 mm", 12, 12.0, ""},
    };
    const int coil = db.addCoil(4, 12, 6);
    for (const Case& c : cases) {
        db.exec(QString("UPDATE TIPI_BATTERIE SET LUNGHEZZA = %1 WHERE IDBATTERIA = %2").arg(c.stored).arg(coil));
        CDbRecordset row(&connection);
        const QString sql = QString("SELECT LUNGHEZZA FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil);
        ASSERT_TRUE(row.Open(adOpenStatic, sql, adLockReadOnly, adCmdText));
        Variant value;
        row.GetFieldValue(value, 0);
        EXPECT_EQ(StoredValue::Text(value), c.text) << c.stored;
        EXPECT_EQ(StoredValue::Integer(value), c.integer) << c.stored;
        // The quick reading of integers is the reading of their text.
        EXPECT_EQ(StoredValue::Integer(value), LeadingNumber::Integer(StoredValue::Text(value))) << c.stored;
        EXPECT_DOUBLE_EQ(StoredValue::Decimal(value), c.decimal) << c.stored;
        EXPECT_EQ(StoredValue::IntegerBeyondRange(value), c.beyondRange) << c.stored;
    }
}
