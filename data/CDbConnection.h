#pragma once
// One connection to the coil database, shared by the document, the views and
// the dialogs: action SQL and transactions. A failure shows the database
// error box and answers false; the connection stays usable for later calls.
// A failure inside a write transaction is shown once the transaction has
// ended, so that no box keeps the database locked while it is up.
// A connection that another program's lock kept from opening is opened
// again by the next action that needs it; one that could not be opened for
// another reason says so, once in each action that needs it.

#include "platform/database/ComError.h"
#include "platform/database/HResult.h"
#include "platform/database/Variant.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class AdoConnection;
class QObject;

class CDbConnection {
public:
    CDbConnection();
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    // Opens from a data-link file path (a path holding ".udl") or a database
    // path with provider, password and extra connection text.
    bool Open(QString path, QString password, QString provider, QString extra);
    // As Open with a data-link file, and refuses (closed again, nothing
    // changed) a database that lacks the tables of a coil database.
    bool OpenCoilDatabase(const QString& dataLinkFile);
    // True when open. A connection that a lock kept from opening tries the
    // last open again first, at most once per user action; a refusal shows
    // its box. One whose open failed for another reason says, once per user
    // action, that no database is open and why.
    bool EnsureOpen();
    // Why the connection is closed has been shown during the action under
    // way: the action's other failures for the closed connection need no box
    // of their own.
    bool RefusalShownThisAction() const { return m_refusalShown; }

    // Shows the database error box for a failed step, at once outside a
    // transaction; inside one, when it has been committed or rolled back
    // (the first failure only).
    void ShowError(const ComError& error);

    // Runs one action SQL statement; a refused statement shows the database
    // error box and answers false.
    bool Execute(const QString& sql);
    // The same with `parameters` bound to the statement's parameters in
    // order, never written into its text.
    bool Execute(const QString& sql, const std::vector<Variant>& parameters);
    HRESULT BeginTrans();
    HRESULT CommitTrans();
    HRESULT RollbackTrans();

    // The connection text that Open uses for these arguments.
    static QString BuildConnectionText(const QString& path, const QString& password, QString provider,
                                       const QString& extra);
    // The tables a database must hold to be opened as the coil database;
    // the multi-circuit tables are read only by the multi-circuit mode.
    static const QStringList& CoilTables();

    // The engine's connection object, borrowed by the recordsets built on it.
    std::shared_ptr<AdoConnection> m_pConnection;

private:
    // Opens with the arguments of the last Open; shows the box on failure.
    bool OpenAgain();
    // Raises the ComError that refuses an open database lacking the coil tables.
    void CheckCoilTables() const;
    // The rest of the user action need not say again why the connection is closed.
    void MarkRefusalShown();
    // What an action that needs the database is told when the open failed.
    QString NotOpenText() const;
    // The failure held back while a transaction was open, now that it has ended.
    void ShowHeldError();

    QString m_path;
    QString m_password;
    QString m_provider;
    QString m_extra;
    bool m_coilDatabase = false;
    // The last open was refused because another program held the database.
    bool m_lockedOut = false;
    // Why the last open failed for a reason other than a lock; empty while
    // open and before the first open.
    QString m_openFailure;
    bool m_refusalShown = false;
    // Hears the end of the user action for m_refusalShown.
    std::unique_ptr<QObject> m_actionEnd;
    std::optional<ComError> m_heldError;
};
