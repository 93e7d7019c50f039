#include "controls/CEditHNum.h"

#include "controls/ChangeValidator.h"
#include "platform/framework/CharMessage.h"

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

void CEditHNum::keyPressEvent(QKeyEvent* event)
{
    // The edit's own keys; what a paste puts in is judged by the validator.
    if (event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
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
    const NumberEntry rule = Rule();
    if (!rule.TakesCharacter(QChar(code)) || !rule.TakesKey(text(), TextWith(QString(QChar(code))))) {
        event->accept();
        return;
    }
    const QScopedValueRollback<bool> typing(m_typing, true);
    if (comma) {
        QKeyEvent point(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."));
        CEditH::keyPressEvent(&point);
        event->setAccepted(point.isAccepted());
        return;
    }
    CEditH::keyPressEvent(event);
}
