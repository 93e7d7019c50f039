#pragma once
// How the program takes a number from a value's text, as it loads a coil
// from the search grid: the number the text starts with, blanks before it
// allowed and the rest ignored, 0 when there is none.

#include <QString>

class LeadingNumber {
public:
    // The leading decimal integer; 0 also when it does not fit 32 bits.
    static int Integer(const QString& text);
    // The leading decimal integer as its characters stand (sign and leading
    // zeros kept, blanks before it left out); empty when there is none.
    static QString IntegerText(const QString& text);
    // The leading decimal number, with a period as the separator whatever
    // the user's locale.
    static double Decimal(const QString& text);
};
