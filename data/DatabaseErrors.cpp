#include "data/DatabaseErrors.h"

#include "platform/ErrorInfo.h"

void ShowDatabaseErrorBox(const ComError&) {}
QString DatabaseErrorText(const ComError&) { return {}; }
QString SystemErrorText(HRESULT) { return {}; }
void ShowOleDbErrors(HRESULT) {}
HRESULT ShowErrorInfo(HRESULT, const ErrorInfo&, const QString&, int) { return E_NOTIMPL; }
HRESULT ShowErrorRecord(HRESULT, unsigned long, const ErrorInfo&, const QString&, int) { return E_NOTIMPL; }
HRESULT GetSqlErrorInfo(unsigned long, const ErrorInfo&, QString*, long*) { return E_NOTIMPL; }
