/*
 * Shows a drawing of fixed logical size at an adjustable scale. OnPrepareDC rebuilds the
 * logical-to-device mapping on each device context it is given. On screen the mapping uses the
 * scaled device size, the scroll position and optional centring; on a printed page it uses the
 * printable area shaped by FitAspectRatio and GetPrintOrigin. Every change of scale goes through
 * ApplyScale or ZoomToFit, and both end with OnZoomScaleChanged. The mouse handlers turn zoom
 * modes into zoom calls, and DrawRubberBand draws the drag outline before and after each move.
 */
#include "layout_view/CZoomView.h"

#include "layout_view/ZoomScale.h"
#include "platform/drawing/ZoomCursor.h"

#include <algorithm>
#include <cstdlib>

namespace {
constexpr float kClickZoomFactor = 1.25f;
// A drag shorter than this (pixels, both ways) counts as a click.
constexpr int kSmallestDrag = 10;
}

CZoomView::CZoomView(QWidget* parent) : CScrollView(parent), m_zoomCursor(ZoomCursor::Load())
{
    m_centring = true;
}

CZoomView::~CZoomView() = default;

void CZoomView::OnPrepareDC(CDC* pDC, CPrintInfo*)
{
    // The window extent is the logical size and the viewport extent the device size, so x and y
    // scale separately: a logical x maps to x * device width / logical width.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(m_totalLog);
    QPoint origin(0, 0);
    // A printed page starts from the printable area; FitAspectRatio may shrink it, and
    // GetPrintOrigin then sets the origin.
    if (pDC->IsPrinting()) {
        QSize extent(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        FitAspectRatio(pDC, m_totalLog, extent, origin);
        pDC->SetViewportExt(extent);
        GetPrintOrigin(origin, pDC);
    } else {
        pDC->SetViewportExt(m_totalDev);
        origin = -GetScrollPosition();
        // Centring replaces the scroll offset on any axis where the drawing is smaller than the
        // client area: a client 800 wide and a drawing 600 wide give an x origin of 100.
        if (m_centring) {
            const QSize client = GetClientSize();
            if (m_totalDev.width() < client.width())
                origin.setX((client.width() - m_totalDev.width()) / 2);
            if (m_totalDev.height() < client.height())
                origin.setY((client.height() - m_totalDev.height()) / 2);
        }
    }
    pDC->SetViewportOrg(origin);
}

void CZoomView::FitAspectRatio(CDC*, const QSize& logical, QSize& device, QPoint& offset)
{
    ZoomScale::FitAspect(logical, device, offset);
}

bool CZoomView::SetZoomExtents(int cx, int cy, QSize page, QSize line)
{
    // A drawing of no extent could not be scaled; it is one unit at least.
    m_totalLog = QSize(std::max(1, cx), std::max(1, cy));
    // This also resets the base sizes and the scale, so zooming starts again from 1.
    m_mapMode = MM_ANISOTROPIC;
    m_totalDev = m_totalLog; // the default extents map one to one
    m_baseTotalSize = m_totalDev;
    m_basePageSize = page;
    m_baseLineSize = line;
    m_zoomScale = 1.0f;
    RecalcScrollSteps();
    OnZoomScaleChanged();
    return true;
}

void CZoomView::RecalcScrollSteps()
{
    ZoomScale::ScrollSteps(m_totalDev, m_basePageSize, m_baseLineSize, m_pageDev, m_lineDev);
    UpdateBars();
    Invalidate(true);
}

void CZoomView::ApplyScale(float scale, QPoint centre)
{
    // The scale is bounded against the base size, and the device size is always derived from the
    // bounded value.
    m_zoomScale = ZoomScale::Bound(scale, m_baseTotalSize);
    m_totalDev = ZoomScale::Scaled(m_baseTotalSize, m_zoomScale);
    RecalcScrollSteps();
    CentreOnLogical(centre);
    OnZoomScaleChanged();
}

bool CZoomView::ZoomInAt(QPoint point, float factor)
{
    // With a factor of 1.25, a scale of 2 becomes 2.5 before the bound is applied.
    ApplyScale(m_zoomScale * factor, point);
    return true;
}

bool CZoomView::ZoomOutAt(QPoint point, float factor)
{
    ApplyScale(m_zoomScale / factor, point);
    return true;
}

bool CZoomView::ZoomToLogicalRect(const QRect& rect)
{
    QRect ordered = rect;
    OrderRectCorners(ordered);
    const QPoint centre((ordered.left() + ordered.right()) / 2, (ordered.top() + ordered.bottom()) / 2);
    QPoint corners[2] = {ordered.topLeft(), ordered.bottomRight()};
    // The size is measured in device pixels, so the click threshold does not depend on the zoom. A
    // drag of 6 by 8 pixels counts as a click and zooms in by 1.25 at the centre.
    LogicalToDevice(corners, 2);
    const int across = std::abs(corners[1].x() - corners[0].x());
    const int down = std::abs(corners[1].y() - corners[0].y());
    if (std::max(across, down) < kSmallestDrag)
        return ZoomInAt(centre, kClickZoomFactor);

    // The new scale fills the client area with the rectangle's logical width and height.
    ApplyScale(ZoomScale::ToFillRect(GetClientSize(), ordered.right() - ordered.left(),
                                     ordered.bottom() - ordered.top()),
               centre);
    return true;
}

bool CZoomView::ZoomToFit()
{
    // A window with no room still shows the drawing one pixel large.
    const QSize client = GetTrueClientSize();
    QSize device(std::max(1, client.width()), std::max(1, client.height()));
    QPoint offset;
    FitAspectRatio(nullptr, m_totalLog, device, offset);
    // The floor is applied again because FitAspectRatio may shrink an extent to zero.
    device = QSize(std::max(1, device.width()), std::max(1, device.height()));

    // Only the width sets the scale, since FitAspectRatio has already matched the aspect ratio. A
    // base 1000 wide fitted into 500 pixels gives a scale of 0.5.
    const float scale = float(device.width()) / float(m_baseTotalSize.width());
    m_zoomScale = ZoomScale::Bound(scale, m_baseTotalSize);
    // When the bound leaves the scale unchanged, the fitted size is used exactly. Otherwise the
    // size is recomputed from the bounded scale.
    m_totalDev = m_zoomScale == scale ? device : ZoomScale::Scaled(m_baseTotalSize, m_zoomScale);
    UpdateBars();
    Invalidate(true);
    OnZoomScaleChanged();
    return true;
}

void CZoomView::SetZoomMode(int mode)
{
    // Choosing the current mode again changes nothing, and a drag in progress continues.
    if (mode == m_zoomMode)
        return;
    // A command that changes the mode in the middle of a drag ends the drag:
    // its release would no longer zoom, and its band would stay behind.
    if (m_dragging) {
        m_dragging = false;
        m_rubberBand.Clear();
        Invalidate(false);
    }
    m_zoomMode = mode;
    OnSetCursor();
}

void CZoomView::OnSetCursor()
{
    SetCursor(m_zoomMode != 0 ? m_zoomCursor : QCursor(Qt::ArrowCursor));
}

bool CZoomView::CentreOnLogical(QPoint point)
{
    // The device point is taken relative to the scrolled content before CenterOnPoint uses it.
    LogicalToDevice(&point, 1);
    CenterOnPoint(point + GetScrollPosition());
    return true;
}

void CZoomView::DeviceToLogical(QPoint* points, int count)
{
    // A fresh context is prepared on each call, so the conversion follows the current scale,
    // scroll and centring.
    CDC dc(viewport());
    OnPrepareDC(&dc);
    dc.DPtoLP(points, count);
}

void CZoomView::LogicalToDevice(QPoint* points, int count)
{
    CDC dc(viewport());
    OnPrepareDC(&dc);
    dc.LPtoDP(points, count);
}

void CZoomView::OrderRectCorners(QRect& rect)
{
    if (rect.left() > rect.right()) {
        const int left = rect.right();
        rect.setRight(rect.left());
        rect.setLeft(left);
    }
    if (rect.top() > rect.bottom()) {
        const int top = rect.bottom();
        rect.setBottom(rect.top());
        rect.setTop(top);
    }
}

void CZoomView::DrawRubberBand(CDC* pDC, const QRect& rect)
{
    // During a paint the outline is drawn at once.
    if (pDC->CanPaint()) {
        RubberBandOverlay::DrawOutline(pDC, rect);
        return;
    }
    // Outside a paint the outline is kept and inverted over the next paint.
    m_rubberBand.Toggle(rect);
    Invalidate(false);
}

void CZoomView::OnPaint(CDC* pDC)
{
    CScrollView::OnPaint(pDC);
    // The band is painted after the view so that it lies over the drawing.
    if (!m_rubberBand.IsEmpty()) {
        CDC band(pDC->GetPainter());
        OnPrepareDC(&band);
        m_rubberBand.Paint(&band);
    }
}

void CZoomView::OnLButtonDown(unsigned, QPoint point)
{
    // Only mode 1 starts a drag; mode 2 acts on the release.
    if (m_zoomMode != 1)
        return;
    // The button is held by this window until it is released (Qt's implicit
    // mouse grab), so the release always arrives here.
    m_dragging = true;
    m_rubberBand.Clear();
    DeviceToLogical(&point, 1);
    // Both corners start at the press point in logical units.
    m_dragRect = QRect(point, point);
    SetCursor(QCursor(Qt::CrossCursor));
}

void CZoomView::OnMouseMove(unsigned, QPoint point)
{
    if (!m_dragging || m_zoomMode != 1)
        return;
    CDC dc(viewport());
    OnPrepareDC(&dc);
    // The old outline is erased before the corner moves, then drawn again at the new position.
    DrawRubberBand(&dc, m_dragRect);
    dc.DPtoLP(&point, 1);
    m_dragRect.setBottomRight(point);
    DrawRubberBand(&dc, m_dragRect);
}

void CZoomView::OnLButtonUp(unsigned, QPoint point)
{
    if (m_zoomMode == 1 && m_dragging) {
        m_dragging = false;
        SetCursor(m_zoomCursor);
        CDC dc(viewport());
        OnPrepareDC(&dc);
        // The last outline is removed before zooming so that none remains drawn at the old scale.
        DrawRubberBand(&dc, m_dragRect);
        ZoomToLogicalRect(m_dragRect);
    } else if (m_zoomMode == 2) {
        DeviceToLogical(&point, 1);
        // Zooms out at the clicked point: the scale is divided by 1.25.
        ZoomOutAt(point, kClickZoomFactor);
    }
}

void CZoomView::OnRButtonDown(unsigned, QPoint)
{
    // A right click during a drag cancels only the drag; the zoom mode stays.
    if (m_dragging) {
        EndDrag();
        return;
    }
    m_zoomMode = 0;
    OnSetCursor();
}

void CZoomView::EndDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // Only mode 1 draws a band, so only in that mode is there one to erase.
    if (m_zoomMode == 1) {
        CDC dc(viewport());
        OnPrepareDC(&dc);
        DrawRubberBand(&dc, m_dragRect);
    }
    OnSetCursor();
}
