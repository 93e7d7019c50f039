#include "controls/CEditHNum.h"

#include "controls/ChangeValidator.h"
#include "controls/DecimalText.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/CharMessage.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>

CEditHNum::CEditHNum(QWidget* parent)
    : CEditH(parent)
{
    // The edits of a dialog template take no dropped text.
    setAcceptDrops(false);
    new ChangeValidator(this, [this](const QString& before, const QString& after) { return Judge(before, after); });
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

bool CEditHNum::TakesText(const QString& before, const QString& after) const
{
    // Judged on the text the change would make, so that a point typed over
    // a selection holding the old one, or a digit typed before the point,
    // is taken.
    return !m_allowDecimals || DecimalText::Allowed(before, after, m_maxDecimals);
}

bool CEditHNum::HoldsNumber(const QString& text) const
{
    if (m_allowDecimals) {
        double value = 0;
        return CDataExchange::ParseDouble(text, value);
    }
    int value = 0;
    return CDataExchange::ParseInteger(text, value);
}

std::optional<QString> CEditHNum::Judge(const QString& before, const QString& after) const
{
    // What the change put in lies between what it kept of the text at
    // either end.
    const qsizetype kept = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < kept && before.at(head) == after.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < kept - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    QString put = after.mid(head, after.size() - head - tail);
    if (put.isEmpty())
        return after; // only deleted, as backspace, Delete and Cut do
    put.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!std::all_of(put.cbegin(), put.cend(), [this](QChar c) { return TakesCharacter(c); }))
        return std::nullopt;
    QString made = after;
    made.replace(head, put.size(), put);
    // The decimal limit is a rule for keys; a value pasted whole, such as
    // one cut from this field, is taken as the number it is.
    const bool taken = m_typing ? TakesText(before, made) : HoldsNumber(made);
    if (!taken)
        return std::nullopt;
    return made;
}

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
    if (!TakesCharacter(QChar(code)) || !TakesText(text(), TextWith(QString(QChar(code))))) {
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
