#include "controls/ChangeValidator.h"

#include <QLineEdit>
#include <utility>

ChangeValidator::ChangeValidator(QLineEdit* edit, Judge judge)
    : QValidator(edit)
    , m_edit(edit)
    , m_judge(std::move(judge))
    , m_shown(edit->text())
    , m_set(edit->text())
{
    // Only a text the edit keeps is shown: a refused change never gets here.
    // A user's change is announced as edited first; a text set by the
    // program leaves no step to undo or redo (an undo leaves one to redo).
    connect(edit, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_shown = text;
        if (!std::exchange(m_edited, false) && !m_edit->isUndoAvailable() && !m_edit->isRedoAvailable())
            m_set = text;
    });
    edit->setValidator(this);
}

QValidator::State ChangeValidator::validate(QString& input, int&) const
{
    // The edit asks while the change is already in its text and its undo
    // steps. Setting a whole text leaves no step to undo; an undo leaves one
    // to redo. A change put in by the user leaves a step to undo and none to
    // redo. (A redo of the last step is judged again and taken as it was the
    // first time.)
    if (!m_edit->isUndoAvailable() || m_edit->isRedoAvailable() || input == m_set)
        return Acceptable;
    const std::optional<QString> taken = m_judge(m_shown, input);
    if (!taken)
        return Invalid;
    input = *taken;
    return Acceptable;
}
