#pragma once
// How the program reads a value stored in the database, in one place: the
// text it shows for it (the search grid's cells, from which the document
// takes the open coil's values) and a number as the one that text starts
// with. The document, the grid, Save's compare and the size checks of the
// writes all read stored numbers through it, so a value another program
// stored in an unexpected form (a text such as "6 rows", a number beyond
// 32 bits) reads the same everywhere.

#include "platform/database/Variant.h"

#include <QString>
#include <cstdint>
#include <optional>

class StoredValue {
public:
    // The text shown for a value: a number in plain decimal with a period
    // (15 significant digits for a double, 7 for a float; a whole number
    // with all its digits), a Yes/No as 1 or 0, a text as it is (a BLOB as
    // the text its bytes spell), a date in the user's short format, nothing
    // for a NULL.
    static QString Text(const Variant& value);
    // The whole number the text starts with; 0 when it starts with none or
    // the number does not fit 32 bits.
    static int Integer(const Variant& value);
    // The decimal number the text starts with; 0.0 when it starts with none.
    static double Decimal(const Variant& value);
    // The whole number the text starts with, as its characters stand, when
    // it does not fit 32 bits (Integer reads it as 0); empty otherwise.
    static QString IntegerBeyondRange(const Variant& value);
    // A whole number that reads as a number it does not hold, quoted as
    // stored for a message: the digits of one beyond 32 bits, a text (or a
    // BLOB) that starts with no number in quotation marks; empty for one
    // that reads as what it holds, and for a NULL, which reads 0 by rule.
    static QString QuotedAsStored(const Variant& value);
    // Whether a stored key is one the program can hold as a coil's or a
    // set's id: a whole number from 0 to 2147483647 (-1 stands for none).
    static bool IsHeldKey(const Variant& value);
    // The integer a value holds as the engine read it (16, 32 or 64 bits),
    // with all its digits; none for any other type (a text, a decimal, a
    // NULL), even one that reads as a number.
    static std::optional<std::int64_t> ExactInteger(const Variant& value);
};
