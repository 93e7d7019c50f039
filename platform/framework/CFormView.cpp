#include "platform/framework/CFormView.h"

#include "platform/framework/CDataExchange.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/ControlTextFit.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

// The template's controls live on a dialog embedded as a plain child window,
// so that they are built and exchanged exactly as a dialog's are. Its
// commands and exchanges belong to the view.
class CFormView::FormPage : public CDialog {
public:
    FormPage(CFormView& view, QSize du, int fontPointSize, const QString& fontFamily)
        : CDialog(QString(), du, nullptr, fontPointSize, fontFamily)
        , m_view(view)
    {
        // A child window of the view, painted with the dialog face.
        setParent(view.viewport());
        // The dialog face, not the white that the viewport would hand down.
        setBackgroundRole(QPalette::Window);
        setAutoFillBackground(true);
    }

    void Place(int id, QWidget* control, const QRect& du) { AddControl(id, control, du); }
    QLabel* Static(const QString& text, const QRect& du) { return AddStatic(-1, text, du); }
    QPushButton* Button(int id, const QString& text, const QRect& du) { return AddButton(id, text, du); }
    QFrame* Frame(const QRect& du) { return AddFrame(du); }

    // Enter and Escape, and every button, are the view's commands: a form
    // never ends like a dialog.
    void OnCommand(int id) override { m_view.OnCommand(id); }

protected:
    void DoDataExchange(CDataExchange& dx) override { m_view.DoDataExchange(dx); }

private:
    CFormView& m_view;
};

CFormView::CFormView(QSize sizeInDialogUnits, QWidget* parent, int fontPointSize, const QString& fontFamily)
    : CScrollView(parent)
{
    m_form = new FormPage(*this, sizeInDialogUnits, fontPointSize, fontFamily);
    m_form->move(0, 0);
    m_form->show();
    // The template's size is the scrolled size, in pixels.
    m_totalLog = m_totalDev = m_form->size();
    m_pageDev = m_totalDev / 10;
    m_lineDev = m_pageDev / 10;
    setFocusPolicy(Qt::NoFocus);
    UpdateBars();
}

CFormView::~CFormView()
{
    // The derived view's controls are gone already; the form goes before the
    // view's own window.
    delete m_form;
    m_form = nullptr;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(false);
    CView::OnInitialUpdate();
}

bool CFormView::UpdateData(bool saveAndValidate)
{
    return m_form->UpdateData(saveAndValidate);
}

QWidget* CFormView::GetDlgItem(int id) const
{
    return m_form->GetDlgItem(id);
}

const DialogUnits& CFormView::Units() const
{
    return m_form->Units();
}

QWidget* CFormView::Form() const
{
    return m_form;
}

int CFormView::WholeFormWidth() const
{
    return m_form->width() + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CFormView::PlaceControl(int id, QWidget* control, const QRect& du)
{
    m_form->Place(id, control, du);
}

QLabel* CFormView::AddStatic(const QString& text, const QRect& du, Qt::Alignment alignment)
{
    QLabel* label = m_form->Static(text, du);
    // Static texts break at words, as a template's static controls do.
    label->setAlignment(alignment | Qt::AlignTop);
    label->setWordWrap(true);
    ControlTextFit::Fit(*label); // again, now that it may take more lines
    return label;
}

QPushButton* CFormView::AddButton(int id, const QString& text, const QRect& du)
{
    return m_form->Button(id, text, du);
}

QFrame* CFormView::AddFrame(const QRect& du)
{
    return m_form->Frame(du);
}

bool CFormView::OnEraseBkgnd(CDC* pDC)
{
    if (QPainter* painter = pDC->GetPainter())
        painter->fillRect(QRect(QPoint(0, 0), GetClientSize()), palette().color(QPalette::Window));
    return true;
}

void CFormView::focusInEvent(QFocusEvent* event)
{
    // The view passes the focus to its first control in tab order.
    for (QWidget* next = m_form->nextInFocusChain(); next && next != m_form; next = next->nextInFocusChain()) {
        if (m_form->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled()
            && next->isVisibleTo(m_form)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    CScrollView::focusInEvent(event);
}

void CFormView::scrollContentsBy(int dx, int dy)
{
    m_form->move(-GetScrollPosition());
    CScrollView::scrollContentsBy(dx, dy);
}
