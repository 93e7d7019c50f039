#pragma once
// The inverting outline a window draws over its picture while the user drags
// a rectangle. Outside painting a window cannot draw on itself here, so the
// outlines drawn are kept and inverted over each paint: drawing one twice
// removes it, and nothing else of the picture changes.

#include <QRect>
#include <vector>

class CDC;

class RubberBandOverlay {
public:
    // Draws the outline of rect (logical units; corners in any order) when
    // it is not shown, removes it when it is. An outline with no extent on
    // an axis inverts its own pixels twice and shows nothing: it is ignored.
    void Toggle(const QRect& rect);
    void Clear() { m_shown.clear(); }
    bool IsEmpty() const { return m_shown.empty(); }
    const std::vector<QRect>& Shown() const { return m_shown; }

    // Inverts every shown outline on a painting context prepared for the
    // window.
    void Paint(CDC* pDC) const;
    // One outline: a black dashed one-pixel pen in R2_NOTXORPEN, from
    // (left, top) around to (left, top); the context's state is kept.
    static void DrawOutline(CDC* pDC, const QRect& rect);

private:
    std::vector<QRect> m_shown;
};
