#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"
#include "layout_view/CircuitEditor.h"
#include "layout_view/LayoutGeometry.h"
#include "layout_view/TubeHitTest.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CMenu.h"
#include "res/Resource.h"

#include <QContextMenuEvent>

// The mouse and the commands that go with it: the zoom modes, drawing a
// circuit by clicking its tubes, and the circuit context menus.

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

QSize CQuamboroView::StandardExtents() const
{
    const CVumoDoc* doc = GetDocument();
    // A coil open without its grid has the extents of no coil.
    if (!doc || !CoilSizeLimits::GridInRange(doc->m_rowCount, doc->m_tubeCount))
        return QSize(100, 100);
    return LayoutGeometry::StandardExtents(doc->m_rowCount, doc->m_tubeCount, doc->m_staggered);
}

void CQuamboroView::OnStandardZoom()
{
    const CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    const QSize extents = StandardExtents();
    SetZoomExtents(extents.width(), extents.height(), QSize(0, 0), QSize(0, 0));
    m_laidOutCoil = doc->m_coilId;
    m_laidOutExtents = extents;
    Invalidate();
}

void CQuamboroView::FollowOpenCoil()
{
    const CVumoDoc* doc = GetDocument();
    // With no coil open there is nothing to lay out: the zoom stays.
    if (!doc || doc->m_coilId < 0)
        return;
    if (doc->m_coilId != m_laidOutCoil || StandardExtents() != m_laidOutExtents)
        OnStandardZoom();
}

void CQuamboroView::showEvent(QShowEvent* event)
{
    CZoomView::showEvent(event);
    FollowOpenCoil();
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
    CVumoDoc* doc = GetDocument();
    const QPoint tube = HitTestTube(point);
    // A tube already clicked for the circuit being drawn: the release only
    // ends a zoom drag, so that the mouse is not left held, and does not zoom.
    if (doc && m_drawing.IsClickedAlready(*doc, tube)) {
        EndDrag();
        return;
    }
    if (doc && m_drawing.OnTubeClicked(*doc, tube))
        Invalidate();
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
