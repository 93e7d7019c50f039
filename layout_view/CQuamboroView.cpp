#include "layout_view/CQuamboroView.h"

#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"

#include "data/CVumoDoc.h"
#include "layout_view/CDlgAntStampa.h"
#include "layout_view/CircuitLineRules.h"
#include "layout_view/LayoutGeometry.h"
#include "layout_view/PrintPageLayout.h"
#include "layout_view/PrintProfile.h"
#include "layout_view/TubeHitTest.h"
#include "layout_view/CircuitEditor.h"
#include "layout_view/CircuitPaste.h"
#include "platform/CFrameWnd.h"
#include "platform/CMenu.h"
#include "platform/MessageBoxPresenter.h"
#include "res/Resource.h"

#include <QContextMenuEvent>
#include <algorithm>
#include <optional>

namespace {
// Black to the eye, but not RGB(0, 0, 0).
const QColor kLineColour(1, 0, 0);
const QColor kHiddenColour(255, 0, 0);
const QColor kCurrentCircuitColour(0, 0, 255);
// The hidden side's dash: 8 units drawn, 4 skipped.
const std::vector<unsigned> kHiddenDash{8, 4};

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

// The printable width and height of a printing context's page.
QSize PrintableArea(const CDC* pDC)
{
    return QSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
}

bool InGasCircuit(const std::vector<infoQuamboriGas>& setTubes, int gasCircuit, const QPoint& tube)
{
    return std::any_of(setTubes.begin(), setTubes.end(), [&](const infoQuamboriGas& element) {
        return element.gasCircuit == gasCircuit && element.x == tube.x() && element.y == tube.y();
    });
}
}

