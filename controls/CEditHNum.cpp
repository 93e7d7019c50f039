#include "controls/CEditHNum.h"

#include "platform/framework/CharMessage.h"

#include <QKeyEvent>

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
}

bool CEditHNum::AcceptsCharacter(int code)
{
    if (code == CharMessage::kComma)
        code = CharMessage::kPoint; // a comma is typed as a point, which the filter drops below
    if ((code >= '0' && code <= '9') || code == CharMessage::kBackspace || code == CharMessage::kMinus)
        return true;
    return false; // the point and every other character
}

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    const int code = CharMessage::CodeOf(*event);
    if (code >= 0 && !AcceptsCharacter(code)) {
        event->accept();
        return;
    }
    CEditH::keyPressEvent(event);
}
