#include "data/EditTransaction.h"

#include "data/CDbConnection.h"
#include "data/DatabaseErrors.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/ErrorInfo.h"

void EditTransaction::Check(HRESULT hr)
{
    if (FAILED(hr))
        throw ErrorInfo::TakeAsComError(hr);
}

bool EditTransaction::Run(CDbConnection& connection, const std::function<bool()>& write)
{
    // A closed connection was reported when it failed to open (or again now).
    if (!connection.EnsureOpen())
        return false;
    if (connection.m_pConnection->InTransaction())
        return write();
    return RunOwn(connection, write);
}

bool EditTransaction::RunOwn(CDbConnection& connection, const std::function<bool()>& write)
{
    // A connection that a lock keeps closed has just said so: the begin that
    // would fail on it says nothing more.
    if (!connection.EnsureOpen() && connection.RefusalShownThisAction())
        return false;
    // An error object left over from elsewhere must not be shown as ours.
    ErrorInfo::SetCurrent(nullptr);
    bool begun = false;
    try {
        Check(connection.BeginTrans());
        begun = true;
        if (!write()) {
            connection.RollbackTrans();
            return false;
        }
        Check(connection.CommitTrans());
        return true;
    } catch (const ComError& error) {
        if (!begun) {
            ShowDatabaseErrorBox(error);
            return false;
        }
        // Shown once the transaction is rolled back: while the box is up,
        // another program can use the database.
        connection.ShowError(error);
        connection.RollbackTrans();
        return false;
    }
}
