#include "data/LeadingNumber.h"

#include <QRegularExpression>

int LeadingNumber::Integer(const QString& text) { return IntegerText(text).toInt(); }

QString LeadingNumber::IntegerText(const QString& text)
{
    static const QRegularExpression integer(QStringLiteral("^\\s*[+-]?\\d+"));
    return integer.match(text).captured(0).trimmed();
}

double LeadingNumber::Decimal(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    return number.match(text).captured(0).trimmed().toDouble();
}
