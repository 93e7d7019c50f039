#pragma once
// The one-pixel outline of the flat controls, drawn as the desktop draws a
// 3-D rectangle: top and left in one colour, bottom and right in the other.
// Each side is filled as a band one unit wide just inside the rectangle, so
// it covers whole device pixels inside the control also where a unit is a
// pixel and a half (a scaled screen); a pen-drawn line there lands half
// outside the control and is lost.

class QColor;
class QPainter;
class QRect;

class PixelFrame {
public:
    static void Draw(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight);
};
