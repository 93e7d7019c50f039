/*
 * Draws a flat frame and drop button over the standard combo box painting, with flat, raised and
 * pressed looks. The look changes as the pointer, mouse button and focus change. Event handlers
 * call DrawCombo, which records a look and marks it pending. The next paintEvent draws that look
 * once; any later paint picks raised or flat from pointer and focus. A static hot flag shared by
 * all instances gates the hover look, and palette changes not raised by ApplyColors reread the
 * system colours and button width.
 */
#include "controls/CFlatComboBox.h"

#include "controls/CMyEdit.h"
#include "controls/PixelFrame.h"
#include "platform/framework/SystemColors.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>

// Zero means the width has not been read yet; the first constructor reads it.
int CFlatComboBox::s_nButtonWidth = 0;
bool CFlatComboBox::s_bHot = false;

namespace {

QRect Deflated(const QRect& r, int by) { return r.adjusted(by, by, -by, -by); }

} // namespace

CFlatComboBox::CFlatComboBox(QWidget* parent)
    : CComboBox(parent)
{
    if (s_nButtonWidth == 0)
        s_nButtonWidth = GetSystemMetrics(SM_CXHTHUMB);
    // The combo is always editable so the CMyEdit part exists; m_bAllowTyping decides whether
    // typed characters reach it.
    setEditable(true);
    m_edit = new CMyEdit(this);
    setLineEdit(m_edit);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    m_edit->m_bAllowTyping = m_bEditable;
    SetDefaultColors();
    // A new combo starts flat, drawn in the face colour.
    m_drawn = {kFlat, m_clrFace, m_clrFace};
}

void CFlatComboBox::SetDefaultColors()
{
    m_clrHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrShadow = GetSysColor(COLOR_BTNSHADOW);
    m_clrDarkShadow = GetSysColor(COLOR_3DDKSHADOW);
    m_clrFace = GetSysColor(COLOR_BTNFACE);
    m_clrEditText = GetSysColor(COLOR_WINDOWTEXT);
    m_clrEditBack = GetSysColor(COLOR_WINDOW);
    m_clrListText = GetSysColor(COLOR_WINDOWTEXT);
    m_clrListBack = m_clrEditBack;
    ApplyColors();
}

void CFlatComboBox::SetBackColor(const QColor& color)
{
    m_clrEditBack = color;
    m_clrListBack = color;
    m_bCustomBack = true;
    ApplyColors();
}

void CFlatComboBox::SetEditable(bool editable)
{
    m_bEditable = editable;
    m_edit->m_bAllowTyping = editable;
}

void CFlatComboBox::ApplyColors()
{
    // The colours the edit part and the list ask for when they paint.
    m_applyingColors = true;
    // While the flag is set, changeEvent ignores palette changes, so these calls do not loop into
    // OnSysColorChange.
    QPalette editColors = m_edit->palette();
    QPalette listColors = view()->palette();
    // Only the Active and Inactive groups are set; the Disabled group keeps its colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        editColors.setColor(group, QPalette::Base, m_clrEditBack);
        editColors.setColor(group, QPalette::Text, m_clrEditText);
        listColors.setColor(group, QPalette::Base, m_clrListBack);
        listColors.setColor(group, QPalette::Text, m_clrListText);
    }
    m_edit->setPalette(editColors);
    view()->setPalette(listColors);
    m_applyingColors = false;
}

void CFlatComboBox::DrawCombo(int state, const QColor& outerTopLeft, const QColor& outerBottomRight)
{
    // The look is only recorded here; paintEvent draws it.
    m_drawn = {state, outerTopLeft, outerBottomRight};
    m_lookPending = true;
    update();
}

void CFlatComboBox::paintEvent(QPaintEvent* event)
{
    CComboBox::paintEvent(event);
    // A pending look is drawn exactly once, then the flag is cleared, so later paints follow the
    // rule below.
    if (!m_lookPending) {
        // The paint rule reads the system colours of the moment.
        const bool pointerInside = rect().contains(mapFromGlobal(QCursor::pos())) && underMouse();
        if (pointerInside || hasFocus())
            m_drawn = {kRaised, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT)};
        else
            m_drawn = {kFlat, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)};
    }
    m_lookPending = false;
    PaintLook(m_drawn);
}

