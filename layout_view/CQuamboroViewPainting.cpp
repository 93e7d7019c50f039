#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "layout_view/CircuitLineRules.h"
#include "layout_view/LayoutGeometry.h"

#include <algorithm>
#include <optional>

// Painting: the tube grid and its numbers, the circuit ends, the coil's
// outline, the stored circuits' bends and the circuit being drawn.

namespace {
const QColor kCurrentCircuitColour(0, 0, 255);

int ReadInt(const CDbRecordset& records, const QString& column)
{
    Variant value;
    records.GetFieldValue(value, column);
    return value.lVal;
}

// The end of a circuit that multi-circuit mode colours: type 6 the end with
// the larger X (the last tube on a tie), type 2 the smaller (the first).
std::optional<QPoint> MultiCircuitEnd(int circuitType, const QPoint& first, const QPoint& last)
{
    if (circuitType == 6)
        return first.x() > last.x() ? first : last;
    if (circuitType == 2)
        return last.x() < first.x() ? last : first;
    return std::nullopt;
}

bool InGasCircuit(const std::vector<infoQuamboriGas>& setTubes, int gasCircuit, const QPoint& tube)
{
    return std::any_of(setTubes.begin(), setTubes.end(), [&](const infoQuamboriGas& element) {
        return element.gasCircuit == gasCircuit && element.x == tube.x() && element.y == tube.y();
    });
}
}

bool CQuamboroView::OnEraseBkgnd(CDC* pDC)
{
    CBrush white(Qt::white);
    CBrush* previous = pDC->SelectObject(&white);
    const QSize client = GetClientSize();
    pDC->PatBlt(0, 0, client.width(), client.height(), PATCOPY);
    pDC->SelectObject(previous);
    return true;
}

void CQuamboroView::DrawTube(CDC* pDC, const LayoutGeometry& geometry, const QPoint& tube)
{
    const LayoutGeometry::Box box = geometry.TubeBox(tube.x(), tube.y());
    pDC->Ellipse(box.left, box.top, box.right, box.bottom);
}

void CQuamboroView::OnDraw(CDC* pDC)
{
    // The font is made for this context, so the numbers keep 8 points on the
    // device at every zoom.
    m_numberFont.DeleteObject();
    m_numberFont.CreatePointFont(80, QStringLiteral("Arial"), pDC);
    CFont* previousFont = pDC->SelectObject(&m_numberFont);

    const CVumoDoc* doc = GetDocument();
    if (doc)
        m_staggerSideCopy = doc->m_staggerSide;
    if (!doc || doc->m_coilId == -1) {
        pDC->SelectObject(previousFont);
        return;
    }

    const LayoutGeometry geometry(doc->m_rowCount, doc->m_tubeCount, doc->m_staggered, m_staggerSideCopy);
    CPen* previousPen = pDC->SelectObject(&m_gridPen);
    DrawGridAndNumbers(pDC, *doc, geometry);
    if (doc->m_multiCircuitMode)
        DrawMultiCircuitEnds(pDC, *doc, geometry);
    else
        DrawEndFills(pDC, *doc, geometry);
    DrawCoilOutline(pDC);
    if (!doc->m_multiCircuitMode)
        DrawCircuitLines(pDC);
    DrawCurrentCircuit(pDC, geometry);
    m_redrawCurrentCircuit = 0;

    pDC->SelectObject(previousFont);
    pDC->SelectObject(previousPen);
}

void CQuamboroView::DrawGridAndNumbers(CDC* pDC, const CVumoDoc& doc, const LayoutGeometry& geometry)
{
    const bool numbers = !pDC->IsPrinting();
    for (int y = 1; y <= doc.m_tubeCount; ++y) {
        if (numbers) {
            const QPoint at = geometry.TubeNumberOrigin(y);
            pDC->TextOut(at.x(), at.y(), QString::number(y));
        }
        for (int x = 1; x <= doc.m_rowCount; ++x) {
            if (!doc.m_multiCircuitMode)
                DrawTube(pDC, geometry, QPoint(x, y));
            if (y == 1 && numbers) {
                const QPoint at = geometry.RowNumberOrigin(x);
                pDC->TextOut(at.x(), at.y(), QString::number(x));
            }
        }
    }
}

