#pragma once
// A flat edit that takes the characters of a number only: digits, backspace
// and the minus sign. A comma is turned into a point. With the decimals
// switch off (the default) the point is dropped, so decimals can be shown but
// not typed; with it on, one point and at most m_maxDecimals digits after it
// are taken. Select-all, copy and cut work as in any edit. Text put in any
// other way than typing (pasted by key, menu or middle button, or from an
// input method) is taken whole when the text it makes is one that typing it
// would make, and dropped otherwise.

#include "controls/CEditH.h"

#include <optional>

class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    bool m_allowDecimals = false;
    int m_maxDecimals = 3;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Whether a character is one the edit takes (a digit, the minus sign,
    // the point with decimals), and the text it would make with its
    // decimals.
    bool TakesCharacter(QChar typed) const;
    bool TakesText(const QString& before, const QString& after) const;
    // The text as it would be with `typed` put over the selection.
    QString TextWith(const QString& typed) const;
    // The text a change from `before` makes when what it put in is taken as
    // typed (a comma as the point); nothing when typing could not make it.
    std::optional<QString> AsTyped(const QString& before, const QString& after) const;
};
