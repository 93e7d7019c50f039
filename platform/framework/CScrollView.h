#pragma once
// Stand-in for the framework's scrolling view: a view window on a
// QAbstractScrollArea whose drawing has a total size, scrolled in page and
// line steps. Painting goes through a device context (CDC): the background
// erase first, then OnPrepareDC and OnDraw. Mouse, key and context-menu
// events of the client area reach the virtual handlers below with client
// (device) coordinates, as window messages reach a framework view.

#include "platform/drawing/CDC.h"
#include "platform/framework/View.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QPoint>
#include <QSize>

class CPrintInfo;

// Key and button state passed to the mouse handlers.
enum MouseKeyFlags : unsigned {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
};

class CScrollView : public QAbstractScrollArea, public CView {
    Q_OBJECT
public:
    explicit CScrollView(QWidget* parent = nullptr);
    ~CScrollView() override;

    // Paints the drawing in logical units on a prepared context.
    virtual void OnDraw(CDC* pDC) = 0;
    // Maps the context for the window: the mapping mode and the scroll
    // position as the viewport origin. Print information is null on screen.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    // Any change of the document repaints the whole view.
    void OnUpdate(CView* sender, int hint) override;

    // The framework's view printing (see ViewPrinting for the order of the
    // steps). OnPreparePrinting answers false to give up; the base runs
    // DoPreparePrinting. OnPrint draws one page; the base runs OnDraw.
    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) {}
    // The print dialog for a print; the printer as set up for a preview or a
    // direct print. True to go on.
    bool DoPreparePrinting(CPrintInfo* pInfo);
    // Handlers a view maps to ID_FILE_PRINT, ID_FILE_PRINT_DIRECT and
    // ID_FILE_PRINT_PREVIEW.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // Scroll position in device units, (0, 0) at the drawing's top-left.
    QPoint GetScrollPosition() const;
    void ScrollToPosition(QPoint position);
    // Scrolls so that a position of the whole drawing (device units) is at
    // the centre of the client area, as far as the scroll range allows.
    void CenterOnPoint(QPoint centre);
    // The client size as it would be without scroll bars.
    QSize GetTrueClientSize() const;
    // The client area's width and height in pixels (the right and bottom of
    // the framework's client rectangle).
    QSize GetClientSize() const;
    QSize GetTotalSize() const { return m_totalLog; }
    QSize GetTotalDeviceSize() const { return m_totalDev; }
    QSize GetPageStep() const { return m_pageDev; }
    QSize GetLineStep() const { return m_lineDev; }

    // Sets the scroll ranges and steps from the total device size and steps.
    void UpdateBars();
    // Requests a repaint of the whole client area (erase is always done).
    void Invalidate(bool erase = true);
    // The cursor shown over the client area.
    void SetCursor(const QCursor& cursor);

protected:
    // The background of each paint, on an unprepared context; true when done.
    virtual bool OnEraseBkgnd(CDC* pDC);
    // One paint on a fresh context: OnPrepareDC, then OnDraw.
    virtual void OnPaint(CDC* pDC);

    virtual void OnLButtonDown(unsigned flags, QPoint point) {}
    virtual void OnLButtonUp(unsigned flags, QPoint point) {}
    virtual void OnRButtonDown(unsigned flags, QPoint point) {}
    virtual void OnRButtonUp(unsigned flags, QPoint point) {}
    virtual void OnMouseMove(unsigned flags, QPoint point) {}
    // A key pressed while the view has the focus (Qt key code); true when
    // handled.
    virtual bool OnKeyDown(int key) { return false; }
    // The context-menu request, in screen coordinates.
    virtual void OnContextMenu(QPoint screenPoint) {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    using ButtonHandler = void (CScrollView::*)(unsigned, QPoint);
    void DispatchButton(QMouseEvent* event, ButtonHandler left, ButtonHandler right);

    // The scrolled drawing.
    int m_mapMode = MM_TEXT;
    QSize m_totalLog{0, 0};
    QSize m_totalDev{0, 0};
    QSize m_pageDev{0, 0};
    QSize m_lineDev{0, 0};
    // Centres a drawing smaller than the client area.
    bool m_centring = false;
};
