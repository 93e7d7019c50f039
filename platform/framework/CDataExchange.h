#pragma once
// Stand-in for the framework's dialog data exchange: moves values between a
// dialog's controls and its members. In the save direction each value is
// validated; the first one that does not parse shows the framework's message,
// gets the focus back, and the exchange stops there (later values keep what
// they held).

#include <QString>

class CDialog;
class QWidget;

class CDataExchange {
public:
    CDataExchange(CDialog& dialog, bool saveAndValidate);

    const bool m_bSaveAndValidate;
    bool Failed() const { return m_failed; }

    // Text of an edit (or a combo box's edit part).
    void Text(int id, int& value);
    void Text(int id, double& value);
    void Text(int id, QString& value);
    // A check box: 0 clear, 1 ticked.
    void Check(int id, int& value);

    // The framework's parsers: the whole text must be the number, blanks aside.
    static bool ParseInteger(const QString& text, int& value);
    static bool ParseDouble(const QString& text, double& value);
    // The framework's display forms: "%d" and "%.*g" with 15 digits.
    static QString FormatInteger(int value);
    static QString FormatDouble(double value);

private:
    QWidget* Prepare(int id);
    QString ControlText(QWidget* control) const;
    void SetControlText(QWidget* control, const QString& text);
    void Fail(QWidget* control, const QString& message);
    template <class Number>
    void NumberText(int id, Number& value, bool (*parse)(const QString&, Number&), QString (*format)(Number),
                    const char* message);

    CDialog& m_dialog;
    bool m_failed = false;
};
