#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"
#include "layout_view/CircuitLineRules.h"
#include "layout_view/LayoutGeometry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>

// Painting: the tube grid and its numbers, the circuit ends, the coil's
// outline, the stored circuits' bends and the circuit being drawn. Only what
// meets the context's clip box is drawn, so a paint costs what shows on the
// screen, not the size of the coil.

namespace {
const QColor kCurrentCircuitColour(0, 0, 255);

// The widest pen (the bends) reaches this far beyond a figure's points.
constexpr int kPenReach = 8;
// How far a row or tube number reaches from its corner, in device pixels.
const QSize kNumberReach(100, 40);

// A number's text box, in logical units, from its top-left corner.
bool NumberVisible(CDC* pDC, const QPoint& at)
{
    const double unitsX = kNumberReach.width() / std::max(std::abs(pDC->ScaleX()), 1e-9);
    const double unitsY = kNumberReach.height() / std::max(std::abs(pDC->ScaleY()), 1e-9);
    const int width = int(std::min(unitsX, 1e9)), height = int(std::min(unitsY, 1e9));
    return pDC->RectVisible(QRect(at, QSize(width, height)));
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

// The set tube list as a set of (gas circuit, x, y), built once per paint:
// looking each circuit end up in the list would cost circuits x set tubes.
using GasTubes = std::set<std::tuple<int, int, int>>;
GasTubes GasTubesOf(const std::vector<infoQuamboriGas>& setTubes)
{
    GasTubes tubes;
    for (const infoQuamboriGas& element : setTubes)
        tubes.insert({element.gasCircuit, element.x, element.y});
    return tubes;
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
    if (pDC->RectVisible(QRect(QPoint(box.left - kPenReach, box.top - kPenReach),
                               QPoint(box.right + kPenReach, box.bottom + kPenReach))))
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
    // A coil stored with sizes the program cannot lay out is open without
    // its grid: it is drawn as no coil.
    if (!doc || doc->m_coilId == -1
        || !CoilSizeLimits::GridInRange(doc->m_rowCount, doc->m_tubeCount)) {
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
    const QRect clip = pDC->GetClipBox();
    const LayoutGeometry::Span rows = geometry.RowsMeeting(clip.left(), clip.right() + 1);
    const LayoutGeometry::Span tubes = geometry.TubesMeeting(clip.top(), clip.bottom() + 1);
    // In the order of a full paint (tube by tube, row by row), skipping what
    // lies outside the clip box; the first tube line walks every row for the
    // row numbers.
    for (int y = 1; y <= doc.m_tubeCount; ++y) {
        if (numbers) {
            const QPoint at = geometry.TubeNumberOrigin(y);
            if (NumberVisible(pDC, at))
                pDC->TextOut(at.x(), at.y(), QString::number(y));
        }
        const bool circles = !doc.m_multiCircuitMode && tubes.Contains(y);
        if (y != 1 && !circles)
            continue;
        const LayoutGeometry::Span walked = y == 1 ? LayoutGeometry::Span{1, doc.m_rowCount} : rows;
        for (int x = walked.first; x <= walked.last; ++x) {
            if (circles && rows.Contains(x))
                DrawTube(pDC, geometry, QPoint(x, y));
            if (y == 1 && numbers) {
                const QPoint at = geometry.RowNumberOrigin(x);
                if (NumberVisible(pDC, at))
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
    const GasTubes gasTubes = GasTubesOf(doc.m_setTubeList);
    for (int k = 0; k < 4; ++k) {
        CBrush* previous = brushes[k] ? pDC->SelectObject(brushes[k]) : nullptr;
        for (size_t i = 0; i < count; ++i) {
            const std::optional<QPoint> end =
                MultiCircuitEnd(doc.m_circuitType, doc.m_firstTubes[i], doc.m_lastTubes[i]);
            if (end && (k == 0 || gasTubes.count({k, end->x(), end->y()}) != 0))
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

    const LayoutGeometry geometry(doc->m_rowCount, doc->m_tubeCount, doc->m_staggered, m_staggerSideCopy);
    const CircuitLineRules rules(geometry, doc->m_connectionPosition, doc->m_headerPosition);
    CPen* savedPen = nullptr;
    // The circuits as the document parted the coil's rows into them, so
    // that a line joins exactly the tubes of one circuit; the side alternates
    // from tube to tube along each.
    for (const std::vector<QPoint>& circuit : doc->m_circuits) {
        if (circuit.empty())
            continue;
        const QPoint& firstTube = circuit.front();
        QPoint previousPoint = geometry.LinePoint(firstTube.x(), firstTube.y());
        pDC->MoveTo(previousPoint.x(), previousPoint.y());
        bool lastShifted = false;
        int side = 1;
        for (std::size_t i = 1; i < circuit.size(); ++i) {
            const QPoint& tube = circuit[i];
            const QPoint point = geometry.LinePoint(tube.x(), tube.y());
            const int r = CircuitLineRules::BridgeHeight(previousPoint, point, doc->m_staggered);
            DrawConnection(previousPoint.x(), previousPoint.y(), point.x(), point.y(), side != 0, pDC, r, kBend);
            lastShifted = geometry.IsShifted(tube.x());
            previousPoint = point;
            side = 1 - side;
        }
        DrawEndConnections(pDC, rules, firstTube, geometry.IsShifted(firstTube.x()), circuit.back(), lastShifted,
                           side, savedPen);
    }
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

    // A line wholly outside the clip box is not drawn; the position ends
    // where the line would have. The points are tube points (held within an
    // int's range by the geometry) and the bridge's corners r beside them.
    const int reachX = std::abs(r) + kPenReach, reachY = std::abs(r) + kPenReach;
    const QRect reach(QPoint(int(std::min(x1, x2)) - reachX, int(std::min(y1, y2)) - reachY),
                      QPoint(int(std::max(x1, x2)) + reachX, int(std::max(y1, y2)) + reachY));
    if (!pDC->RectVisible(reach)) {
        pDC->MoveTo(int(x2), int(y2));
        return;
    }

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
