#include "data/LeadingNumber.h"

#include <QRegularExpression>

int LeadingNumber::Integer(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?\\d+"));
    return integer.match(text).captured(0).trimmed().toInt();
}

double LeadingNumber::Decimal(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    return number.match(text).captured(0).trimmed().toDouble();
}
