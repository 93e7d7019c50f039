#include "controls/DecimalText.h"

bool DecimalText::Allowed(const QString& text, int maxDecimals)
{
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    if (text.indexOf(QLatin1Char('.'), point + 1) >= 0)
        return false; // a second separator
    qsizetype decimals = 0;
    for (qsizetype i = point + 1; i < text.size(); ++i)
        decimals += text.at(i).isDigit() ? 1 : 0;
    return decimals <= maxDecimals;
}
