#include "data/CVumoDoc.h"

#include "data/CoilWrites.h"
#include "data/DatabaseErrors.h"
#include "data/EditTransaction.h"
#include "data/GasCircuitSet.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/ComError.h"
#include "platform/database/ErrorInfo.h"
#include "res/Resource.h"

CDbConnection* g_pConnection = nullptr;

namespace {
const char* const kDataLinkFile = "Quambori.udl";
}

CVumoDoc::CVumoDoc()
{
    MapCommand(ID_DATABASE_SETTINGS, &CVumoDoc::OnDatabaseSettings);
}

CVumoDoc::~CVumoDoc()
{
    if (m_coordinates) {
        m_coordinates->Close();
        m_coordinates.reset();
    }
    ClearCircuits();
    m_setTubeList.clear();
    // The connection dies with the document: nobody may borrow it afterwards.
    if (g_pConnection == &m_connection)
        g_pConnection = nullptr;
}

bool CVumoDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return false;
    try {
        m_connection.OpenCoilDatabase(QString::fromLatin1(kDataLinkFile));
        g_pConnection = &m_connection;
    } catch (const ComError& error) {
        ShowDatabaseErrorBox(error);
        return false;
    }
    return true;
}

bool CVumoDoc::OpenCoil(int coilId)
{
    // Read into a recordset of its own, so that a failed read leaves the open
    // coil whole instead of a coil without rows that could be drawn on.
    std::unique_ptr<CDbRecordset> rows = ReadCoilRows(coilId, ReadFailure::Shown);
    const bool read = rows != nullptr;
    if (!read && coilId != -1)
        return false;
    m_coilId = coilId;
    if (read) {
        m_coordinates = std::move(rows);
    } else if (m_coordinates) {
        // No coil, and nothing read: no row of the coil left behind either.
        m_coordinates->Close();
    }
    m_coilRowsUnread = false;
    m_multiCircuitMode = false;
    return read;
}

std::unique_ptr<CDbRecordset> CVumoDoc::ReadCoilRows(int coilId, ReadFailure failure)
{
    const QString sql =
        QStringLiteral("Select * from COORDINATE where IDBATTERIA = %1 order by IDCOORDINATA").arg(coilId);
    if (failure == ReadFailure::Shown) {
        auto rows = std::make_unique<CDbRecordset>(&m_connection);
        if (!rows->Open(adOpenDynamic, sql, adLockOptimistic, adCmdText))
            return nullptr;
        return rows;
    }
    if (m_connection.m_pConnection->GetState() != adStateOpen)
        return nullptr;
    auto rows = std::make_unique<CDbRecordset>(&m_connection);
    AdoRecordset* raw = rows->GetInterface();
    raw->PutSource(sql);
    try {
        raw->Open(adOpenDynamic, adLockOptimistic, adCmdText);
    } catch (const ComError&) {
        ErrorInfo::SetCurrent(nullptr); // the action has said what went wrong
        return nullptr;
    }
    rows->MoveFirst();
    return rows;
}

bool CVumoDoc::ReloadCoilRows(ReadFailure failure)
{
    if (m_coilId == -1 || !m_coordinates)
        return true;
    std::unique_ptr<CDbRecordset> rows = ReadCoilRows(m_coilId, failure);
    if (!rows) {
        m_coilRowsUnread = true;
        return false;
    }
    m_coordinates = std::move(rows);
    m_coilRowsUnread = false;
    LoadCircuits();
    return true;
}

bool CVumoDoc::ReadyToWrite()
{
    return !m_coilRowsUnread || ReloadCoilRows(ReadFailure::Shown);
}

void CVumoDoc::LoadCircuits()
{
    ClearCircuits();
    if (!m_coordinates || m_coordinates->IsBOF())
        return;
    CDbRecordset& rows = *m_coordinates;
    rows.MoveFirst();
    // The fields found once, on the rows the recordset holds.
    const AdoRecordset& engine = *rows.GetInterface();
    CoilWrites::StoredCircuits stored =
        CoilWrites::CircuitsOfRows(engine, engine.FindField(QStringLiteral("NUMCIRC")),
                                   engine.FindField(QStringLiteral("X")), engine.FindField(QStringLiteral("Y")));
    m_circuits = std::move(stored.runs);
    m_circuitNumbers = std::move(stored.numbers);
    for (const std::vector<QPoint>& tubes : m_circuits) {
        m_firstTubes.push_back(tubes.front());
        m_lastTubes.push_back(tubes.back());
    }
    m_circuitsDrawn = static_cast<int>(m_circuits.size());
    rows.MoveFirst();
}

