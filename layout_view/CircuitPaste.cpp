#include "layout_view/CircuitPaste.h"

#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "layout_view/TubeHitTest.h"
#include "platform/database/AdoConstants.h"
#include "platform/framework/CWaitCursor.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <algorithm>

namespace {
// Tube terms per collision query besides the first tube's own.
constexpr std::size_t kTermsPerQuery = 10;
} // namespace

CircuitPaste::CircuitPaste(CVumoDoc& doc, std::vector<QPoint>& clipboard, CircuitRefusalText wording)
    : m_doc(doc)
    , m_clipboard(clipboard)
    , m_wording(std::move(wording))
{
}

QString CircuitPaste::RefusalText()
{
    return QStringLiteral("The circuit cannot be copied in this position");
}

bool CircuitPaste::Copy(const StoredCircuitNumber& circuit, bool append)
{
    const Outcome outcome = CopyUntold(circuit, append);
    TellCoilChanged();
    return outcome == Outcome::Stored;
}

CircuitPaste::Outcome CircuitPaste::CopyUntold(const StoredCircuitNumber& circuit, bool append)
{
    m_coilChanged.reset();
    if (circuit.IsNone())
        return Outcome::Stored;
    std::vector<QPoint> tubes;
    if (!CoilWrites::ReadCircuit(m_doc.m_connection, m_doc.m_coilId, circuit, tubes))
        return Outcome::Failed;

    // Only the circuit the user chose, tube for tube and in order: under its
    // value the database may now hold another one.
    if (!CoilWrites::IsShownCircuit(circuit, tubes, m_doc.m_circuits, m_doc.m_circuitNumbers)) {
        m_coilChanged = CircuitRefusalText::NotAsShown(m_doc.m_connection, m_doc.m_coilId);
        if (!m_coilChanged)
            return Outcome::Failed;
        m_doc.ReloadCoilRows(CVumoDoc::ReadFailure::Quiet);
        return Outcome::Refused;
    }

    if (!append)
        m_clipboard.clear();
    else if (!m_clipboard.empty() && !tubes.empty())
        m_clipboard.push_back(ClipboardPlacement::kSeparator);
    m_clipboard.insert(m_clipboard.end(), tubes.begin(), tubes.end());
    return Outcome::Stored;
}

CircuitPaste::Outcome CircuitPaste::Paste(const QPoint& menuTube, ClipboardPlacement::Mode mode)
{
    const int circuits = static_cast<int>(ClipboardPlacement::Segments(m_clipboard).size());
    int pasted = 0;
    const Outcome outcome = PasteUntold(menuTube, mode, pasted);
    // A paste that stopped on the coil or the database after storing some
    // of the circuits says how many are stored.
    const bool stopped = m_coilChanged || outcome == Outcome::Failed;
    if (outcome != Outcome::Stored && stopped && pasted > 0)
        TellStop(CircuitRefusalText::PasteStopped(pasted, circuits));
    else if (outcome == Outcome::Refused)
        TellRefusal(RefusalText());
    return outcome;
}

void CircuitPaste::TellRefusal(const QString& notFitting)
{
    if (m_coilChanged)
        TellCoilChanged();
    else
        AfxMessageBox(notFitting, MB_OK);
}

CircuitPaste::Outcome CircuitPaste::PasteUntold(const QPoint& menuTube, ClipboardPlacement::Mode mode, int& pasted)
{
    m_coilChanged.reset();
    std::optional<QPoint> target;
    if (TubeHitTest::IsTube(menuTube))
        target = menuTube - QPoint(1, 1);
    const std::vector<QPoint> before = m_clipboard;
    pasted = 0;
    Outcome outcome = Outcome::Refused;
    // Circuits are pasted only into an open coil, and only on rows that
    // could be read.
    if (m_doc.m_coilId != -1 && m_doc.m_coordinates)
        outcome = m_doc.ReadyToWrite() ? StoreSegments(target, mode, pasted) : Outcome::Failed;
    // The circuits as stored, those of this paste included; after a failure
    // that stored nothing the database holds what is shown.
    if (outcome != Outcome::Failed || pasted > 0)
        Reload(outcome == Outcome::Stored ? CVumoDoc::ReadFailure::Shown : CVumoDoc::ReadFailure::Quiet);
    if (outcome != Outcome::Stored)
        m_clipboard = before;
    return outcome;
}

