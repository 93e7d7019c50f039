#pragma once
// One connection to the coil database, shared by the document, the views and
// the dialogs: action SQL and transactions. A failure shows the database
// error box and answers false; the connection stays usable for later calls.

#include "platform/database/HResult.h"

#include <QString>
#include <memory>

class AdoConnection;

class CDbConnection {
public:
    CDbConnection();
    ~CDbConnection();
    CDbConnection(const CDbConnection&) = delete;
    CDbConnection& operator=(const CDbConnection&) = delete;

    // Opens from a data-link file path (a path holding ".udl") or a database
    // path with provider, password and extra connection text.
    bool Open(QString path, QString password, QString provider, QString extra);
    // Runs one action SQL statement; a refused statement shows the database
    // error box and answers false.
    bool Execute(const QString& sql);
    HRESULT BeginTrans();
    HRESULT CommitTrans();
    HRESULT RollbackTrans();

    // The connection text that Open uses for these arguments.
    static QString BuildConnectionText(const QString& path, const QString& password, QString provider,
                                       const QString& extra);

    // The engine's connection object, borrowed by the recordsets built on it.
    std::shared_ptr<AdoConnection> m_pConnection;
};
