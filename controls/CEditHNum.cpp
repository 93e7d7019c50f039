#include "controls/CEditHNum.h"

#include "controls/DecimalText.h"
#include "platform/framework/CharMessage.h"

#include <QKeyEvent>

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
}

QString CEditHNum::TextWith(QChar typed) const
{
    QString text = this->text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        text.remove(at, selectedText().size());
    }
    return text.insert(at, typed);
}

bool CEditHNum::AcceptsCharacter(int code) const
{
    if (code == CharMessage::kBackspace || code == CharMessage::kMinus)
        return true;
    const bool digit = code >= '0' && code <= '9';
    if (!m_allowDecimals)
        return digit; // the point and every other character are dropped
    if (!digit && code != CharMessage::kPoint)
        return false;
    // Judged on the text the character would make, so that a point typed
    // over a selection holding the old one, or a digit typed before the
    // point, is taken.
    return DecimalText::Allowed(TextWith(QChar(code)), m_maxDecimals);
}

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    int code = CharMessage::CodeOf(*event);
    if (code < 0) {
        CEditH::keyPressEvent(event);
        return;
    }
    // A comma is typed as the point: numbers are shown with a point everywhere.
    const bool comma = code == CharMessage::kComma;
    if (comma)
        code = CharMessage::kPoint;
    if (!AcceptsCharacter(code)) {
        event->accept();
        return;
    }
    if (comma) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."));
        CEditH::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    CEditH::keyPressEvent(event);
}
