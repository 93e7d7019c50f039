/*
 * Reads one multi-circuit set of the open coil from its head table and its tube table, builds the
 * same kind of value from what the document shows, and compares the two. Both reads filter by the
 * document's coil id and set id. Tubes are compared and listed through a sorted copy, so the order
 * in which rows are read or clicked never matters.
 */
#include "data/GasCircuitSet.h"

#include "data/CDbRecordset.h"
#include "data/CVumoDoc.h"
#include "data/StoredCircuitNumber.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"

#include <algorithm>
#include <tuple>

namespace {
// Orders by gas circuit, then row, then tube: (1,2,5) comes before (1,3,0), which comes before
// (2,0,0).
bool RowTubeOrder(const infoQuamboriGas& a, const infoQuamboriGas& b)
{
    return std::tie(a.gasCircuit, a.x, a.y) < std::tie(b.gasCircuit, b.x, b.y);
}

// Takes its vector by value, so the caller's tubes keep their order.
std::vector<infoQuamboriGas> Sorted(std::vector<infoQuamboriGas> tubes)
{
    std::sort(tubes.begin(), tubes.end(), RowTubeOrder);
    return tubes;
}
} // namespace

bool GasCircuitSet::ReadSelected(CVumoDoc& doc, GasCircuitSet& set, bool& found)
{
    const QString ofTheSet =
        QStringLiteral(" WHERE IDBATTERIA = %1 AND IDMULTICIRCTESTA = %2").arg(doc.m_coilId).arg(doc.m_setId);
    CDbRecordset head(&doc.m_connection);
    const QString heads = QStringLiteral("SELECT NCOLLETTORE, NCIR1, NCIR2, NCIR3 FROM [QUAMBORI MULTIPLI - TESTA]");
    if (!head.Open(adOpenStatic, heads + ofTheSet, adLockReadOnly, adCmdText))
        return false;
    // A missing head is not a failure: the answer is true with `found` false, and the tubes are
    // not read, so `set` keeps what it held.
    found = !head.IsEOF();
    if (!found)
        return true;
    Variant value;
    // The four head columns are read by position, in the order of the SELECT list, into
    // NCOLLETTORE, NCIR1, NCIR2, NCIR3.
    for (std::size_t i = 0; i < set.m_head.size(); ++i)
        set.m_head[i] = StoredValue::Integer(head.GetFieldValue(value, static_cast<int>(i)));

    CDbRecordset rows(&doc.m_connection);
    if (!rows.Open(adOpenStatic, QStringLiteral("SELECT NCOLLETTORE, X, Y FROM [QUAMBORI MULTIPLI]") + ofTheSet,
                   adLockReadOnly, adCmdText))
        return false;
    // Cleared first because the loop appends, and `set` may already hold tubes.
    set.m_tubes.clear();
    for (; !rows.IsEOF(); rows.MoveNext())
        set.m_tubes.push_back({GasCircuitOf(rows.GetFieldValue(value, 0)),
                               StoredValue::Integer(rows.GetFieldValue(value, 1)),
                               StoredValue::Integer(rows.GetFieldValue(value, 2))});
    return true;
}

GasCircuitSet GasCircuitSet::Shown(const CVumoDoc& doc)
{
    GasCircuitSet set;
    set.m_head = {doc.m_gasCircuitCount, doc.m_gasCircuitTubes1, doc.m_gasCircuitTubes2, doc.m_gasCircuitTubes3};
    // The gas circuit to draw next has no stored tube: what the list holds
    // of it has been clicked and not stored yet.
    std::copy_if(doc.m_setTubeList.begin(), doc.m_setTubeList.end(), std::back_inserter(set.m_tubes),
                 [&](const infoQuamboriGas& tube) { return tube.gasCircuit != doc.m_currentGasCircuit; });
    return set;
}

bool GasCircuitSet::SameTubes(const GasCircuitSet& other) const
{
    const std::vector<infoQuamboriGas> mine = Sorted(m_tubes);
    const std::vector<infoQuamboriGas> theirs = Sorted(other.m_tubes);
    // Two tubes are equal when neither orders before the other, that is, all three fields match.
    // Given both ranges, std::equal answers false when the counts differ, so duplicates must match
    // in number too.
    return std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                      [](const infoQuamboriGas& a, const infoQuamboriGas& b) {
                          return !RowTubeOrder(a, b) && !RowTubeOrder(b, a);
                      });
}

std::vector<QPoint> GasCircuitSet::TubesOf(int gasCircuit) const
{
    std::vector<QPoint> tubes;
    for (const infoQuamboriGas& tube : Sorted(m_tubes))
        if (tube.gasCircuit == gasCircuit)
            tubes.emplace_back(tube.x, tube.y);
    return tubes;
}

int GasCircuitSet::GasCircuitOf(const Variant& stored)
{
    return StoredCircuitNumber(stored).ProgramNumber();
}
