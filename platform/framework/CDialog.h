#pragma once
// Stand-in for the framework's dialog: a window built from a dialog template
// (controls with ids, texts and positions in dialog units, tab order in the
// order added), run modally with an IDOK / IDCANCEL result, with dialog data
// exchange between the controls and the members.
//
// A derived dialog adds its controls in its constructor, overrides
// DoDataExchange, OnInitDialog and OnCommand (its message map), and is shown
// with DoModal, or with Create for a modeless run (tests).

#include "platform/framework/DialogUnits.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <QDialog>
#include <QRect>
#include <map>

class CDataExchange;
class QAbstractButton;
class QLabel;
class QPushButton;
class QFrame;

class CDialog : public QDialog {
    Q_OBJECT
public:
    // The template's caption, size in dialog units and font. A template
    // without a caption shows the application's title.
    CDialog(const QString& caption, QSize sizeInDialogUnits, QWidget* parent = nullptr,
            int fontPointSize = 8, const QString& fontFamily = QStringLiteral("MS Sans Serif"));
    ~CDialog() override;

    // Runs OnInitDialog and the dialog modally; answers the EndDialog result.
    int DoModal();
    // Runs OnInitDialog and shows the dialog without a modal loop.
    bool Create();

    // The control with this id, or null.
    QWidget* GetDlgItem(int id) const;
    // True between OnInitDialog and EndDialog.
    bool IsRunning() const { return m_running; }

    // Exchanges the members with the controls: towards the members (with
    // validation) when saveAndValidate is true, else into the controls.
    // False when a value did not validate; that control has the focus then.
    bool UpdateData(bool saveAndValidate = true);
    void EndDialog(int result);
    // Gives a control the focus as the dialog's own keys do: an edit (or the
    // edit of a combo box) gets its whole text selected, so that typing
    // replaces it.
    void GotoDlgCtrl(QWidget* control);

    // A command from a control: a button click or a check box click. The base
    // runs OnOK for IDOK and OnCancel for IDCANCEL.
    virtual void OnCommand(int id);

    const DialogUnits& Units() const { return m_units; }

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    // The base exchanges the members into the controls; returns true. True
    // gives the first control in tab order the focus (GotoDlgCtrl); false
    // means the dialog has placed the focus itself.
    virtual bool OnInitDialog();
    // Validates the members from the controls and ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    // Template building: the control takes id, position and size in dialog
    // units and its place in the tab order. Returns the control.
    template <class Control>
    Control* AddControl(int id, Control* control, const QRect& du)
    {
        PlaceControl(id, control, du);
        return control;
    }
    QLabel* AddStatic(int id, const QString& text, const QRect& du);
    QPushButton* AddButton(int id, const QString& text, const QRect& du, bool isDefault = false);
    QAbstractButton* AddCheckBox(int id, const QString& text, const QRect& du);
    // An etched frame or line (statics drawing a frame).
    QFrame* AddFrame(const QRect& du);

    // Enter and Escape as the dialog manager routes them.
    void keyPressEvent(QKeyEvent* event) override;
    // An edit made read-only, or editable again, changes its colours.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void accept() override;
    void reject() override;

private:
    void PlaceControl(int id, QWidget* control, const QRect& du);
    void Initialise();
    // The first enabled, shown control that takes the focus by Tab.
    QWidget* FirstTabStop() const;

    DialogUnits m_units;
    std::map<int, QWidget*> m_controls;
    QWidget* m_lastInTabOrder = nullptr;
    bool m_running = false;
};
