#pragma once
// The scrolling view that shows a drawing of fixed logical size at an
// adjustable scale. Drawing code works in logical units; the view maps them
// onto the window through an anisotropic mapping whose window extent is the
// logical size and whose viewport extent is the current device size.
//
// Zoom modes turn left clicks into zoom requests: mode 1 zooms in (drag a
// rectangle, or click), mode 2 zooms out (click). The right button cancels a
// drag, or leaves zoom mode.

#include "platform/framework/CScrollView.h"
#include "platform/drawing/RubberBandOverlay.h"

#include <QCursor>
#include <QRect>
#include <QSize>

class CZoomView : public CScrollView {
    Q_OBJECT
public:
    explicit CZoomView(QWidget* parent = nullptr);
    ~CZoomView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnDraw(CDC* pDC) override {}

    // Hooks for the subclass.
    // After every change of scale or extents.
    virtual void OnZoomScaleChanged() {}
    // Shrinks one extent of device so that it has the aspect ratio of
    // logical; offset receives what was removed. pDC may be null.
    virtual void FitAspectRatio(CDC* pDC, const QSize& logical, QSize& device, QPoint& offset);
    // Sets the viewport origin of a printed page.
    virtual void GetPrintOrigin(QPoint& origin, CDC* pDC) {}

    // A new logical size with page and line steps in logical units (0 on an
    // axis = default); the scale goes back to 1.
    bool SetZoomExtents(int cx, int cy, QSize page = QSize(0, 0), QSize line = QSize(0, 0));
    void RecalcScrollSteps();
    // Multiply or divide the scale by factor, keeping point (logical) at the
    // centre of the client area.
    bool ZoomInAt(QPoint point, float factor);
    bool ZoomOutAt(QPoint point, float factor);
    // Zooms so that the rectangle (logical, corners in any order) fills the
    // client area; one smaller than 10 pixels both ways is a click.
    bool ZoomToLogicalRect(const QRect& rect);
    // The whole drawing in the client area, aspect ratio kept.
    bool ZoomToFit();
    // 0 off, 1 zoom in, 2 zoom out; the cursor follows.
    void SetZoomMode(int mode);
    bool CentreOnLogical(QPoint point);
    // Client coordinates <-> logical units, in place.
    void DeviceToLogical(QPoint* points, int count = 1);
    void LogicalToDevice(QPoint* points, int count = 1);
    // Swaps coordinates so that left <= right and top <= bottom.
    static void OrderRectCorners(QRect& rect);
    // The drag rectangle's inverting outline; drawing it twice removes it.
    void DrawRubberBand(CDC* pDC, const QRect& rect);

    int GetZoomMode() const { return m_zoomMode; }
    float GetZoomScale() const { return m_zoomScale; }
    bool IsDragging() const { return m_dragging; }
    const QCursor& GetZoomCursor() const { return m_zoomCursor; }

protected:
    void OnPaint(CDC* pDC) override;
    void OnLButtonDown(unsigned flags, QPoint point) override;
    void OnLButtonUp(unsigned flags, QPoint point) override;
    void OnRButtonDown(unsigned flags, QPoint point) override;
    void OnMouseMove(unsigned flags, QPoint point) override;
    // The cursor over the client area: the zoom cursor in a zoom mode.
    void OnSetCursor();
    // Ends a drag in progress without zooming: the band goes, the mode stays.
    void EndDrag();

    int m_zoomMode = 0;
    bool m_dragging = false;
    // Left/top where the drag began, right/bottom the latest mouse position;
    // not ordered while dragging.
    QRect m_dragRect{QPoint(0, 0), QPoint(0, 0)};
    QSize m_baseTotalSize{0, 0};
    QSize m_basePageSize{0, 0};
    QSize m_baseLineSize{0, 0};
    QCursor m_zoomCursor;
    // Device units per logical unit.
    float m_zoomScale = 1.0f;

private:
    // Scale and device size together, then steps, centring and the notice.
    void ApplyScale(float scale, QPoint centre);

    RubberBandOverlay m_rubberBand;
};
