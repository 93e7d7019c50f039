#pragma once
// Stand-in for a GDI pen. It keeps what the pen was created with (style,
// width in logical units, colour, user dash pattern in logical units); the
// device context turns it into a Qt pen for the scale it paints at.

#include "platform/drawing/GdiTypes.h"

#include <QColor>
#include <QPen>
#include <vector>

class CPen {
public:
    // A null pen (draws nothing) until created.
    CPen() = default;
    // A cosmetic (width 0: one pixel) or logical-width pen.
    CPen(int penStyle, int width, const QColor& colour);
    // A geometric pen; with PS_USERSTYLE the dash pattern alternates drawn and
    // skipped lengths, in logical units.
    CPen(int penStyle, int width, const QColor& colour, std::vector<unsigned> userStyle);

    int GetStyle() const { return m_style; }
    int GetWidth() const { return m_width; }
    const QColor& GetColour() const { return m_colour; }
    // One pixel wide whatever the mapping.
    bool IsCosmetic() const;

    // The Qt pen that draws this pen where one logical unit spans
    // deviceUnitsPerLogical pixels.
    QPen ToQPen(double deviceUnitsPerLogical) const;

private:
    int m_style = PS_NULL;
    int m_width = 0;
    QColor m_colour = Qt::black;
    std::vector<unsigned> m_userStyle;
};
