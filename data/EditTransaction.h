#pragma once
// The statements of one user action run in one transaction on the
// document's connection: all of them are kept, or, when one fails, none is.
// A failure is shown in the database error box once the transaction has been
// rolled back (a step that shows its own box, such as CDbConnection::Execute,
// answers false instead; its box waits for the rollback too).

#include "platform/database/HResult.h"

#include <functional>

class CDbConnection;

class EditTransaction {
public:
    // Runs `write` in a transaction and commits when it answers true; rolls
    // back when it answers false or raises a ComError, which is shown. Inside
    // a transaction that is already open, `write` joins it and the outer
    // action decides. False when nothing was kept.
    static bool Run(CDbConnection& connection, const std::function<bool()>& write);

    // As Run, but only in a transaction of its own: a begin that fails (a
    // transaction already open, the database locked or closed) is shown,
    // runs nothing and rolls back nothing.
    static bool RunOwn(CDbConnection& connection, const std::function<bool()>& write);

    // Raises the ComError behind a step that answered a failure code.
    static void Check(HRESULT hr);
};
