#pragma once
// The browse button's picture (bitmap 190): an open yellow folder on the
// light grey of a button face, 16 x 16 pixels in the 16-colour palette,
// painted here.

#include <QPixmap>

class BrowseFolderBitmap {
public:
    static QPixmap Paint();
};
