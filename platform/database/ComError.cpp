/*
 * Fills the text what() returns: for a bare code such as E_FAIL, "COM error 0x80004005"; with
 * error information, "source: description".
 */
#include "platform/database/ComError.h"

ComError::ComError(HRESULT hr) : m_hr(hr), m_hasErrorInfo(false)
{
    m_what = QStringLiteral("COM error 0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0')).toStdString();
}

ComError::ComError(HRESULT hr, const QString& description, const QString& source)
    : m_hr(hr), m_hasErrorInfo(true), m_description(description), m_source(source)
{
    m_what = (source + QStringLiteral(": ") + description).toStdString();
}
