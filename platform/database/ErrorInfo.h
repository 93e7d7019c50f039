#pragma once
// Stand-in for the thread's current error object and its error records: the
// engine leaves one behind when an operation answers with a failure code
// instead of raising, and the error display fetches it (which clears it).

#include "platform/database/ComError.h"
#include "platform/database/ErrorRecord.h"

#include <QString>
#include <memory>
#include <vector>

class ErrorInfo {
public:
    ErrorInfo(const QString& description, const QString& source);

    QString Description() const { return m_description; }
    QString Source() const { return m_source; }

    // Whether the object offers error records at all, and the records.
    bool HasRecords() const { return m_hasRecords; }
    const std::vector<ErrorRecord>& Records() const { return m_records; }
    void AddRecord(const ErrorRecord& record);

    // The calling thread's current error object: Set replaces it, Take hands
    // it over and leaves none (null when there is none).
    static void SetCurrent(std::shared_ptr<ErrorInfo> info);
    static std::shared_ptr<ErrorInfo> TakeCurrent();
    // The error behind an operation that answered the failure code `hr`:
    // the current error object (taken) as the ComError it stands for, or the
    // bare code when the engine left none.
    static ComError TakeAsComError(HRESULT hr);

    // Leaves a current error object with one record for a failure and answers
    // the ComError to raise for it. A SQL state, when given, goes with the
    // record as its SQL error object.
    static ComError Leave(HRESULT hr, const QString& description, const QString& source,
                          const QString& sqlState = QString(), long nativeError = 0);

private:
    QString m_description;
    QString m_source;
    bool m_hasRecords = false;
    std::vector<ErrorRecord> m_records;
};
