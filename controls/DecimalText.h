#pragma once
// The rule for a number typed with decimals: at most one point, and at most
// a given count of digits after it.

#include <QString>

class DecimalText {
public:
    static bool Allowed(const QString& text, int maxDecimals);
};