bool CVumoDoc::ShowsCircuits(const CoilWrites::StoredCircuits& stored) const
{
    return stored.runs == m_circuits && stored.numbers == m_circuitNumbers;
}

void CVumoDoc::ClearMultiCircuitSet()
{
    m_setTubeList.clear();
    m_gasCircuitCount = m_gasCircuitTubes1 = m_gasCircuitTubes2 = m_gasCircuitTubes3 = 0;
    m_currentGasCircuit = 1;
    m_gasCircuitTubesPlaced = 0;
}

bool CVumoDoc::LoadMultiCircuitSet()
{
    // A set that cannot be read is drawn as an empty one: from its first gas
    // circuit, with no tube placed of the set shown before.
    ClearMultiCircuitSet();

    CDbRecordset rows(&m_connection);
    if (!rows.Open(adOpenStatic,
                   QStringLiteral("SELECT [QUAMBORI MULTIPLI].NCOLLETTORE, [QUAMBORI MULTIPLI].X, "
                                  "[QUAMBORI MULTIPLI].Y FROM [QUAMBORI MULTIPLI] where "
                                  "[QUAMBORI MULTIPLI].IDBATTERIA = %1 AND [QUAMBORI MULTIPLI].IDMULTICIRCTESTA =%2 "
                                  "order by [QUAMBORI MULTIPLI].NCOLLETTORE, Y,X")
                       .arg(m_coilId)
                       .arg(m_setId),
                   adLockOptimistic, adCmdText))
        return false;
    // Rows come in ascending gas circuit, so this ends on the lowest gas
    // circuit from 1 up that has no tube in the set.
    Variant value;
    while (!rows.IsEOF()) {
        infoQuamboriGas tube;
        tube.gasCircuit = GasCircuitSet::GasCircuitOf(rows.GetFieldValue(value, 0));
        if (tube.gasCircuit == m_currentGasCircuit)
            m_currentGasCircuit = tube.gasCircuit + 1;
        tube.x = StoredValue::Integer(rows.GetFieldValue(value, QStringLiteral("X")));
        tube.y = StoredValue::Integer(rows.GetFieldValue(value, QStringLiteral("Y")));
        m_setTubeList.push_back(tube);
        rows.MoveNext();
    }

    rows.Close();
    if (!rows.Open(adOpenStatic,
                   QStringLiteral("SELECT [QUAMBORI MULTIPLI - TESTA].NCIR1, [QUAMBORI MULTIPLI - TESTA].NCIR2, "
                                  "[QUAMBORI MULTIPLI - TESTA].NCIR3, [QUAMBORI MULTIPLI - TESTA].NCOLLETTORE FROM "
                                  "[QUAMBORI MULTIPLI - TESTA] where [QUAMBORI MULTIPLI - TESTA].IDBATTERIA = %1 AND "
                                  "[QUAMBORI MULTIPLI - TESTA].IDMULTICIRCTESTA =%2")
                       .arg(m_coilId)
                       .arg(m_setId),
                   adLockOptimistic, adCmdText)) {
        m_setTubeList.clear();
        m_currentGasCircuit = 1;
        return false;
    }
    while (!rows.IsEOF()) {
        m_gasCircuitCount = StoredValue::Integer(rows.GetFieldValue(value, 3));
        m_gasCircuitTubes1 = StoredValue::Integer(rows.GetFieldValue(value, QStringLiteral("NCIR1")));
        m_gasCircuitTubes2 = StoredValue::Integer(rows.GetFieldValue(value, QStringLiteral("NCIR2")));
        m_gasCircuitTubes3 = StoredValue::Integer(rows.GetFieldValue(value, QStringLiteral("NCIR3")));
        rows.MoveNext();
    }
    rows.Close();
    return true;
}

