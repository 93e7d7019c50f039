#pragma once
// The toolbar's button images, painted here in the 16 standard colours:
// 14 images of 19 x 15 pixels side by side in one 266 x 15 strip, in the
// order of the toolbar's buttons.

#include <QPixmap>
#include <QSize>

class ToolbarImages {
public:
    static QSize ButtonSize() { return {19, 15}; }
    static int Count() { return 14; }
    static QPixmap Strip();
};
