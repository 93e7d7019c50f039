#pragma once
// Guards every change of a line edit's text, whichever way it comes: keys,
// the context menu's Paste, the middle button, a drop or an input method all
// end in the edit asking its validator, which refuses the change when the
// judge refuses the text it makes from the text shown before. The edit then
// keeps that text and drops the change from its undo steps.
//
// A text the program sets and a step through the edit's own undo steps are
// always taken: they make no new text a user put in. Nor does a change that
// gives back the text the program set last, such as that value cut and
// pasted back: what the field showed is taken back as it showed it.

#include <QString>
#include <QValidator>
#include <functional>
#include <optional>

class QLineEdit;

class ChangeValidator : public QValidator {
public:
    // The text a change makes, as the edit takes it (of the same length, such
    // as a comma shown as the point), or nothing when the edit refuses it.
    using Judge = std::function<std::optional<QString>(const QString& before, const QString& after)>;

    // Set as the validator of edit, whose child it becomes.
    ChangeValidator(QLineEdit* edit, Judge judge);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* m_edit;
    Judge m_judge;
    QString m_shown;      // the text as the edit showed it before the change
    QString m_set;        // the text the program set last
    bool m_edited = false; // the change being shown was a user's
};
