#pragma once
// A flat edit that takes the characters of a number only: digits, backspace
// and the minus sign. A comma is turned into a point. With the decimals
// switch off (the default) the point is dropped, so decimals can be shown but
// not typed; with it on, one point and at most m_maxDecimals digits after it
// are typed. Text from an input method is typing: each of its characters is
// taken or dropped as its key would be. Select-all, copy and cut work as in
// any edit. Pasted text (by key, menu or middle button) is taken whole when
// the text it makes is a number the field holds, a whole number or with
// decimals a decimal one, whatever its decimals (a comma in it counts as the
// point), or is the value the program shows in the field; otherwise it is
// dropped. So a value cut and pasted back is taken as it was.

#include "controls/CEditH.h"
#include "controls/NumberEntry.h"

#include <optional>

class CEditHNum : public CEditH {
    Q_OBJECT
public:
    explicit CEditHNum(QWidget* parent = nullptr);

    bool m_allowDecimals = false;
    int m_maxDecimals = 3;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The edit's rule, with its decimals switch and limit as they are now.
    NumberEntry Rule() const;
    // The character a typed one puts in (a comma is the point), or nothing
    // when the edit drops it.
    std::optional<QChar> Typed(QChar typed) const;
    // The text as it would be with `typed` put over the selection.
    QString TextWith(const QString& typed) const;

    // While a typed key reaches the edit.
    bool m_typing = false;
};