void CQuamboroView::DrawEndFills(CDC* pDC, const CVumoDoc& doc, const LayoutGeometry& geometry)
{
    CBrush ends(QColor(128, 0, 0));
    CBrush* previous = pDC->SelectObject(&ends);
    const size_t count = std::min(doc.m_firstTubes.size(), doc.m_lastTubes.size());
    for (size_t i = 0; i < count; ++i) {
        DrawTube(pDC, geometry, doc.m_firstTubes[i]);
        DrawTube(pDC, geometry, doc.m_lastTubes[i]);
    }
    pDC->SelectObject(previous);
}

void CQuamboroView::DrawMultiCircuitEnds(CDC* pDC, const CVumoDoc& doc, const LayoutGeometry& geometry)
{
    // Pass 0 draws every end with the context's brush; pass k colours the
    // ends that the selected set gives gas circuit k.
    CBrush gas1(QColor(255, 255, 0));
    CBrush gas2(QColor(0, 0, 128));
    CBrush gas3(QColor(128, 0, 0));
    CBrush* brushes[4] = {nullptr, &gas1, &gas2, &gas3};
    const size_t count = std::min(doc.m_firstTubes.size(), doc.m_lastTubes.size());
    for (int k = 0; k < 4; ++k) {
        CBrush* previous = brushes[k] ? pDC->SelectObject(brushes[k]) : nullptr;
        for (size_t i = 0; i < count; ++i) {
            const std::optional<QPoint> end =
                MultiCircuitEnd(doc.m_circuitType, doc.m_firstTubes[i], doc.m_lastTubes[i]);
            if (end && (k == 0 || InGasCircuit(doc.m_setTubeList, k, *end)))
                DrawTube(pDC, geometry, *end);
        }
        if (previous)
            pDC->SelectObject(previous);
    }
}

void CQuamboroView::DrawCoilOutline(CDC* pDC)
{
    const CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    const LayoutGeometry geometry(doc->m_rowCount, doc->m_tubeCount, doc->m_staggered, m_staggerSideCopy);
    const LayoutGeometry::Box outline = geometry.Outline();
    CPen* previous = pDC->SelectObject(&m_outlinePen);
    pDC->MoveTo(outline.left, outline.top);
    pDC->LineTo(outline.right, outline.top);
    pDC->LineTo(outline.right, outline.bottom);
    pDC->LineTo(outline.left, outline.bottom);
    pDC->LineTo(outline.left, outline.top);
    pDC->SelectObject(previous);
}

void CQuamboroView::DrawCurrentCircuit(CDC* pDC, const LayoutGeometry& geometry)
{
    // Circles with the pen and brush the context holds now; the blue
    // polyline joins the tubes in click order.
    for (size_t i = 0; i < m_currentCircuit.size(); ++i) {
        const QPoint tube = m_currentCircuit[i] - QPoint(1, 1);
        DrawTube(pDC, geometry, tube);
        if (i == 0)
            continue;
        const QPoint previousTube = m_currentCircuit[i - 1] - QPoint(1, 1);
        const QPoint from = geometry.DrawingPoint(previousTube.x(), previousTube.y());
        const QPoint to = geometry.DrawingPoint(tube.x(), tube.y());
        CPen blue(PS_SOLID, 1, kCurrentCircuitColour);
        CPen* previous = pDC->SelectObject(&blue);
        pDC->MoveTo(from.x(), from.y());
        pDC->LineTo(to.x(), to.y());
        pDC->SelectObject(previous);
    }
}

