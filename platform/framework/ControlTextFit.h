#pragma once
// Makes a control's text fit the rectangle its template gave it. The
// templates were drawn for a face narrower than any face this system has
// with the same base units, so a text that is wider than its control is
// drawn condensed (the same face, narrower glyphs) just enough to fit,
// rather than cut off, elided or wrapped out of sight.
//
// A text fits when it fits as it is painted: as wide as the painting lays it
// out, at the exact (fractional) advances of its glyphs, not at a width
// rounded to whole pixels, which would let a text a fraction of a pixel too
// wide pass and then be cut or elided when drawn.

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

class ControlTextFit {
public:
    // What a label, push button, check box, radio button or closed combo box
    // draws: its text as shown (mnemonic marks removed), the rectangle it is
    // drawn in and the drawing flags (word wrap for word-wrapped labels).
    // False for other controls and for controls without text.
    static bool TextArea(const QWidget& control, QString& text, QRect& area, int& flags);
    // True when the text, drawn with font, fits inside area.
    static bool Fits(const QFont& font, const QString& text, const QRect& area, int flags);
    // True when the control's text fits its area with the control's font.
    static bool Fits(const QWidget& control);

    // Gives the control the font it inherits, condensed as far as its text
    // needs to fit. A control whose text fits keeps the inherited font. The
    // labels that stand in one column of their window (left edges less than
    // a character apart) are condensed together, as far as the widest of
    // them needs, so that they read at one width.
    static void Fit(QWidget& control);
    // The font condensed as far as text needs to fit area; font itself when
    // the text fits, or when no width that still reads well makes it fit.
    static QFont Condensed(const QFont& font, const QString& text, const QRect& area, int flags);

private:
    static int StretchToFit(const QFont& font, const QString& text, const QRect& area, int flags);
    // The stretch the control's own text needs with the inherited font.
    static int NeededStretch(const QWidget& control, const QFont& inherited);
    static void ApplyStretch(QWidget& control, const QFont& inherited, int stretch);
};
