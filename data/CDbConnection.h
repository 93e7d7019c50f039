#pragma once
// One connection to the coil database, shared by the document, the views and
// the dialogs: action SQL and transactions. A failure shows the database
// error box and answers false; the connection stays usable for later calls.
// A connection that another program's lock kept from opening is opened
// again by the next action that needs it.

#include "platform/database/HResult.h"

#include <QString>
#include <QStringList>
#include <memory>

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
    // its box.
    bool EnsureOpen();
    // An open that a lock refused (or a try again of one that failed) was
    // shown during the action under way: the action's other failures for the
    // closed connection need no box of their own.
    bool RefusalShownThisAction() const { return m_refusalShown; }

    // Runs one action SQL statement; a refused statement shows the database
    // error box and answers false.
    bool Execute(const QString& sql);
    HRESULT BeginTrans();
    HRESULT CommitTrans();
    HRESULT RollbackTrans();

    // The connection text that Open uses for these arguments.
    static QString BuildConnectionText(const QString& path, const QString& password, QString provider,
                                       const QString& extra);
    // The tables every coil database holds.
    static const QStringList& CoilTables();

    // The engine's connection object, borrowed by the recordsets built on it.
    std::shared_ptr<AdoConnection> m_pConnection;

private:
    // Opens with the arguments of the last Open; shows the box on failure.
    bool OpenAgain(bool reopening);
    // Raises the ComError that refuses an open database lacking the coil tables.
    void CheckCoilTables() const;

    QString m_path;
    QString m_password;
    QString m_provider;
    QString m_extra;
    bool m_coilDatabase = false;
    // The last open was refused because another program held the database.
    bool m_lockedOut = false;
    bool m_refusalShown = false;
    // Ends the current user action for m_refusalShown: the next turn of the event loop.
    std::unique_ptr<QObject> m_actionEnd;
};
