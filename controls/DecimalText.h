#pragma once
// The rule for a number typed with decimals: at most one point, and no
// decimal added beyond a given count of digits after it. A text that already
// holds more decimals (a value stored by another program) keeps them and
// takes every change that adds none.

#include <QString>

class DecimalText {
public:
    // Whether an edit showing `before` takes the change that makes `after`.
    static bool Allowed(const QString& before, const QString& after, int maxDecimals);
    // The digits after the point; 0 without a point.
    static int Decimals(const QString& text);
};
