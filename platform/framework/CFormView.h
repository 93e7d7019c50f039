#pragma once
// Stand-in for the framework's form view: a scrolling view whose client is a
// dialog template (controls with ids, texts and positions in dialog units),
// with dialog data exchange between the controls and the view's data. The
// form scrolls when the view is smaller than the template.
//
// A derived view adds its controls in its constructor, overrides
// DoDataExchange and OnCommand (its message map for button clicks), and
// connects any other control notification itself.

#include "platform/framework/CScrollView.h"
#include "platform/framework/DialogUnits.h"

#include <QRect>
#include <QSize>
#include <QString>

class CDataExchange;
class QFrame;
class QLabel;
class QPushButton;

class CFormView : public CScrollView {
    Q_OBJECT
public:
    // The template's size in dialog units and its font.
    explicit CFormView(QSize sizeInDialogUnits, QWidget* parent = nullptr, int fontPointSize = 8,
                       const QString& fontFamily = QStringLiteral("MS Sans Serif"));
    ~CFormView() override;

    // Exchanges the data towards the controls, then delivers a plain update.
    void OnInitialUpdate() override;
    // The controls draw themselves.
    void OnDraw(CDC*) override {}

    // As a dialog's: towards the data (validated) when saveAndValidate is
    // true, else into the controls. False when a value did not validate.
    bool UpdateData(bool saveAndValidate = true);
    // The control with this id, or null.
    QWidget* GetDlgItem(int id) const;
    // A button click of the form; the base does nothing.
    virtual void OnCommand(int id) {}

    const DialogUnits& Units() const;
    // The form holding the controls, as large as the template.
    QWidget* Form() const;
    // The view's width that shows the whole width of the form, with room for
    // the vertical scroll bar of a view shorter than the form.
    int WholeFormWidth() const;

protected:
    virtual void DoDataExchange(CDataExchange& dx) {}

    // Template building, as a dialog's: the control takes id, position and
    // size in dialog units and its place in the tab order.
    template <class Control>
    Control* AddControl(int id, Control* control, const QRect& du)
    {
        PlaceControl(id, control, du);
        return control;
    }
    QLabel* AddStatic(const QString& text, const QRect& du, Qt::Alignment alignment = Qt::AlignLeft);
    QPushButton* AddButton(int id, const QString& text, const QRect& du);
    QFrame* AddFrame(const QRect& du);

    // The dialog face, as behind a dialog's controls.
    bool OnEraseBkgnd(CDC* pDC) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    class FormPage;
    void PlaceControl(int id, QWidget* control, const QRect& du);

    FormPage* m_form = nullptr;
};
