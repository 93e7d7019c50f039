#pragma once
// Stand-in for the system colour and metric queries (GetSysColor,
// GetSystemMetrics): the colours come from the application palette, so a
// palette change plays the part of a system colour change.

#include <QColor>

enum SystemColorIndex : int {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
};

enum SystemMetricIndex : int {
    SM_CXHTHUMB = 10,
};

QColor GetSysColor(int index);
int GetSystemMetrics(int index);
