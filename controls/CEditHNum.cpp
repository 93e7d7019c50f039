#include "controls/CEditHNum.h"

#include "controls/ChangeValidator.h"
#include "platform/framework/CharMessage.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
    // The edits of a dialog template take no dropped text.
    setAcceptDrops(false);
    new ChangeValidator(this, [this](const QString& before, const QString& after) {
        return Rule().Judge(before, after, m_typing);
    });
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

NumberEntry CEditHNum::Rule() const { return NumberEntry(m_allowDecimals, m_maxDecimals); }

std::optional<QChar> CEditHNum::Typed(QChar typed) const
{
    // A comma is typed as the point: numbers are shown with a point everywhere.
    const QChar put = typed.unicode() == CharMessage::kComma ? QChar(CharMessage::kPoint) : typed;
    const NumberEntry rule = Rule();
    if (!rule.TakesCharacter(put) || !rule.TakesKey(text(), TextWith(QString(put))))
        return std::nullopt;
    return put;
}

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    // The edit's own keys; what a paste puts in is judged by the validator.
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        CEditH::keyPressEvent(event);
        return;
    }
    const int code = CharMessage::CodeOf(*event);
    if (code < 0 || code == CharMessage::kBackspace) {
        CEditH::keyPressEvent(event);
        return;
    }
    const std::optional<QChar> put = Typed(QChar(code));
    if (!put) {
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> typing(m_typing, true);
    if (*put != QChar(code)) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QString(*put));
        CEditH::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    CEditH::keyPressEvent(event);
}

void CEditHNum::inputMethodEvent(QInputMethodEvent* event)
{
    // What an input method commits is typed, character by character, where
    // the cursor stands; its composing text is shown as the edit shows it.
    // A commit that replaces text around the cursor is judged as one key.
    if (isReadOnly() || event->commitString().isEmpty() || event->replacementLength() != 0) {
        const QScopedValueRollback<bool> typing(m_typing, true);
        CEditH::inputMethodEvent(event);
        return;
    }
    for (const QChar typed : event->commitString()) {
        if (const std::optional<QChar> put = Typed(typed)) {
            const QScopedValueRollback<bool> typing(m_typing, true);
            insert(QString(*put));
        }
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    CEditH::inputMethodEvent(&composing);
    event->accept();
}
