/*
 * Swallows every key whose CharMessage::CodeOf is non-negative while m_bAllowTyping is false;
 * other keys reach QLineEdit.
 */
#include "controls/CMyEdit.h"

#include "platform/framework/CharMessage.h"

#include <QKeyEvent>

CMyEdit::CMyEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CMyEdit::keyPressEvent(QKeyEvent* event)
{
    if (!m_bAllowTyping && CharMessage::CodeOf(*event) >= 0) {
        event->accept(); // dropped, backspace and pasting keys included
        return;
    }
    QLineEdit::keyPressEvent(event);
}
