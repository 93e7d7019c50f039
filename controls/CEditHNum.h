#pragma once
// A flat edit that takes the characters of a number only: digits, backspace
// and the minus sign. A comma is turned into a point. With the decimals
// switch off (the default) the point is dropped, so decimals can be shown but
// not typed; with it on, one point and at most m_maxDecimals digits after it
// are taken.

#include "controls/CEditH.h"

class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    bool m_allowDecimals = false;
    int m_maxDecimals = 3;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The filter for one typed character; true when the edit takes it.
    bool AcceptsCharacter(int code) const;
    // The text as it would be with the character typed over the selection.
    QString TextWith(QChar typed) const;
};
