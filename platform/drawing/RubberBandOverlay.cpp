/*
 * Keeps the rubber-band outlines now shown, matched by exact corners, and inverts each one over
 * every paint. Toggle adds or removes an outline, and Paint draws them all through DrawOutline,
 * which restores the context afterwards.
 */
#include "platform/drawing/RubberBandOverlay.h"

#include "platform/drawing/CDC.h"

#include <algorithm>

namespace {
bool SameCorners(const QRect& a, const QRect& b)
{
    return a.left() == b.left() && a.top() == b.top() && a.right() == b.right() && a.bottom() == b.bottom();
}
}

void RubberBandOverlay::Toggle(const QRect& rect)
{
    if (rect.left() == rect.right() || rect.top() == rect.bottom())
        return;
    const auto found = std::find_if(m_shown.begin(), m_shown.end(),
                                    [&rect](const QRect& shown) { return SameCorners(shown, rect); });
    if (found != m_shown.end())
        m_shown.erase(found);
    else
        m_shown.push_back(rect);
}

void RubberBandOverlay::Paint(CDC* pDC) const
{
    for (const QRect& rect : m_shown)
        DrawOutline(pDC, rect);
}

void RubberBandOverlay::DrawOutline(CDC* pDC, const QRect& rect)
{
    CPen pen(PS_DASH, 0, Qt::black);
    // The save must come before the pen and ROP change. RestoreDC then reselects the caller's pen,
    // so this local pen is no longer selected once it is destroyed at return.
    const int saved = pDC->SaveDC();
    pDC->SetROP2(R2_NOTXORPEN);
    pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left(), rect.top());
    pDC->LineTo(rect.right(), rect.top());
    pDC->LineTo(rect.right(), rect.bottom());
    pDC->LineTo(rect.left(), rect.bottom());
    pDC->LineTo(rect.left(), rect.top());
    pDC->RestoreDC(saved);
}
