#pragma once
// Stand-in for a GDI solid brush: the fill of ellipses and of PatBlt.

#include <QColor>

class CBrush {
public:
    explicit CBrush(const QColor& colour) : m_colour(colour) {}
    const QColor& GetColour() const { return m_colour; }

private:
    QColor m_colour;
};