void CircuitPaste::PasteImagesOfAll(bool mirrored)
{
    // Images only of the circuits shown, all of them as shown.
    m_coilChanged.reset();
    if (!CircuitsAreAsShown()) {
        m_doc.m_selectedCircuit = StoredCircuitNumber();
        return;
    }
    // Each circuit shown, by the value its rows are stored under; the
    // circuits the pastes add are not visited.
    const CoilWrites::Numbers circuits = CoilWrites::NumbersShown(m_doc.m_circuitNumbers);
    const int count = static_cast<int>(circuits.size());
    int generated = 0;
    int notCopied = 0;
    bool ended = false;
    for (auto circuit = circuits.begin(); circuit != circuits.end() && !ended; ++circuit) {
        m_doc.m_selectedCircuit = *circuit;
        // A circuit whose image does not fit is counted and the next goes on;
        // a database failure, a copy refused, or a coil that is no longer
        // stored as shown ends the command.
        Outcome outcome = CopyUntold(*circuit, false);
        int pasted = 0;
        if (outcome == Outcome::Stored)
            outcome = PasteUntold(TubeHitTest::NoTube(), {true, mirrored}, pasted);
        ended = outcome == Outcome::Failed || m_coilChanged;
        if (outcome == Outcome::Stored)
            ++generated;
        else if (!ended)
            ++notCopied;
    }
    m_doc.m_selectedCircuit = StoredCircuitNumber();
    // One message for the whole command, however many images did not fit;
    // a failure that stored nothing has said all there is in its own box.
    if (ended && generated == 0)
        TellCoilChanged();
    else if (ended)
        TellStop(CircuitRefusalText::ImagesOfAllStopped(mirrored, generated, count));
    else if (notCopied > 0)
        TellRefusal(RefusalText() + QStringLiteral("\n(%1 of %2 circuits were not copied)").arg(notCopied).arg(count));
}

void CircuitPaste::TellStop(const CircuitRefusalText& stopped)
{
    const CircuitRefusalText::Reason why =
        m_coilChanged.value_or(CircuitRefusalText::Reason::Of(CircuitRefusalText::Reason::Kind::DatabaseFailed));
    AfxMessageBox(stopped.Say(why), MB_OK | MB_ICONWARNING);
}

void CircuitPaste::TellCoilChanged()
{
    if (m_coilChanged)
        AfxMessageBox(m_wording.Say(*m_coilChanged), MB_OK | MB_ICONWARNING);
}

bool CircuitPaste::CircuitsAreAsShown()
{
    if (m_doc.m_coilId == -1 || !m_doc.m_coordinates || !m_doc.ReadyToWrite())
        return false;
    bool coilStored = false;
    CoilWrites::StoredCircuits stored;
    if (!CoilWrites::CoilExists(m_doc.m_connection, m_doc.m_coilId, coilStored)
        || (coilStored && !CoilWrites::ReadCircuits(m_doc.m_connection, m_doc.m_coilId, stored)))
        return false;
    if (coilStored && m_doc.ShowsCircuits(stored))
        return true;
    AfxMessageBox(coilStored ? m_wording.CircuitsChanged() : m_wording.CoilGone(), MB_OK | MB_ICONWARNING);
    Reload(CVumoDoc::ReadFailure::Quiet);
    return false;
}

CircuitPaste::Outcome CircuitPaste::StoreSegments(const std::optional<QPoint>& target, ClipboardPlacement::Mode mode,
                                                  int& stored)
{
    const std::vector<ClipboardPlacement::Segment> segments = ClipboardPlacement::Segments(m_clipboard);
    if (segments.empty()) {
        // Nothing copied, as from a coil that another program has deleted:
        // nothing to store, but a coil that is gone says so.
        bool coilStored = false;
        if (!CoilWrites::CoilExists(m_doc.m_connection, m_doc.m_coilId, coilStored))
            return Outcome::Failed;
        if (!coilStored)
            m_coilChanged = CircuitRefusalText::Reason::Of(CircuitRefusalText::Reason::Kind::CoilGone);
        return coilStored ? Outcome::Stored : Outcome::Refused;
    }
    const auto placements =
        ClipboardPlacement::Place(m_clipboard, target, mode, m_doc.m_rowCount, m_doc.m_tubeCount);
    std::vector<QPoint> pasted = m_clipboard;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const ClipboardPlacement::Segment& segment = segments[i];
        const std::optional<std::vector<QPoint>>& placed = placements[i];
        if (!placed)
            return Outcome::Refused;
        // Each circuit in a transaction of its own: those stored before a
        // refusal or a failure stay stored.
        const CoilWrites::Result appended = CoilWrites::AppendCircuit(
            m_doc.m_connection, m_doc.m_coilId, *placed, [&] { return CheckStoredTubes(segment.start, *placed); });
        if (appended.outcome != Outcome::Stored) {
            m_coilChanged = CircuitRefusalText::ReasonOf(appended);
            return appended.outcome;
        }
        ++stored;
        std::copy(placed->begin(), placed->end(), pasted.begin() + static_cast<std::ptrdiff_t>(segment.start));
    }
    m_clipboard = pasted;
    return Outcome::Stored;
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

void CircuitPaste::Reload(CVumoDoc::ReadFailure failure)
{
    CWaitCursor wait;
    m_doc.ReloadCoilRows(failure);
    m_doc.m_multiCircuitMode = false;
}
