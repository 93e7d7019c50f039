#pragma once
// The application's one document: the database connection of the whole
// program, the open coil type with its geometry, its circuits as drawn, and
// the selected multi-circuit set. Nothing is kept in a file: every change is
// written to the database at once by whoever makes it.

#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/CoilTypeRow.h"
#include "data/CoilWrites.h"
#include "data/infoQuamboriGas.h"
#include "platform/framework/Document.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class CVumoDoc : public CDocument {
    Q_OBJECT
public:
    CVumoDoc();
    ~CVumoDoc() override;

    // Opens the connection through the data-link file in the current folder
    // and publishes it as g_pConnection. A database that cannot be opened, or
    // that is not a coil database, is reported by the connection and start-up
    // goes on with it closed.
    bool OnNewDocument() override;

    // Makes coilId (-1 for none) the open coil and opens its COORDINATE rows;
    // leaves multi-circuit mode. The caller sets the geometry fields and
    // loads the circuits. Rows that cannot be read are reported and open
    // nothing: the coil open before stays open as it was (answers false).
    bool OpenCoil(int coilId);
    // Whether a failed read is shown to the user or only remembered (when
    // the action has already shown its one message).
    enum class ReadFailure { Shown, Quiet };
    // Reads the open coil's rows again and rebuilds its circuits from them.
    // When they cannot be read the document keeps what it held and refuses
    // writes until a read succeeds.
    bool ReloadCoilRows(ReadFailure failure);
    // Whether a change may be written: after a failed read the rows are read
    // again first (a failure is shown), so no change is decided on rows the
    // program could not read.
    bool ReadyToWrite();
    // Rebuilds m_circuits from runs of consecutive rows with equal NUMCIRC,
    // and m_circuitNumbers beside them.
    void LoadCircuits();
    // Whether the circuits shown are `stored`, run for run and number for number.
    bool ShowsCircuits(const CoilWrites::StoredCircuits& stored) const;
    // Loads the tubes and head of the selected set (m_setId) and chooses the
    // lowest gas circuit that has no tube yet. False when they could not be
    // read (shown).
    bool LoadMultiCircuitSet();
    // The selected set shown as an empty one: no tube, no gas circuit, the
    // first gas circuit next to draw.
    void ClearMultiCircuitSet();
    // True when no circuit (in multi-circuit mode: no tube of the set) uses
    // the tube at row x, tube y. Asks the circuits loaded from the coil's rows.
    bool IsTubeFree(int x, int y);
    // LoadMultiCircuitSet after a change was refused, and every view is told
    // (HINT_SET_READ_AGAIN) so that each shows the set as stored.
    bool ReloadMultiCircuitSet();
    enum class SetDeletion {
        Deleted,
        Gone,    // refused: the set is no longer stored
        Changed, // refused: its head or tubes are no longer those shown
        Failed,  // the database failed (shown)
    };
    // Deletes the selected set, its tubes and head together or not at all,
    // and only while the database holds it as it is shown. Nothing is shown
    // for a refusal.
    SetDeletion DeleteMultiCircuitSet();
    // The open coil's TIPI_BATTERIE columns as the document holds them.
    CoilTypeRow CoilRow() const;
    void ClearCircuits();

    // The stagger side follows the connection position and the second row up.
    static bool StaggerSideFor(int connectionPosition, int secondRowUp);
    void UpdateStaggerSide() { m_staggerSide = StaggerSideFor(m_connectionPosition, m_secondRowUp); }

    // Runs the database folder dialog through the runner the application
    // installed; does nothing without one. Leaves the open connection as it is.
    void OnDatabaseSettings();
    // The runner of the database folder dialog (set at start-up: the dialogs
    // are built on top of the document, so the document cannot call them).
    static void (*s_runDatabaseSettingsDialog)();

    CDbConnection m_connection;
    int m_newCoilMode = 0;
    double m_printTopFrameDistance = 0.0;
    double m_printBottomFrameDistance = 0.0;
    int m_printOutletPosition = 0;
    int m_printInletPosition = 0;
    int m_headerPosition = 0;
    int m_circuitType = 0;
    int m_setId = -1;
    int m_gasCircuitCount = 0;
    int m_gasCircuitTubes1 = 0;
    int m_gasCircuitTubes2 = 0;
    int m_gasCircuitTubes3 = 0;
    int m_currentGasCircuit = 1;
    std::int16_t m_gasCircuitTubesPlaced = 0;
    int m_secondRowUp = 0;
    bool m_multiCircuitMode = false;
    QString m_description;
    // Each circuit's tube positions (x = row, y = tube) in order along it.
    std::vector<std::vector<QPoint>> m_circuits;
    // The NUMCIRC each circuit of m_circuits is stored under, exactly as
    // stored: 1, 2, ... as the program numbers them, but rows another program
    // left may skip a number, part one circuit into several runs, or store a
    // value that is no number of the program's.
    CoilWrites::Numbers m_circuitNumbers;
    std::vector<QPoint> m_firstTubes;
    std::vector<QPoint> m_lastTubes;
    int m_orientation = 1;
    int m_connectionPosition = 0;
    double m_finPitch = 0.0;
    int m_length = 0;
    bool m_staggerSide = true;
    double m_rowDistance = 0.0;
    double m_tubeDistance = 0.0;
    double m_printTubeDistance = 0.0;
    // The circuit under the last context menu, by the value its rows are
    // stored under (none beside every circuit); in multi-circuit mode the
    // gas circuit's number.
    StoredCircuitNumber m_selectedCircuit;
    // The open coil's COORDINATE rows in IDCOORDINATA order; null until the
    // first coil is opened (and after a paste has let it go).
    std::unique_ptr<CDbRecordset> m_coordinates;
    // The last read of the open coil's rows failed: what is shown may not be
    // what the database holds.
    bool m_coilRowsUnread = false;
    int m_staggered = 1;
    int m_rowCount = 0;
    int m_tubeCount = 0;
    int m_coilId = -1;
    int m_circuitCount = 0;
    int m_circuitsDrawn = 0;
    QString m_printLanguage;
    std::vector<infoQuamboriGas> m_setTubeList;

private:
    // The coil's rows in a recordset of their own; null when they could not
    // be read (a failure shown as `failure` says).
    std::unique_ptr<CDbRecordset> ReadCoilRows(int coilId, ReadFailure failure);
};

// The document's connection, borrowed by every view and dialog; null until
// the document's new-document step has run.
extern CDbConnection* g_pConnection;
