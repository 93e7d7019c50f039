/*
 * Connects Qt scroll-area events to the framework view's virtual handlers. Each paint makes two
 * device contexts on one painter clipped to the damaged rectangle: an unprepared one for
 * OnEraseBkgnd, then one that OnPaint maps with OnPrepareDC before OnDraw. OnPrepareDC sets the
 * viewport origin from the scroll bar values. UpdateBars takes the scroll ranges from m_totalDev,
 * m_pageDev and m_lineDev, and every resize calls it. Mouse buttons and moves reach the handlers
 * as MK_ flags plus a viewport point, and the print commands go to ViewPrinting.
 */
#include "platform/framework/CScrollView.h"

#include "platform/framework/ViewPrinting.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
// Reads the buttons Qt reports as held for this event, plus Shift and Control; Alt and other
// modifiers add no flag.
unsigned KeyFlags(const QMouseEvent* event)
{
    unsigned flags = 0;
    if (event->buttons() & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (event->buttons() & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// The range runs from 0 to total minus client, never below 0, so a drawing no bigger than the
// client area cannot scroll: total 800 and client 500 give 0..300. Steps are at least 1, so zero
// page or line sizes still move the bar.
void SetBar(QScrollBar* bar, int total, int client, int page, int line)
{
    bar->setRange(0, std::max(0, total - client));
    bar->setPageStep(std::max(1, page));
    bar->setSingleStep(std::max(1, line));
}
}

CScrollView::CScrollView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Mouse moves arrive without a button held, as window messages do.
    viewport()->setMouseTracking(true);
    // The view erases and paints every pixel itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

CScrollView::~CScrollView() = default;

void CScrollView::OnPrepareDC(CDC* pDC, CPrintInfo*)
{
    // The scroll offset is applied only on screen; a printed page starts at the drawing's own
    // origin. With the bars at (40, 120), device (0, 0) shows device point (40, 120) of the whole
    // drawing.
    pDC->SetMapMode(m_mapMode);
    if (!pDC->IsPrinting())
        pDC->SetViewportOrg(-GetScrollPosition());
}

void CScrollView::OnUpdate(CView*, int)
{
    // Sender and hint are ignored.
    Invalidate(true);
}

bool CScrollView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CScrollView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

bool CScrollView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return ViewPrinting::PreparePrinting(this, *pInfo);
}

void CScrollView::OnFilePrint()
{
    ViewPrinting::Print(*this, false);
}

void CScrollView::OnFilePrintDirect()
{
    ViewPrinting::Print(*this, true);
}

void CScrollView::OnFilePrintPreview()
{
    ViewPrinting::Preview(*this);
}

QPoint CScrollView::GetScrollPosition() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CScrollView::ScrollToPosition(QPoint position)
{
    // Each coordinate is pinned into its bar's range: with a maximum of 300, asking for 450 gives
    // 300 and asking for -20 gives 0.
    horizontalScrollBar()->setValue(std::clamp(position.x(), 0, horizontalScrollBar()->maximum()));
    verticalScrollBar()->setValue(std::clamp(position.y(), 0, verticalScrollBar()->maximum()));
}

void CScrollView::CenterOnPoint(QPoint centre)
{
    const QSize client = GetClientSize();
    // A client area of 600 x 400 centred on (1000, 300) asks for (700, 100); near the drawing's
    // edges ScrollToPosition's clamping leaves the point off-centre.
    ScrollToPosition(QPoint(centre.x() - client.width() / 2, centre.y() - client.height() / 2));
}

QSize CScrollView::GetTrueClientSize() const
{
    return maximumViewportSize();
}

QSize CScrollView::GetClientSize() const
{
    return viewport()->size();
}

void CScrollView::UpdateBars()
{
    // Showing or hiding one bar changes the room of the other: settle.
    for (int pass = 0; pass < 3; ++pass) {
        const QSize before = viewport()->size();
        SetBar(horizontalScrollBar(), m_totalDev.width(), before.width(), m_pageDev.width(), m_lineDev.width());
        SetBar(verticalScrollBar(), m_totalDev.height(), before.height(), m_pageDev.height(), m_lineDev.height());
        // Qt shows or hides the bars later, from the event loop; lay them out
        // now, so that the client size and the scrolling that follow (a zoom
        // centring its point) see the bars as they will be.
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &layout);
        // Stop once a pass leaves the viewport size unchanged.
        if (viewport()->size() == before)
            break;
    }
}

void CScrollView::Invalidate(bool)
{
    viewport()->update();
}

void CScrollView::SetCursor(const QCursor& cursor)
{
    viewport()->setCursor(cursor);
}

bool CScrollView::OnEraseBkgnd(CDC* pDC)
{
    // Without a painter nothing is filled, but true is still returned. The fill covers the client
    // area in device coordinates, ignoring any scroll offset.
    if (QPainter* painter = pDC->GetPainter())
        painter->fillRect(QRect(QPoint(0, 0), GetClientSize()), palette().color(QPalette::Base));
    return true;
}

void CScrollView::OnPaint(CDC* pDC)
{
    // Null print information means OnPrepareDC applies the scroll offset.
    OnPrepareDC(pDC, nullptr);
    OnDraw(pDC);
}

void CScrollView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The area being repainted is the drawing code's clip box.
    painter.setClipRect(event->rect());
    {
        // The block ends the erase context before the drawing context is made on the same painter.
        CDC erase(&painter);
        OnEraseBkgnd(&erase);
    }
    CDC dc(&painter);
    OnPaint(&dc);
}

void CScrollView::resizeEvent(QResizeEvent* event)
{
    // The base class runs first so that UpdateBars sees the viewport at its new size.
    QAbstractScrollArea::resizeEvent(event);
    UpdateBars();
}

void CScrollView::scrollContentsBy(int, int)
{
    // The mapping follows the scroll position: repaint everything.
    viewport()->update();
}

void CScrollView::DispatchButton(QMouseEvent* event, ButtonHandler left, ButtonHandler right)
{
    // The point is relative to the viewport. Only left and right buttons are dispatched; a
    // middle-button press calls no handler.
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        (this->*left)(KeyFlags(event), point);
    else if (event->button() == Qt::RightButton)
        (this->*right)(KeyFlags(event), point);
}

void CScrollView::mousePressEvent(QMouseEvent* event)
{
    DispatchButton(event, &CScrollView::OnLButtonDown, &CScrollView::OnRButtonDown);
}

void CScrollView::mouseReleaseEvent(QMouseEvent* event)
{
    DispatchButton(event, &CScrollView::OnLButtonUp, &CScrollView::OnRButtonUp);
}

void CScrollView::mouseMoveEvent(QMouseEvent* event)
{
    // Because of mouse tracking, this also runs with no button held, and then the flags carry no
    // button bits.
    OnMouseMove(KeyFlags(event), event->position().toPoint());
}

void CScrollView::keyPressEvent(QKeyEvent* event)
{
    // Shift+F10 asks for the context menu as the Menu key does.
    if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        // The keyboard menu is placed at the viewport centre. Sent to the viewport, it comes back
        // through contextMenuEvent to OnContextMenu. The keypad bit is masked off, but
        // Ctrl+Shift+F10 does not match.
        const QPoint at = viewport()->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at), event->modifiers());
        QCoreApplication::sendEvent(viewport(), &menu);
        event->accept();
        return;
    }
    // Keys OnKeyDown leaves unhandled go to the scroll area, which scrolls on the arrow and page
    // keys.
    if (OnKeyDown(event->key()))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void CScrollView::contextMenuEvent(QContextMenuEvent* event)
{
    OnContextMenu(event->globalPos());
}
