/*
 * Moves values between a dialog's controls and its members, in the one direction chosen at
 * construction. Each exchange call finds its control through Prepare, which answers null once an
 * earlier value has failed, so after the first failure every later call of the same exchange does
 * nothing. When saving, the control's text is parsed into a local and copied to the member only on
 * success. A failure shows a warning box, sets the failed flag and moves the focus back to the
 * control. When loading, numbers are formatted and written into edits or combo boxes.
 */
#include "platform/framework/CDataExchange.h"

#include "platform/framework/CDialog.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <QRegularExpression>

#include <cmath>
#include <limits>

CDataExchange::CDataExchange(CDialog& dialog, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate)
    , m_dialog(dialog)
{
}

// Null also when the dialog has no control with this id; every caller returns early on null, so
// the member and the control both stay as they were.
QWidget* CDataExchange::Prepare(int id)
{
    if (m_failed)
        return nullptr;
    return m_dialog.GetDlgItem(id);
}

QString CDataExchange::ControlText(QWidget* control) const
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    return control->windowTitle();
}

// Other kinds of widget are left unchanged, so loading into them writes nothing.
void CDataExchange::SetControlText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
        // setText leaves the cursor at the end, which scrolls a long text to its tail; moving it
        // to 0 shows the start.
        edit->setCursorPosition(0);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->setEditText(text);
    }
}

// The flag must be set before any later exchange call, because Prepare checks it; GotoDlgCtrl then
// selects the control's whole text so that retyping replaces it.
void CDataExchange::Fail(QWidget* control, const QString& message)
{
    AfxMessageBox(message, MB_ICONWARNING);
    m_failed = true;
    m_dialog.GotoDlgCtrl(control);
}

// Leading spaces and tabs are skipped here before a base-10 toInt; "  42" gives start 2 and value
// 42. A value outside the int range makes ok false, so "99999999999" fails.
bool CDataExchange::ParseInteger(const QString& text, int& value)
{
    // Blanks around the number are allowed, anything else fails.
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    bool ok = false;
    const int parsed = text.mid(start).toInt(&ok, 10);
    if (!ok)
        return false;
    value = parsed;
    return true;
}

// Capture 1 is the number without its surrounding blanks: " -1.5e3 " gives "-1.5e3", then -1500.
// "1." and ".5" match; "1,5" does not.
bool CDataExchange::ParseDouble(const QString& text, double& value)
{
    // A plain decimal number with a period, blanks around it allowed; the
    // user's locale plays no part, nor do "inf", "nan" or hex forms.
    static const QRegularExpression number(QStringLiteral("^[ \\t]*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)[ \\t]*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double parsed = match.captured(1).toDouble(&ok);
    // A text that fits the pattern but gives no finite double, such as "1e999", is rejected as
    // well.
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString CDataExchange::FormatInteger(int value) { return QString::number(value); }

QString CDataExchange::FormatDouble(double value)
{
    // digits10 is 15 for an IEEE double, and %g drops trailing zeros: 2.0 shows as "2", 0.1 as
    // "0.1", 1e20 as "1e+20".
    return QString::asprintf("%.*g", std::numeric_limits<double>::digits10, value);
}

template <class Number>
void CDataExchange::NumberText(int id, Number& value, bool (*parse)(const QString&, Number&),
                               QString (*format)(Number), const char* message)
{
    QWidget* control = Prepare(id);
    if (!control)
        return;
    if (!m_bSaveAndValidate) {
        SetControlText(control, format(value));
        return;
    }
    // Parsing into a local means a failed parse leaves the member with its old value.
    Number parsed{};
    if (!parse(ControlText(control), parsed)) {
        Fail(control, QString::fromLatin1(message));
        return;
    }
    value = parsed;
}

void CDataExchange::Text(int id, int& value)
{
    NumberText(id, value, &ParseInteger, &FormatInteger, "Please enter an integer.");
}

void CDataExchange::Text(int id, double& value)
{
    NumberText(id, value, &ParseDouble, &FormatDouble, "Please enter a number.");
}

// Text goes across unchanged and unchecked, so this exchange never fails.
void CDataExchange::Text(int id, QString& value)
{
    QWidget* control = Prepare(id);
    if (!control)
        return;
    if (m_bSaveAndValidate)
        value = ControlText(control);
    else
        SetControlText(control, value);
}

// A missing control, or one that is not a button, gives null from the cast and nothing happens.
// Loading ticks the box for any nonzero value; saving writes only 0 or 1.
void CDataExchange::Check(int id, int& value)
{
    auto* button = qobject_cast<QAbstractButton*>(Prepare(id));
    if (!button)
        return;
    if (m_bSaveAndValidate)
        value = button->isChecked() ? 1 : 0;
    else
        button->setChecked(value != 0);
}
