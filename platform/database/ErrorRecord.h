#pragma once
// One record of an error object: what one failing step of the database
// engine reported, with the SQL state when the engine gave one.

#include "platform/database/HResult.h"

#include <QString>

struct ErrorRecord {
    HRESULT hrError = S_OK;
    QString description;
    QString source;
    bool hasSqlErrorInfo = false; // a SQL error object is attached
    QString sqlState;
    long nativeError = 0;
};
