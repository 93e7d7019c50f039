/*
 * Gives AdoConnection a form with no database behind it. Opening, executing, transactions, the
 * handle, preparing and error raising each throw ComError(E_NOTIMPL). Close does nothing and
 * InTransaction answers false, so closing and checking for a transaction never raise.
 */
#include "platform/AdoConnection.h"

#include "platform/ComError.h"

class StatementCache {};

AdoConnection::AdoConnection() = default;
AdoConnection::~AdoConnection() = default;
void AdoConnection::Open(const QString&) { throw ComError(E_NOTIMPL); }
void AdoConnection::Close() {}
long AdoConnection::Execute(const QString&) { throw ComError(E_NOTIMPL); }
long AdoConnection::BeginTrans() { throw ComError(E_NOTIMPL); }
void AdoConnection::CommitTrans() { throw ComError(E_NOTIMPL); }
void AdoConnection::RollbackTrans() { throw ComError(E_NOTIMPL); }
bool AdoConnection::InTransaction() const { return false; }
sqlite3* AdoConnection::Handle() const { throw ComError(E_NOTIMPL); }
sqlite3_stmt* AdoConnection::Prepare(const QString&) { throw ComError(E_NOTIMPL); }
void AdoConnection::RaiseEngineError(int, const QString&) const { throw ComError(E_NOTIMPL); }
