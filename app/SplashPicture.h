#pragma once
// The splash picture (bitmap 134): 1000 x 300 pixels, painted here.

#include <QPixmap>

class SplashPicture {
public:
    static QPixmap Paint();
};
