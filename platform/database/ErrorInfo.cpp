/*
 * Keeps one current error object per thread in a shared pointer. Leave records a failure there and
 * answers the matching ComError. TakeAsComError or TakeCurrent hand the object over and clear it,
 * so each object is fetched once.
 */
#include "platform/database/ErrorInfo.h"

#include <utility>

namespace {
thread_local std::shared_ptr<ErrorInfo> t_current;
}

ErrorInfo::ErrorInfo(const QString& description, const QString& source)
    : m_description(description), m_source(source)
{
}

void ErrorInfo::AddRecord(const ErrorRecord& record)
{
    m_hasRecords = true;
    m_records.push_back(record);
}

void ErrorInfo::SetCurrent(std::shared_ptr<ErrorInfo> info) { t_current = std::move(info); }

std::shared_ptr<ErrorInfo> ErrorInfo::TakeCurrent() { return std::exchange(t_current, nullptr); }

ComError ErrorInfo::TakeAsComError(HRESULT hr)
{
    // A success code is not an error, so it becomes E_FAIL. A failing code in the first record
    // wins over hr: hr S_FALSE with a record of DB_E_NOTABLE gives DB_E_NOTABLE.
    HRESULT code = FAILED(hr) ? hr : E_FAIL;
    const std::shared_ptr<ErrorInfo> info = TakeCurrent();
    if (!info)
        return ComError(code);
    if (!info->Records().empty() && FAILED(info->Records().front().hrError))
        code = info->Records().front().hrError;
    return ComError(code, info->Description(), info->Source());
}

ComError ErrorInfo::Leave(HRESULT hr, const QString& description, const QString& source, const QString& sqlState,
                          long nativeError)
{
    auto info = std::make_shared<ErrorInfo>(description, source);
    ErrorRecord record;
    record.hrError = hr;
    record.description = description;
    record.source = source;
    record.hasSqlErrorInfo = !sqlState.isEmpty();
    record.sqlState = sqlState;
    record.nativeError = nativeError;
    info->AddRecord(record);
    SetCurrent(std::move(info));
    return ComError(hr, description, source);
}
