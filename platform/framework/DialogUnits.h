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
    // The face every dialog is drawn with in place of the Windows sans-serif
    // faces the templates name: it has their character widths (Debian package
    // fonts-liberation2).
    static constexpr const char* kDialogFace = "Liberation Sans";

    // A dialog font as a template names it, e.g. 8 "MS Sans Serif", at the
    // screen's logical resolution, or at dpi dots per inch when given.
    DialogUnits(int pointSize, const QString& family, int dpi = 0);
    // The usual dialog font, 8 "MS Sans Serif".
    DialogUnits();
    // The base units of a font that is already chosen.
    explicit DialogUnits(const QFont& font);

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

    // Pixel sizes that a program gives for the screen its templates were made
    // on (base units 6 x 13), scaled as these base units scale them.
    int ScaleTemplatePixelsX(int pixels) const;
    int ScaleTemplatePixelsY(int pixels) const;

    // The font a template's font stands for on this system: the Windows
    // sans-serif dialog faces become kDialogFace; its height in pixels is
    // the point size at dpi dots per inch, rounded as the dialog manager does.
    static QFont DialogFont(int pointSize, const QString& family, int dpi);
    // The screen's logical dots per inch, vertically (96 without a screen).
    static int ScreenDpi();

private:
    QFont m_font;
    int m_baseX = 0;
    int m_baseY = 0;
};
