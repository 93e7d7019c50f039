#include "controls/NumberEntry.h"

#include "controls/DecimalText.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/CharMessage.h"

#include <algorithm>

bool NumberEntry::TakesCharacter(QChar typed) const
{
    const char16_t code = typed.unicode();
    return (code >= '0' && code <= '9') || code == CharMessage::kMinus || (m_decimals && code == CharMessage::kPoint);
}

bool NumberEntry::TakesKey(const QString& before, const QString& after) const
{
    // Judged on the text the key would make, so that a point typed over a
    // selection holding the old one, or a digit typed before the point, is
    // taken.
    return !m_decimals || DecimalText::Allowed(before, after, m_maxDecimals);
}

bool NumberEntry::HoldsNumber(const QString& text) const
{
    if (m_decimals) {
        double value = 0;
        return CDataExchange::ParseDouble(text, value);
    }
    int value = 0;
    return CDataExchange::ParseInteger(text, value);
}

std::optional<QString> NumberEntry::Judge(const QString& before, const QString& after, bool typed) const
{
    // What the change put in lies between what it kept of the text at
    // either end.
    const qsizetype kept = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < kept && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < kept - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QString put = after.mid(head, after.size() - head - tail);
    if (put.isEmpty())
        return after; // only deleted, as backspace, Delete and Cut do
    put.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!std::all_of(put.cbegin(), put.cend(), [this](QChar c) { return TakesCharacter(c); }))
        return std::nullopt;
    QString made = after;
    made.replace(head, put.size(), put);
    // The decimal limit is a rule for keys; a value pasted whole, such as
    // one cut from this field, is taken as the number it is.
    if (!(typed ? TakesKey(before, made) : HoldsNumber(made)))
        return std::nullopt;
    return made;
}
