/*
 * Maps a key event to the code it types: -1 for the dialog's own keys, 8 for Backspace, 1 to 26
 * for Control plus A to Z, and otherwise the text's first character.
 */
#include "platform/framework/CharMessage.h"

#include <QKeyEvent>

int CharMessage::CodeOf(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_Backspace:
        return kBackspace;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier)) {
        // Control with a letter types a control character (copy, paste, ...).
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
            return event.key() - Qt::Key_A + 1;
        return -1;
    }
    const QString text = event.text();
    // Control characters and DEL (127) type nothing printable, so they give -1.
    if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
        return -1;
    return text.at(0).unicode();
}