CQuamboroView::CQuamboroView(QWidget* parent)
    : CZoomView(parent),
      m_outlinePen(PS_SOLID, 2, kLineColour),
      m_gridPen(PS_SOLID, 2, kLineColour),
      m_hiddenBendPen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_ROUND | PS_JOIN_ROUND, 2, kHiddenColour, kHiddenDash),
      m_bendPen(PS_SOLID, 8, kLineColour),
      m_connectionPen(PS_SOLID, 2, kLineColour)
{
    // The layout always starts at the top-left corner of the window.
    m_centring = false;

    MapCommand(ID_ZOOM_IN, &CQuamboroView::OnZoomIn);
    MapCommand(ID_ZOOM_OUT, &CQuamboroView::OnZoomOut);
    MapCommand(ID_ZOOM_TO_FIT, &CQuamboroView::OnZoomToFit);
    MapCommand(ID_STANDARD_ZOOM, &CQuamboroView::OnStandardZoom);

    MapCommand(ID_ADD_CIRCUIT, &CQuamboroView::OnAddCircuit);
    MapUpdateCommand(ID_ADD_CIRCUIT, &CQuamboroView::OnUpdateAddCircuit);
    MapCommand(ID_FINISH_CIRCUIT, &CQuamboroView::OnFinishCircuit);
    MapCommand(ID_REMOVE_LAST_TUBE, &CQuamboroView::OnRemoveLastTube);
    MapUpdateCommand(ID_REMOVE_LAST_TUBE, &CQuamboroView::OnUpdateRemoveLastTube);

    MapCommand(ID_REMOVE_CIRCUIT, &CQuamboroView::OnRemoveCircuit);
    MapUpdateCommand(ID_REMOVE_CIRCUIT, &CQuamboroView::OnUpdateRemoveCircuit);
    MapCommand(ID_CLEAR_LAYOUT, &CQuamboroView::OnClearLayout);
    MapUpdateCommand(ID_CLEAR_LAYOUT, &CQuamboroView::OnUpdateClearLayout);
    MapCommand(ID_DELETE_COIL, &CQuamboroView::OnDeleteCoil);
    MapUpdateCommand(ID_DELETE_COIL, &CQuamboroView::OnUpdateCoilOpen);
    MapCommand(ID_BEND_VIEW, &CQuamboroView::OnBendView);
    MapUpdateCommand(ID_BEND_VIEW, &CQuamboroView::OnUpdateBendView);
    MapCommand(ID_SECOND_ROW_UP, &CQuamboroView::OnSecondRowUp);
    MapUpdateCommand(ID_SECOND_ROW_UP, &CQuamboroView::OnUpdateSecondRowUp);
    MapCommand(ID_MULTI_CIRCUIT_MODE, &CQuamboroView::OnMultiCircuitMode);
    MapUpdateCommand(ID_MULTI_CIRCUIT_MODE, &CQuamboroView::OnUpdateMultiCircuitMode);

    MapCommand(ID_COPY_CIRCUIT, &CQuamboroView::OnCopyCircuit);
    MapUpdateCommand(ID_COPY_CIRCUIT, &CQuamboroView::OnUpdateCopyCircuit);
    MapCommand(ID_ADD_CIRCUIT_TO_SELECTION, &CQuamboroView::OnAddCircuitToSelection);
    MapCommand(ID_PASTE_CIRCUIT, &CQuamboroView::OnPasteCircuit);
    MapUpdateCommand(ID_PASTE_CIRCUIT, &CQuamboroView::OnUpdatePasteCircuit);
    MapCommand(ID_CREATE_SYMMETRIC_CIRCUIT, &CQuamboroView::OnCreateSymmetricCircuit);
    MapCommand(ID_CREATE_MIRRORED_SYMMETRIC_CIRCUIT, &CQuamboroView::OnCreateMirroredSymmetricCircuit);
    MapCommand(ID_GENERATE_SYMMETRIC_FOR_ALL, &CQuamboroView::OnGenerateSymmetricForAll);
    MapCommand(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL, &CQuamboroView::OnGenerateMirroredSymmetricForAll);

    MapCommand(ID_FILE_NEW, &CQuamboroView::OnNewCoil);
    MapCommand(ID_FILE_OPEN, &CQuamboroView::OnOpenCoil);
    MapCommand(ID_COIL_INFORMATION, &CQuamboroView::OnCoilInformation);
    MapUpdateCommand(ID_COIL_INFORMATION, &CQuamboroView::OnUpdateCoilOpen);

    MapCommand(ID_FILE_PRINT, &CQuamboroView::OnFilePrint);
    MapCommand(ID_FILE_PRINT_DIRECT, &CQuamboroView::OnFilePrintDirect);
    MapCommand(ID_FILE_PRINT_PREVIEW, &CQuamboroView::OnFilePrintPreview);
}

CQuamboroView::~CQuamboroView() = default;

CVumoDoc* CQuamboroView::GetDocument() const
{
    return static_cast<CVumoDoc*>(CView::GetDocument());
}

