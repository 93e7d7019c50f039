#pragma once
// Cursor 101, the zoom cursor: a 32 x 32 monochrome image of an outlined
// letter Z with a short stroke across its middle, hot spot (15, 15). Drawn
// here rather than loaded from a file.

#include <QBitmap>
#include <QCursor>
#include <QPoint>

class ZoomCursor {
public:
    static constexpr int kSize = 32;
    static QPoint HotSpot() { return QPoint(15, 15); }

    // Black pixels of the figure (the outline).
    static QBitmap Image();
    // Pixels the cursor covers (outline and the white inside).
    static QBitmap Mask();
    static QCursor Load();
};
