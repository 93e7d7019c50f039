/*
 * Holds an error's description, source and records, and keeps one current ErrorInfo per thread.
 * SetCurrent replaces it, and TakeCurrent hands it over and leaves null, so each report is taken
 * once.
 */
#include "platform/ErrorInfo.h"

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