void CQuamboroView::OnInitialUpdate()
{
    // No coil is open yet: a small drawing at 1:1.
    SetZoomExtents(100, 100, QSize(0, 0), QSize(0, 0));
    CZoomView::OnInitialUpdate();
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

void CQuamboroView::OnZoomIn()
{
    SetZoomMode(m_zoomMode == 1 ? 0 : 1);
    Invalidate();
}

void CQuamboroView::OnZoomOut()
{
    SetZoomMode(m_zoomMode == 2 ? 0 : 2);
    Invalidate();
}

void CQuamboroView::OnZoomToFit()
{
    ZoomToFit();
    Invalidate();
}

void CQuamboroView::OnStandardZoom()
{
    const CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    const QSize extents = LayoutGeometry::StandardExtents(doc->m_rowCount, doc->m_tubeCount, doc->m_staggered);
    SetZoomExtents(extents.width(), extents.height(), QSize(0, 0), QSize(0, 0));
    Invalidate();
}

QPoint CQuamboroView::HitTestTube(QPoint point)
{
    const CVumoDoc* doc = GetDocument();
    if (!doc)
        return TubeHitTest::NoTube();
    DeviceToLogical(&point, 1);
    return TubeHitTest::TubeAt(point, *doc);
}

void CQuamboroView::OnLButtonUp(unsigned flags, QPoint point)
{
    if (CVumoDoc* doc = GetDocument(); doc && m_drawing.OnTubeClicked(*doc, HitTestTube(point)))
        Invalidate();
    // Every release also ends a zoom drag or zooms, a click on a tube already
    // clicked included, so the mouse is never left held.
    CZoomView::OnLButtonUp(flags, point);
}

void CQuamboroView::OnRButtonUp(unsigned, QPoint point)
{
    CVumoDoc* doc = GetDocument();
    if (doc && m_drawing.OnRightButton(*doc)) {
        Invalidate();
        return;
    }
    OnContextMenu(viewport()->mapToGlobal(point));
}

void CQuamboroView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
        return;
    }
    if (event->reason() == QContextMenuEvent::Keyboard) {
        event->accept();
        OnContextMenu(QPoint(-1, -1));
        return;
    }
    CZoomView::contextMenuEvent(event);
}

void CQuamboroView::OnContextMenu(QPoint screenPoint)
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    if (screenPoint == QPoint(-1, -1))
        screenPoint = viewport()->mapToGlobal(QPoint(0, 0)) + QPoint(5, 5);
    m_menuTube = HitTestTube(viewport()->mapFromGlobal(screenPoint));
    if (!CircuitEditor::SelectCircuitAt(*doc, m_menuTube))
        return;

    CMenu menu;
    if (!menu.LoadMenu(doc->m_multiCircuitMode ? IDR_MULTI_CIRCUIT_MENU : IDR_CIRCUIT_MENU))
        return;
    // The frame owns the menu, so that its commands take the frame's route
    // (the split view's panes first) and its items the update handlers' state.
    CCmdTarget* owner = CFrameWnd::GetParentFrame(this);
    if (!owner)
        owner = this;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x(), screenPoint.y(), owner);
    menu.DestroyMenu();
}

bool CQuamboroView::IsDrawing() const
{
    const CVumoDoc* doc = GetDocument();
    return doc && m_drawing.IsDrawing(*doc);
}

void CQuamboroView::OnRemoveCircuit()
{
    if (CVumoDoc* doc = GetDocument(); doc && CircuitEditor::RemoveSelectedCircuit(*doc))
        Invalidate();
}

void CQuamboroView::OnUpdateRemoveCircuit(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->Enable(doc && !IsDrawing()
                   && !(doc->m_multiCircuitMode ? doc->m_setTubeList.empty() : doc->m_circuits.empty()));
}

void CQuamboroView::OnClearLayout()
{
    CVumoDoc* doc = GetDocument();
    if (!doc || AfxMessageBox(QStringLiteral("Do you want to reset the current circuit layout"), MB_YESNO) != IDYES)
        return;
    if (CircuitEditor::ClearLayout(*doc))
        Invalidate();
}

void CQuamboroView::OnUpdateClearLayout(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && !GetDocument()->m_circuits.empty());
}

void CQuamboroView::OnDeleteCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    if (!doc->m_coordinates) {
        AfxMessageBox(QStringLiteral("There is no currnet coil to remove\nOperation aborted"), MB_OK);
        return;
    }
    if (AfxMessageBox(QStringLiteral("Do you want to delete the current layout from circuits database ?"), MB_YESNO)
        != IDYES)
        return;
    if (CircuitEditor::DeleteCoil(*doc))
        Invalidate();
}

void CQuamboroView::OnBendView()
{
    m_showOtherBendSide = !m_showOtherBendSide;
    Invalidate();
}

void CQuamboroView::OnUpdateBendView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_showOtherBendSide ? 1 : 0);
}

