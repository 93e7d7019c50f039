/*
 * Answers the system colour and metric queries from the current application palette and style,
 * read afresh on each call.
 */
#include "platform/framework/SystemColors.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

QColor GetSysColor(int index)
{
    const QPalette palette = QApplication::palette();
    // Colours are always taken from the Active group. An unknown index falls back to the window
    // background colour, the palette's Window role.
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Active, QPalette::Base);
    case COLOR_WINDOWTEXT:
        return palette.color(QPalette::Active, QPalette::Text);
    case COLOR_BTNFACE:
        return palette.color(QPalette::Active, QPalette::Button);
    case COLOR_BTNSHADOW:
        return palette.color(QPalette::Active, QPalette::Dark);
    case COLOR_BTNHIGHLIGHT:
        return palette.color(QPalette::Active, QPalette::Light);
    case COLOR_3DDKSHADOW:
        return palette.color(QPalette::Active, QPalette::Shadow);
    default:
        return palette.color(QPalette::Active, QPalette::Window);
    }
}

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXHTHUMB:
        // The width of a scroll bar arrow, which the drop buttons take too.
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    default:
        // Any metric other than SM_CXHTHUMB reads as 0.
        return 0;
    }
}