void CQuamboroView::DrawCircuitLines(CDC* pDC)
{
    const CVumoDoc* doc = GetDocument();
    if (!doc || !doc->m_coordinates)
        return;
    CDbRecordset& records = *doc->m_coordinates;
    records.MoveFirst();
    if (records.IsEOF())
        return;
    if (records.GetRecordCount() != 0)
        records.MoveFirst();

    const LayoutGeometry geometry(doc->m_rowCount, doc->m_tubeCount, doc->m_staggered, m_staggerSideCopy);
    const CircuitLineRules rules(geometry, doc->m_connectionPosition, doc->m_headerPosition);

    // The walk: circuit number, first tube, latest tube, previous line point,
    // and the side, which alternates from tube to tube.
    int circuit = 1;
    std::optional<QPoint> firstTube;
    bool firstShifted = false;
    QPoint lastTube(0, 0);
    bool lastShifted = false;
    QPoint previousPoint;
    int side = 0;
    CPen* savedPen = nullptr;

    while (!records.IsEOF() && !records.IsBOF()) {
        const int number = ReadInt(records, QStringLiteral("NUMCIRC"));
        if (number != circuit) {
            // Rows that start with a circuit other than 1 have no tubes
            // before them: there is nothing to connect.
            if (firstTube)
                DrawEndConnections(pDC, rules, *firstTube, firstShifted, lastTube, lastShifted, side, savedPen);
            firstTube.reset();
            lastTube = QPoint(0, 0);
            lastShifted = false;
            side = 0;
            circuit = number;
        }
        const int x = ReadInt(records, QStringLiteral("X"));
        const int y = ReadInt(records, QStringLiteral("Y"));
        const QPoint point = geometry.LinePoint(x, y);
        if (!firstTube) {
            firstTube = QPoint(x, y);
            firstShifted = geometry.IsShifted(x);
            pDC->MoveTo(point.x(), point.y());
        } else {
            const int r = CircuitLineRules::BridgeHeight(previousPoint, point, doc->m_staggered);
            DrawConnection(previousPoint.x(), previousPoint.y(), point.x(), point.y(), side != 0, pDC, r, kBend);
            lastShifted = geometry.IsShifted(x);
        }
        previousPoint = point;
        lastTube = QPoint(x, y);
        side = 1 - side;
        records.MoveNext();
    }
    if (firstTube)
        DrawEndConnections(pDC, rules, *firstTube, firstShifted, lastTube, lastShifted, side, savedPen);
    if (savedPen)
        pDC->SelectObject(savedPen);
}

void CQuamboroView::DrawEndConnections(CDC* pDC, const CircuitLineRules& rules, const QPoint& firstTube,
                                       bool firstShifted, const QPoint& lastTube, bool lastShifted, int side,
                                       CPen*& savedPen)
{
    const CircuitLineRules::EndLines lines =
        rules.Plan({firstTube, firstShifted}, {lastTube, lastShifted}, side);
    const bool opposite = GetDocument()->m_headerPosition == 2;
    for (const CircuitLineRules::EndLine* line : {&lines.first, &lines.last}) {
        // With the header on the opposite side the pen around the left-frame
        // end is saved and selected again afterwards.
        const bool wrapped = opposite && line->leftFrameEnd;
        if (wrapped)
            savedPen = pDC->SelectObject(m_showOtherBendSide ? &m_hiddenBendPen : &m_bendPen);
        if (line->drawn)
            DrawConnection(line->x1, line->y, line->x2, line->y, line->side != 0, pDC, 0, kEndConnection);
        if (wrapped)
            pDC->SelectObject(savedPen);
    }
}

void CQuamboroView::DrawConnection(double x1, double y1, double x2, double y2, bool side, CDC* pDC, int r,
                                   int kind)
{
    const bool shown = side == m_showOtherBendSide;
    CPen* pen = &m_hiddenBendPen;
    if (shown)
        pen = kind == kEndConnection ? &m_connectionPen : &m_bendPen;
    pDC->SelectObject(pen);

    pDC->MoveTo(int(x1), int(y1));
    if (r == 0) {
        pDC->LineTo(int(x2), int(y2));
        return;
    }
    // Forward jumps bridge above the tube line, backward ones below it.
    pDC->LineTo(int(x1 + r), int(y1 - r));
    pDC->LineTo(int(x2 - r), int(y1 - r));
    pDC->LineTo(int(x2), int(y2));
}