void CQuamboroView::OnSecondRowUp()
{
    if (CVumoDoc* doc = GetDocument()) {
        CircuitEditor::ToggleSecondRowUp(*doc);
        Invalidate();
    }
}

void CQuamboroView::OnUpdateSecondRowUp(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetDocument() && GetDocument()->m_secondRowUp != 0 ? 1 : 0);
}

void CQuamboroView::OnMultiCircuitMode()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_multiCircuitMode = !doc->m_multiCircuitMode;
    // The frame has swapped the single and the split view when this returns.
    if (CFrameWnd* frame = CFrameWnd::GetParentFrame(this))
        frame->SendMessage(UWM_SWITCH_VIEW);
    doc->UpdateAllViews(this, HINT_MULTI_CIRCUIT_MODE);
    m_drawing.Discard();
    Invalidate();
    if (!doc->m_multiCircuitMode) {
        OnStandardZoom();
        OnZoomToFit();
    }
}

void CQuamboroView::OnUpdateMultiCircuitMode(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->SetCheck(doc && doc->m_multiCircuitMode ? 1 : 0);
    pCmdUI->Enable(doc && (doc->m_circuitType == 2 || doc->m_circuitType == 6));
}

void CQuamboroView::OnCopyCircuit()
{
    if (CVumoDoc* doc = GetDocument())
        CircuitPaste(*doc, m_circuitClipboard).Copy(doc->m_selectedCircuit, m_appendToClipboard);
}

void CQuamboroView::OnUpdateCopyCircuit(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && !IsDrawing() && !GetDocument()->m_circuits.empty());
}

void CQuamboroView::OnAddCircuitToSelection()
{
    m_appendToClipboard = true;
    OnCopyCircuit();
    m_appendToClipboard = false;
}

void CQuamboroView::OnPasteCircuit()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    CircuitPaste(*doc, m_circuitClipboard).Paste(m_menuTube, {m_pasteSymmetric, m_pasteMirrored});
    m_redrawCurrentCircuit = 0;
    Invalidate();
}

void CQuamboroView::OnUpdatePasteCircuit(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_circuitClipboard.empty() && !IsDrawing());
}

void CQuamboroView::PasteImageOfSelected(bool mirrored)
{
    CVumoDoc* doc = GetDocument();
    if (!doc || doc->m_selectedCircuit == 0
        || !CircuitPaste(*doc, m_circuitClipboard).Copy(doc->m_selectedCircuit, false))
        return;
    m_pasteSymmetric = true;
    m_pasteMirrored = mirrored;
    OnPasteCircuit();
    m_pasteSymmetric = false;
    m_pasteMirrored = false;
}

void CQuamboroView::OnCreateSymmetricCircuit()
{
    PasteImageOfSelected(false);
}

void CQuamboroView::OnCreateMirroredSymmetricCircuit()
{
    PasteImageOfSelected(true);
}

void CQuamboroView::OnGenerateSymmetricForAll()
{
    if (CVumoDoc* doc = GetDocument()) {
        CircuitPaste(*doc, m_circuitClipboard).PasteImagesOfAll(false);
        Invalidate();
    }
}

void CQuamboroView::OnGenerateMirroredSymmetricForAll()
{
    if (CVumoDoc* doc = GetDocument()) {
        CircuitPaste(*doc, m_circuitClipboard).PasteImagesOfAll(true);
        Invalidate();
    }
}

void CQuamboroView::OnAddCircuit()
{
    if (CVumoDoc* doc = GetDocument())
        m_drawing.OnAddCircuit(*doc);
}

void CQuamboroView::OnUpdateAddCircuit(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && m_drawing.CanAddCircuit(*GetDocument()));
}

void CQuamboroView::FinishCircuit()
{
    if (CVumoDoc* doc = GetDocument())
        m_drawing.FinishCircuit(*doc);
}

void CQuamboroView::OnFinishCircuit()
{
    if (CVumoDoc* doc = GetDocument(); doc && m_drawing.OnFinishCircuit(*doc))
        Invalidate();
}

