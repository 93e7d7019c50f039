/*
 * Turns database failures into text and message boxes. A result code gets the system's message
 * text, with fall-backs for codes that have none. A raised ComError gets one box, or a plain
 * warning when another program's lock ran out. The thread's current error object is taken and
 * shown as one box per record, or one box when it has no records.
 */
#include "data/DatabaseErrors.h"

#include "platform/database/ErrorInfo.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "platform/database/SystemMessages.h"

namespace {

// The file and line the error record display names: where a refused filter
// is handed to it.
const QString kLayerFile = QStringLiteral("data/CDbRecordset.cpp");
constexpr int kLayerLine = 240;

constexpr quint32 kFirstDispatchCode = 0x80040200u;
constexpr quint32 kLastDispatchCode = 0x8004FFFFu;

} // namespace

QString SystemErrorText(HRESULT hr)
{
    QString text = FormatSystemMessage(hr);
    // Only one trailing line break, \n or \r\n, is stripped, so the text ends on its last word.
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
    }
    if (!text.isEmpty())
        return text;
    const auto code = static_cast<quint32>(hr);
    // A code without system text that lies above 0x80040200 and up to 0x8004FFFF is shown by its
    // offset, so 0x80040205 reads as "IDispatch error #5"; any other code reads as "Unknown error
    // 0x…" in upper-case hex.
    if (code > kFirstDispatchCode && code <= kLastDispatchCode)
        return QString::asprintf("IDispatch error #%d", static_cast<int>(code - kFirstDispatchCode));
    return QString::asprintf("Unknown error 0x%0lX", static_cast<unsigned long>(code));
}

QString DatabaseErrorText(const ComError& error)
{
    return QStringLiteral(" Error: ") + QString::number(error.Error()) + QStringLiteral(" Msg: ")
        + SystemErrorText(error.Error()) + QStringLiteral(" Description: ")
        + (error.HasErrorInfo() ? error.Description() : QString());
}

QString UserFailureText(HRESULT hr, const QString& description)
{
    if (hr != DB_E_RESOURCELOCKED)
        return description;
    return QStringLiteral("Another program is using the database, so this could not be done now. "
                          "Try again in a moment.\n\n")
        + description;
}

QString TakeFailureText()
{
    const std::shared_ptr<ErrorInfo> info = ErrorInfo::TakeCurrent();
    if (!info)
        return {};
    // Only the first record's code decides whether the lock wording is added; with no records the
    // code is E_FAIL, so the description is returned unchanged.
    const HRESULT hr = info->Records().empty() ? E_FAIL : info->Records().front().hrError;
    return UserFailureText(hr, info->Description());
}

void ShowDatabaseErrorBox(const ComError& error)
{
    // A wait for another program's lock that ran out is no fault to decode:
    // the user is told in plain words.
    if (error.Error() == DB_E_RESOURCELOCKED) {
        AfxMessageBox(UserFailureText(error.Error(), error.Description()), MB_OK | MB_ICONWARNING);
        return;
    }
    // The source becomes the caption only when the error carries error info; otherwise a null
    // caption is passed.
    const QString source = error.Source();
    MessageBoxW(DatabaseErrorText(error), error.HasErrorInfo() ? &source : nullptr, MB_OK);
}

void ShowOleDbErrors(HRESULT hr)
{
    if (SUCCEEDED(hr))
        return;
    const std::shared_ptr<ErrorInfo> info = ErrorInfo::TakeCurrent();
    if (!info)
        return;
    // An object without records gets one box of its own; otherwise each record gets a box, all
    // tagged with the same file and line.
    if (!info->HasRecords()) {
        ShowErrorInfo(hr, *info, kLayerFile, kLayerLine);
        return;
    }
    for (unsigned long i = 0; i < info->Records().size(); ++i)
        ShowErrorRecord(hr, i, *info, kLayerFile, kLayerLine);
}

HRESULT ShowErrorInfo(HRESULT hr, const ErrorInfo& info, const QString& file, int line)
{
    const QString text = QString::asprintf("\nErrorInfo:  HResult: 0x%08x, Description: %s\nSource:%s\n File: %s, Line: %d\n",
                                           static_cast<unsigned>(hr), info.Description().toUtf8().constData(),
                                           info.Source().toUtf8().constData(), file.toUtf8().constData(), line);
    AfxMessageBox(text, MB_OK);
    return S_OK;
}

HRESULT ShowErrorRecord(HRESULT /*hr: the record's own code is shown*/, unsigned long index, const ErrorInfo& records,
                        const QString& file, int line)
{
    if (index >= records.Records().size())
        return E_INVALIDARG;
    const ErrorRecord& record = records.Records()[index];
    QString sqlState;
    // Its return is not checked: for a record without SQL error info `sqlState` stays empty, and
    // the shorter text without the SQLErrorInfo line is built.
    GetSqlErrorInfo(index, records, &sqlState);
    // The UTF-8 arrays are kept in named locals, so the pointers handed to asprintf stay valid
    // while it formats.
    const QByteArray description = record.description.toUtf8();
    const QByteArray source = record.source.toUtf8();
    const QByteArray fileText = file.toUtf8();
    const auto code = static_cast<unsigned>(record.hrError);
    const QString text = sqlState.isEmpty()
        ? QString::asprintf("\nErrorRecord:  HResult: 0x%08x\nDescription: %s\nSource: %s\nFile: %s, Line: %d\n", code,
                            description.constData(), source.constData(), fileText.constData(), line)
        : QString::asprintf("\nErrorRecord:  HResult: 0x%08x\nDescription: %s\nSQLErrorInfo: %s\nSource: %s\nFile: %s, "
                            "Line: %d\n",
                            code, description.constData(), sqlState.toUtf8().constData(), source.constData(),
                            fileText.constData(), line);
    MessageBoxW(text, nullptr, MB_OK);
    return S_OK;
}

HRESULT GetSqlErrorInfo(unsigned long index, const ErrorInfo& records, QString* sqlState, long* nativeError)
{
    if (index >= records.Records().size())
        return E_INVALIDARG;
    const ErrorRecord& record = records.Records()[index];
    if (!record.hasSqlErrorInfo)
        return S_FALSE;
    // Either out-parameter may be null and is then skipped; on S_FALSE or E_INVALIDARG neither is
    // written.
    if (sqlState)
        *sqlState = record.sqlState;
    if (nativeError)
        *nativeError = record.nativeError;
    return S_OK;
}
