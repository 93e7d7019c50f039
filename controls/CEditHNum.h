#pragma once
// A flat edit that takes the characters of a whole number only: digits,
// backspace and the minus sign. A comma is turned into a point, and a point
// is dropped, so decimals can be shown but not typed.

#include "controls/CEditH.h"

class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The filter for one typed character; true when the edit takes it.
    bool AcceptsCharacter(int code);
};
