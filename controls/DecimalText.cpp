/*
 * Counts the digits after the first point, and refuses a second point or any added decimal beyond
 * the limit.
 */
#include "controls/DecimalText.h"

int DecimalText::Decimals(const QString& text)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < text.size(); ++i)
        decimals += text.at(i).isDigit() ? 1 : 0;
    return decimals;
}

bool DecimalText::Allowed(const QString& before, const QString& after, int maxDecimals)
{
    if (after.count(QLatin1Char('.')) > 1)
        return false; // a second separator
    const int decimals = Decimals(after);
    // With a limit of 2, "1.234" to "1.2345" is refused, since 4 > 2 and 4 > 3.
    return decimals <= maxDecimals || decimals <= Decimals(before);
}
