#pragma once
// The columns of a coil type (a TIPI_BATTERIE row) that the coil data dialog
// writes, held as the database gives them: a NULL stays NULL and a number
// keeps all its digits, so that a value the user left alone can be written
// back as it was. "Reads as" compares a stored value with a number or a
// text the way the program reads stored values.

#include "platform/database/Variant.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

class CDbConnection;
class CDbRecordset;

class CoilTypeRow {
public:
    enum Column {
        Rows,
        Tubes,
        TubeDistance,
        RowDistance,
        Length,
        FinPitch,
        Circuits,
        ConnectionPosition,
        Staggered,
        Orientation,
        Description,
        HeaderPosition,
        CircuitType,
        SecondRowUp,
        ColumnCount
    };
    static QString Name(Column column);
    // A whole-number column's value as the program writes one (32 bits).
    static Variant Whole(int value) { return Variant(static_cast<std::int32_t>(value)); }
    // A key chosen from a list as written: in 32 bits where it fits them,
    // else with all 64, so that it reads back as chosen.
    static Variant WholeKey(std::int64_t key);

    Variant& operator[](Column column) { return m_values[column]; }
    const Variant& operator[](Column column) const { return m_values[column]; }
    // The same values, NULLs and types included.
    bool operator==(const CoilTypeRow& other) const { return m_values == other.m_values; }
    bool operator!=(const CoilTypeRow& other) const { return !(*this == other); }

    // Whether `stored` reads as `value` (a whole number, a decimal or a
    // text) as the program reads stored values (StoredValue): its text, or
    // for a number the number that text starts with (so a NULL reads 0 or an
    // empty text, and a text or a number beyond 32 bits reads as the program
    // loads it); a decimal also with all its digits. A 64-bit `value`,
    // which that reading takes for 0, only as the same integer.
    static bool ReadsAs(const Variant& stored, const Variant& value);
    // Whether every column reads as `shown` holds it, `except` left out.
    bool ReadsAs(const CoilTypeRow& shown, Column except = ColumnCount) const;
    // The digits of a whole number stored in `column` beyond 32 bits, which
    // the program reads as 0, while the row still reads as `shown` holds it
    // (the second row up left out, as Save compares it); empty otherwise.
    // The coil data dialog shows them in place of that 0.
    QString DigitsBeyondRange(Column column, const CoilTypeRow& shown) const;
    // Likewise the integer stored in `column` beyond 32 bits, whole, where
    // it is stored as one; the coil data dialog selects the list item with
    // that key.
    std::optional<std::int64_t> IntegerBeyondRange(Column column, const CoilTypeRow& shown) const;

    enum class Found { Yes, No, Failed };
    // Reads the coil's row into `row`; Failed when it could not be read
    // (the failure has been shown).
    static Found Read(CDbConnection& connection, int coilId, CoilTypeRow& row);
    // Sets every column on the current record of `record`.
    void SetFields(CDbRecordset& record) const;

private:
    std::array<Variant, ColumnCount> m_values;
};