void CFlatComboBox::PaintLook(const ComboLook& look)
{
    QPainter painter(this);
    QRect r = rect();
    PixelFrame::Draw(painter, r, look.topLeft, look.bottomRight);

    r = Deflated(r, 1);
    // The inner ring is highlight when disabled, dark shadow with m_bDarkFrame, and face
    // otherwise.
    const QColor inner = !isEnabled() ? m_clrHighlight : (m_bDarkFrame ? m_clrDarkShadow : m_clrFace);
    PixelFrame::Draw(painter, r, inner, inner);

    r = Deflated(r, 1);
    const int w = s_nButtonWidth;
    const int right = r.x() + r.width(); // exclusive, as the frame rectangles count it
    if (m_bDarkFrame || m_bCustomBack) {
        // The text area framed in its own background, two pixels on its right.
        PixelFrame::Draw(painter, QRect(r.x(), r.y(), right - w - 1 - r.x(), r.height()), m_clrEditBack, m_clrEditBack);
        PixelFrame::Draw(painter, QRect(r.x(), r.y(), right - w - r.x(), r.height()), m_clrEditBack, m_clrEditBack);
    }

    QRect button(right - w, r.y(), w, r.height());
    PixelFrame::Draw(painter, button, m_clrFace, m_clrFace);
    button = Deflated(button, 1);
    PixelFrame::Draw(painter, button, m_clrFace, m_clrFace);
    // A disabled combo gets no button edge lines.
    if (!isEnabled())
        return;

    // The button's edge frame is one pixel taller above and below.
    button.adjust(0, -1, 0, 1);
    switch (look.state) {
    case kFlat:
        PixelFrame::Draw(painter, button, m_clrHighlight, m_clrHighlight);
        button.adjust(-1, 0, 0, 0);
        PixelFrame::Draw(painter, button, m_clrHighlight, m_clrHighlight);
        break;
    case kRaised:
        PixelFrame::Draw(painter, button, m_clrHighlight, m_clrShadow);
        break;
    case kPressed:
        // The pressed look moves the frame one pixel down and right and swaps the edge colours.
        button.translate(1, 1);
        PixelFrame::Draw(painter, button, m_clrShadow, m_clrHighlight);
        break;
    default:
        break;
    }
}

void CFlatComboBox::enterEvent(QEnterEvent* event)
{
    CComboBox::enterEvent(event);
    // No hover look while the button is down or while the shared flag is already set.
    if (m_bMouseDown || s_bHot)
        return;
    s_bHot = true;
    DrawCombo(kRaised, m_clrShadow, m_clrHighlight);
}

void CFlatComboBox::leaveEvent(QEvent* event)
{
    CComboBox::leaveEvent(event);
    if (!s_bHot)
        return;
    DrawCombo(kFlat, m_clrFace, m_clrFace);
    s_bHot = false;
}

void CFlatComboBox::mousePressEvent(QMouseEvent* event)
{
    m_bMouseDown = true;
    // Pressing a hot combo draws it pressed and clears the flag, so its later leave does not
    // redraw it flat.
    if (s_bHot) {
        DrawCombo(kPressed, m_clrShadow, m_clrHighlight);
        s_bHot = false;
    }
    CComboBox::mousePressEvent(event);
}

void CFlatComboBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_bMouseDown = false;
    update();
    CComboBox::mouseReleaseEvent(event);
}

void CFlatComboBox::hidePopup()
{
    CComboBox::hidePopup();
    // The list took the button's release; the press is over all the same.
    m_bMouseDown = false;
    update();
}

void CFlatComboBox::focusInEvent(QFocusEvent* event)
{
    CComboBox::focusInEvent(event);
    DrawCombo(kRaised, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CFlatComboBox::focusOutEvent(QFocusEvent* event)
{
    CComboBox::focusOutEvent(event);
    DrawCombo(kFlat, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
}

void CFlatComboBox::changeEvent(QEvent* event)
{
    CComboBox::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applyingColors)
        OnSysColorChange();
}

void CFlatComboBox::OnSysColorChange()
{
    // The width is static, so a colour change in any one combo updates it for all of them.
    s_nButtonWidth = GetSystemMetrics(SM_CXHTHUMB);
    SetDefaultColors();
}
