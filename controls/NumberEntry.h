#pragma once
// The rule of a number edit, with no widget: the characters it takes (the
// digits, the minus sign, and the point where decimals are allowed; a comma
// is put in as the point), how many decimals a key may add, and which text
// any change makes. A key (typed, or from an input method) keeps the decimal
// limit; a text pasted is taken whole when it makes a number the field
// holds, whatever its decimals.

#include <QChar>
#include <QString>
#include <optional>

class NumberEntry {
public:
    NumberEntry(bool decimals, int maxDecimals) : m_decimals(decimals), m_maxDecimals(maxDecimals) {}

    // Whether a typed character is one the edit takes.
    bool TakesCharacter(QChar typed) const;
    // Whether a key that makes `after` of `before` keeps the decimal limit.
    bool TakesKey(const QString& before, const QString& after) const;
    // The text a change of `before` into `after` makes, with a comma put in
    // as the point: a key's (`typed`) as a key is judged, any other as a
    // number the field holds; nothing when the change is refused.
    std::optional<QString> Judge(const QString& before, const QString& after, bool typed) const;

private:
    // Whether the text is a number the field holds: one the dialog's
    // exchange reads as its whole or decimal number.
    bool HoldsNumber(const QString& text) const;

    bool m_decimals;
    int m_maxDecimals;
};