bool CVumoDoc::IsTubeFree(int x, int y)
{
    if (m_multiCircuitMode) {
        for (const infoQuamboriGas& tube : m_setTubeList)
            if (tube.x == x && tube.y == y)
                return false;
        return true;
    }
    // The circuits hold every row of the coil's recordset, in memory: a look
    // through them answers a click on the largest coil in microseconds,
    // where filtering the recordset's rows twice took a millisecond.
    for (const std::vector<QPoint>& circuit : m_circuits)
        for (const QPoint& tube : circuit)
            if (tube.x() == x && tube.y() == y)
                return false;
    return true;
}

bool CVumoDoc::ReloadMultiCircuitSet()
{
    const bool read = LoadMultiCircuitSet();
    UpdateAllViews(nullptr, HINT_SET_READ_AGAIN);
    return read;
}

CVumoDoc::SetDeletion CVumoDoc::DeleteMultiCircuitSet()
{
    // A closed connection was reported when it failed to open.
    if (m_connection.m_pConnection->GetState() != adStateOpen)
        return SetDeletion::Failed;
    // Head and tubes go together or not at all, in a transaction of their own:
    // inside another one still open the two deletes could part. A set that
    // is still stored keeps its tubes shown.
    SetDeletion refused = SetDeletion::Failed;
    const bool deleted = EditTransaction::RunOwn(m_connection, [&] {
        // Only the set as shown: nothing another program drew into it meanwhile.
        GasCircuitSet stored;
        bool found = false;
        if (!GasCircuitSet::ReadSelected(*this, stored, found))
            return false;
        if (!found) {
            refused = SetDeletion::Gone;
            return false;
        }
        const GasCircuitSet shown = GasCircuitSet::Shown(*this);
        if (!stored.SameHead(shown) || !stored.SameTubes(shown)) {
            refused = SetDeletion::Changed;
            return false;
        }
        return m_connection.Execute(QStringLiteral("DELETE * FROM [QUAMBORI MULTIPLI] WHERE IDBATTERIA = %1 and "
                                                   "IDMULTICIRCTESTA = %2")
                                        .arg(m_coilId)
                                        .arg(m_setId))
            && m_connection.Execute(QStringLiteral("DELETE * FROM [QUAMBORI MULTIPLI - TESTA] WHERE IDBATTERIA = %1 "
                                                   "and IDMULTICIRCTESTA = %2")
                                        .arg(m_coilId)
                                        .arg(m_setId));
    });
    if (!deleted)
        return refused;
    m_setTubeList.clear();
    return SetDeletion::Deleted;
}

CoilTypeRow CVumoDoc::CoilRow() const
{
    const auto whole = &CoilTypeRow::Whole;
    CoilTypeRow row;
    row[CoilTypeRow::Rows] = whole(m_rowCount);
    row[CoilTypeRow::Tubes] = whole(m_tubeCount);
    row[CoilTypeRow::TubeDistance] = Variant(m_tubeDistance);
    row[CoilTypeRow::RowDistance] = Variant(m_rowDistance);
    row[CoilTypeRow::Length] = whole(m_length);
    row[CoilTypeRow::FinPitch] = Variant(m_finPitch);
    row[CoilTypeRow::Circuits] = whole(m_circuitCount);
    row[CoilTypeRow::ConnectionPosition] = whole(m_connectionPosition);
    row[CoilTypeRow::Staggered] = whole(m_staggered);
    row[CoilTypeRow::Orientation] = whole(m_orientation);
    row[CoilTypeRow::Description] = Variant(m_description);
    row[CoilTypeRow::HeaderPosition] = whole(m_headerPosition);
    row[CoilTypeRow::CircuitType] = whole(m_circuitType);
    row[CoilTypeRow::SecondRowUp] = whole(m_secondRowUp);
    return row;
}

void CVumoDoc::ClearCircuits()
{
    m_circuits.clear();
    m_circuitNumbers.clear();
    m_firstTubes.clear();
    m_lastTubes.clear();
    m_circuitsDrawn = 0;
}

bool CVumoDoc::StaggerSideFor(int connectionPosition, int secondRowUp)
{
    return (connectionPosition % 2 == 0) != (secondRowUp != 0);
}

void (*CVumoDoc::s_runDatabaseSettingsDialog)() = nullptr;

void CVumoDoc::OnDatabaseSettings()
{
    if (s_runDatabaseSettingsDialog)
        s_runDatabaseSettingsDialog();
}
