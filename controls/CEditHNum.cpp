#include "controls/CEditHNum.h"

#include "controls/DecimalText.h"
#include "platform/framework/CharMessage.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
    // Text dragged in would pass by the filter; the edits of a dialog
    // template take no dropped text.
    setAcceptDrops(false);
}

QString CEditHNum::TextWith(const QString& typed) const
{
    QString text = this->text();
    int at = cursorPosition();
    if (hasSelectedText()) {
        at = selectionStart();
        text.remove(at, selectedText().size());
    }
    return text.insert(at, typed);
}

bool CEditHNum::TakesCharacter(QChar typed) const
{
    const char16_t code = typed.unicode();
    return (code >= '0' && code <= '9') || code == CharMessage::kMinus
           || (m_allowDecimals && code == CharMessage::kPoint);
}

bool CEditHNum::TakesText(const QString& after) const
{
    // Judged on the text the change would make, so that a point typed over
    // a selection holding the old one, or a digit typed before the point,
    // is taken.
    return !m_allowDecimals || DecimalText::Allowed(text(), after, m_maxDecimals);
}

void CEditHNum::PasteAsTyped()
{
    QString pasted = QGuiApplication::clipboard()->text();
    pasted.replace(QLatin1Char(','), QLatin1Char('.'));
    if (pasted.isEmpty() || isReadOnly())
        return;
    for (const QChar typed : pasted) {
        if (!TakesCharacter(typed))
            return;
    }
    if (TakesText(TextWith(pasted)))
        insert(pasted);
}

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteAsTyped();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut)) {
        CEditH::keyPressEvent(event);
        return;
    }
    int code = CharMessage::CodeOf(*event);
    if (code < 0 || code == CharMessage::kBackspace) {
        CEditH::keyPressEvent(event);
        return;
    }
    // A comma is typed as the point: numbers are shown with a point everywhere.
    const bool comma = code == CharMessage::kComma;
    if (comma)
        code = CharMessage::kPoint;
    if (!TakesCharacter(QChar(code)) || !TakesText(TextWith(QString(QChar(code))))) {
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

void CEditHNum::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste follows the same rule as the paste key.
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &CEditHNum::PasteAsTyped);
        }
    }
    menu->popup(event->globalPos());
}