void CQuamboroView::OnRemoveLastTube()
{
    if (CVumoDoc* doc = GetDocument(); doc && m_drawing.OnRemoveLastTube(*doc))
        Invalidate();
}

void CQuamboroView::OnUpdateRemoveLastTube(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && m_drawing.CanRemoveLastTube(*GetDocument()));
}

long CQuamboroView::OnViewShown()
{
    m_drawing.Discard();
    OnStandardZoom();
    OnZoomToFit();
    return 1;
}

void CQuamboroView::OnUpdate(CView* sender, int hint)
{
    if (const CVumoDoc* doc = GetDocument())
        m_drawing.DiscardIfStale(*doc);
    CZoomView::OnUpdate(sender, hint);
}

long CQuamboroView::WindowProc(unsigned message, unsigned long wParam, long lParam)
{
    if (message == UWM_VIEW_SHOWN)
        return OnViewShown();
    return CZoomView::WindowProc(message, wParam, lParam);
}

void CQuamboroView::OnNewCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_newCoilMode = 1;
    CDlgBatinfo dialog(*doc);
    if (dialog.DoModal() == IDOK) {
        m_circuitClipboard.clear();
        Invalidate();
    }
}

void CQuamboroView::OnCoilInformation()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_newCoilMode = 0;
    CDlgBatinfo dialog(*doc);
    dialog.DoModal();
    Invalidate();
}

void CQuamboroView::OnOpenCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    if (m_tubesToPlace != 0) {
        // A normal circuit keeps the tubes clicked so far; an unfinished gas
        // circuit is dropped, so no tube is ever stored twice.
        if (!doc->m_multiCircuitMode)
            FinishCircuit();
        m_tubesToPlace = 0;
        m_currentCircuit.clear();
        Invalidate();
    }
    CDlgRicercaBat dialog(*doc);
    if (dialog.DoModal() == IDOK)
        OnStandardZoom();
}

void CQuamboroView::OnUpdateCoilOpen(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->Enable(doc && doc->m_coordinates && doc->m_coilId >= 0);
}

bool CQuamboroView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return false;
    // The options are asked for whatever the print preparation answered.
    const bool prepared = DoPreparePrinting(pInfo);
    CDlgAntStampa dialog(*doc);
    if (dialog.DoModal() != IDOK)
        return false;
    m_printHeight = dialog.m_coilHeightValue;
    m_printTopDistance = dialog.m_distanceFromTopValue;
    PrintProfile::Write(m_printHeight, m_printTopDistance);
    return prepared;
}

void CQuamboroView::OnPrint(CDC* pDC, CPrintInfo*)
{
    // A coil height of no size lays nothing out: the page stays empty.
    if (m_printHeight <= 0)
        return;
    pDC->SetGraphicsMode(GM_ADVANCED);
    pDC->SetWorldTransform(PrintPageLayout::QuarterTurn());
    OnDraw(pDC);
    pDC->SetGraphicsMode(GM_COMPATIBLE);
}

void CQuamboroView::OnEndPrinting(CDC*, CPrintInfo*)
{
    OnStandardZoom();
}

void CQuamboroView::FitAspectRatio(CDC* pDC, const QSize& logical, QSize& device, QPoint& offset)
{
    if (pDC && pDC->IsPrinting())
        device = PrintPageLayout::DeviceSize(m_printHeight, PrintableArea(pDC));
    CZoomView::FitAspectRatio(pDC, logical, device, offset);
}

void CQuamboroView::GetPrintOrigin(QPoint& origin, CDC* pDC)
{
    origin = PrintPageLayout::Origin(m_printTopDistance, PrintableArea(pDC), pDC->GetViewportExt().height());
}

void CQuamboroView::OnFilePrintPreview()
{
    ZoomToFit();
    CZoomView::OnFilePrintPreview();
}
