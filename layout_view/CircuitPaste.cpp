#include "layout_view/CircuitPaste.h"

#include "data/CVumoDoc.h"
#include "data/EditTransaction.h"
#include "layout_view/CircuitStore.h"
#include "layout_view/TubeHitTest.h"
#include "platform/database/AdoConstants.h"
#include "platform/framework/CWaitCursor.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <algorithm>

namespace {
// Tube terms per collision query besides the first tube's own.
constexpr std::size_t kTermsPerQuery = 10;
} // namespace

CircuitPaste::CircuitPaste(CVumoDoc& doc, std::vector<QPoint>& clipboard) : m_doc(doc), m_clipboard(clipboard) {}

QString CircuitPaste::RefusalText()
{
    return QStringLiteral("The circuit cannot be copied in this position");
}

bool CircuitPaste::Copy(int circuit, bool append)
{
    if (circuit == 0)
        return true;
    CDbRecordset rows(&m_doc.m_connection);
    if (!rows.Open(adOpenDynamic,
                   QStringLiteral("select X,Y from COORDINATE where NUMCIRC = %1 and IDBATTERIA = %2 ORDER BY "
                                  "IDCOORDINATA")
                       .arg(circuit)
                       .arg(m_doc.m_coilId),
                   adLockOptimistic, adCmdText))
        return false;
    std::vector<QPoint> tubes;
    Variant value;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const int x = rows.GetFieldValue(value, QStringLiteral("X")).lVal;
        tubes.emplace_back(x, rows.GetFieldValue(value, QStringLiteral("Y")).lVal);
    }
    rows.Close();

    if (!append)
        m_clipboard.clear();
    else if (!m_clipboard.empty() && !tubes.empty())
        m_clipboard.push_back(ClipboardPlacement::kSeparator);
    m_clipboard.insert(m_clipboard.end(), tubes.begin(), tubes.end());
    return true;
}

CircuitPaste::Outcome CircuitPaste::Paste(const QPoint& menuTube, ClipboardPlacement::Mode mode)
{
    std::optional<QPoint> target;
    if (TubeHitTest::IsTube(menuTube))
        target = menuTube - QPoint(1, 1);
    // Circuits are pasted only into an open coil.
    std::optional<std::vector<QPoint>> placed;
    if (m_doc.m_coilId != -1 && m_doc.m_coordinates)
        placed = ClipboardPlacement::Place(m_clipboard, target, mode, m_doc.m_rowCount, m_doc.m_tubeCount);

    const Outcome outcome = placed ? Store(*placed) : Outcome::Refused;
    if (outcome == Outcome::Refused)
        AfxMessageBox(RefusalText(), MB_OK);
    Reload();
    if (outcome == Outcome::Stored)
        m_clipboard = *placed;
    return outcome;
}

void CircuitPaste::PasteImagesOfAll(bool mirrored)
{
    // The circuits the pastes add are not visited.
    const int count = static_cast<int>(m_doc.m_circuits.size());
    const bool kept = EditTransaction::Run(m_doc.m_connection, [&] {
        for (int circuit = 1; circuit <= count; ++circuit) {
            m_doc.m_selectedCircuit = circuit;
            if (!Copy(circuit, false) || Paste(TubeHitTest::NoTube(), {true, mirrored}) == Outcome::Failed)
                return false;
        }
        return true;
    });
    m_doc.m_selectedCircuit = 0;
    // The lists must not keep circuits that were rolled back.
    if (!kept)
        Reload();
}

CircuitPaste::Outcome CircuitPaste::Store(const std::vector<QPoint>& placed)
{
    const std::vector<ClipboardPlacement::Segment> segments = ClipboardPlacement::Segments(placed);
    Outcome outcome = Outcome::Stored;
    const bool kept = EditTransaction::Run(m_doc.m_connection, [&] {
        // Every circuit is checked before any is written, each also against
        // the circuits of this paste before it.
        std::vector<QPoint> pasted;
        for (const ClipboardPlacement::Segment& segment : segments) {
            const bool overlaps = std::any_of(segment.tubes.begin(), segment.tubes.end(), [&](const QPoint& tube) {
                return std::find(pasted.begin(), pasted.end(), tube) != pasted.end();
            });
            outcome = overlaps ? Outcome::Refused : CheckStoredTubes(segment.start, segment.tubes);
            if (outcome != Outcome::Stored)
                return false;
            pasted.insert(pasted.end(), segment.tubes.begin(), segment.tubes.end());
        }
        for (const ClipboardPlacement::Segment& segment : segments)
            WriteCircuit(segment.tubes);
        return true;
    });
    if (kept)
        return Outcome::Stored;
    return outcome == Outcome::Stored ? Outcome::Failed : outcome;
}

CircuitPaste::Outcome CircuitPaste::CheckStoredTubes(std::size_t start, const std::vector<QPoint>& tubes)
{
    // The first tube's term heads each query, followed by the terms of at
    // most ten further tubes, so that no statement grows with the circuit.
    const QString head = QStringLiteral("select IDCOORDINATA from coordinate where IDBATTERIA = %1 and ((x = %2 and "
                                        "y = %3)")
                             .arg(m_doc.m_coilId)
                             .arg(tubes.front().x())
                             .arg(tubes.front().y());
    QString sql = head;
    bool pending = true;
    for (std::size_t i = 0; i < tubes.size(); ++i) {
        const std::size_t index = start + i;
        if (index == 0)
            continue; // the head term stands for it
        sql += QStringLiteral(" or (x = %1 and y = %2)").arg(tubes[i].x()).arg(tubes[i].y());
        pending = true;
        if (index % kTermsPerQuery != 0)
            continue;
        bool found = false;
        if (!QueryFindsRow(sql + ")", found))
            return Outcome::Failed;
        if (found)
            return Outcome::Refused;
        sql = head;
        pending = false;
    }
    bool found = false;
    if (pending && !QueryFindsRow(sql + ")", found))
        return Outcome::Failed;
    return found ? Outcome::Refused : Outcome::Stored;
}

bool CircuitPaste::QueryFindsRow(const QString& sql, bool& found)
{
    // A check that cannot run never lets a circuit through unchecked; the
    // recordset has shown why.
    CDbRecordset rows(&m_doc.m_connection);
    if (!rows.Open(adOpenDynamic, sql, adLockOptimistic, adCmdText))
        return false;
    found = !rows.IsEOF();
    rows.Close();
    return true;
}

void CircuitPaste::WriteCircuit(const std::vector<QPoint>& tubes)
{
    CircuitStore::WriteCircuitRows(*m_doc.m_coordinates, m_doc.m_coilId, ++m_doc.m_circuitsDrawn, tubes);
}

void CircuitPaste::Reload()
{
    CWaitCursor wait;
    m_doc.OpenCoil(m_doc.m_coilId);
    m_doc.LoadCircuits();
    m_doc.m_multiCircuitMode = false;
}
