#pragma once
// The two ways a database failure reaches the user: the database error box
// for a raised ComError, and the display of the error records the engine
// left behind for a failure code.

#include "platform/database/ComError.h"
#include "platform/database/HResult.h"

#include <QString>

class ErrorInfo;

// " Error: <hr> Msg: <system text> Description: <description>", captioned
// with the error's source (the system's default caption when it has none).
void ShowDatabaseErrorBox(const ComError& error);
// The text of that box.
QString DatabaseErrorText(const ComError& error);
// The system's text for a result code, with the fall-backs for codes it lacks.
QString SystemErrorText(HRESULT hr);

// What a user reads for a failure: for a database that another program kept
// locked, what happened and what to do, then the engine's text; otherwise the
// engine's text alone. A locked database is shown in these words, captioned
// with the application's title, in place of the database error box.
QString UserFailureText(HRESULT hr, const QString& description);
// The words for the failure behind an operation that answered false without
// showing it (the thread's current error object, taken); empty when none.
QString TakeFailureText();

// One box per error record of the thread's current error object (nothing for
// a success code or when there is no error object).
void ShowOleDbErrors(HRESULT hr);
// One box for an error object without records.
HRESULT ShowErrorInfo(HRESULT hr, const ErrorInfo& info, const QString& file, int line);
// One box for record `index` of the error object's records.
HRESULT ShowErrorRecord(HRESULT hr, unsigned long index, const ErrorInfo& records, const QString& file, int line);
// The SQL state (and native error, when asked for) of record `index`;
// S_FALSE when the record has no SQL error object.
HRESULT GetSqlErrorInfo(unsigned long index, const ErrorInfo& records, QString* sqlState, long* nativeError = nullptr);
