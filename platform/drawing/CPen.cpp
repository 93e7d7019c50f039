#include "platform/drawing/CPen.h"

#include <algorithm>

namespace {
// The dash of a cosmetic PS_DASH pen, in pixels.
constexpr qreal kCosmeticDash = 18;
constexpr qreal kCosmeticGap = 6;
// The widest pen Qt draws, in pixels.
constexpr qreal kWidestPen = 32767;
}

CPen::CPen(int penStyle, int width, const QColor& colour)
    : m_style(penStyle), m_width(width), m_colour(colour)
{
}

CPen::CPen(int penStyle, int width, const QColor& colour, std::vector<unsigned> userStyle)
    : m_style(penStyle), m_width(width), m_colour(colour), m_userStyle(std::move(userStyle))
{
}

bool CPen::IsCosmetic() const
{
    // As GDI draws it: width 0 is one pixel at every scale, width 1 is one
    // logical unit and grows with the zoom.
    return (m_style & PS_TYPE_MASK) != PS_GEOMETRIC && m_width <= 0;
}

QPen CPen::ToQPen(double deviceUnitsPerLogical) const
{
    const int kind = m_style & PS_STYLE_MASK;
    if (kind == PS_NULL)
        return QPen(Qt::NoPen);

    QPen pen(m_colour);
    if (IsCosmetic()) {
        pen.setWidth(0); // Qt's cosmetic one-pixel pen
        pen.setCapStyle(Qt::FlatCap);
        if (kind == PS_DASH)
            pen.setDashPattern({kCosmeticDash, kCosmeticGap});
        else if (kind == PS_DOT)
            pen.setDashPattern({1, 1});
        return pen;
    }

    // Wide pens end and join round, as GDI draws them by default.
    // Qt refuses a pen wider than kWidestPen and would draw a hairline; at
    // that width a line already covers any window.
    const qreal width = std::clamp<qreal>(m_width * deviceUnitsPerLogical, 1.0, kWidestPen);
    pen.setWidthF(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (kind == PS_USERSTYLE && !m_userStyle.empty() && m_width > 0) {
        // Qt measures dashes in pen widths; ours are logical units.
        QList<qreal> pattern;
        for (unsigned length : m_userStyle)
            pattern.append(std::max<qreal>(qreal(length) / m_width, 0.01));
        if (pattern.size() % 2 == 1)
            pattern.append(pattern.back());
        pen.setDashPattern(pattern);
    } else if (kind == PS_DASH) {
        pen.setStyle(Qt::DashLine);
    } else if (kind == PS_DOT) {
        pen.setStyle(Qt::DotLine);
    }
    return pen;
}
