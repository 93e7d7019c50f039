#pragma once
// Converts dialog units to pixels the way dialog templates are laid out: the
// base units come from the dialog font (average width of the 52 letters and the
// font height), x px = du * width / 4 and y px = du * height / 8, rounded.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class DialogUnits {
public:
    // A dialog font as a template names it, e.g. 8 "MS Sans Serif". A family
    // this system lacks falls back to the desktop's sans-serif font.
    DialogUnits(int pointSize, const QString& family);
    // The usual dialog font, 8 "MS Sans Serif".
    DialogUnits();

    const QFont& Font() const { return m_font; }
    int BaseUnitX() const { return m_baseX; }
    int BaseUnitY() const { return m_baseY; }

    int ToPixelsX(int du) const;
    int ToPixelsY(int du) const;
    QPoint ToPixels(QPoint du) const;
    QSize ToPixels(QSize du) const;
    // A rectangle given as left, top, width, height in dialog units.
    QRect ToPixels(const QRect& du) const;
    QRect ToPixels(int x, int y, int cx, int cy) const { return ToPixels(QRect(x, y, cx, cy)); }

    // Chooses a font close to the named dialog font on this system.
    static QFont DialogFont(int pointSize, const QString& family);

private:
    QFont m_font;
    int m_baseX = 0;
    int m_baseY = 0;
};
