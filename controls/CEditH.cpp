#include "controls/CEditH.h"

#include "controls/PixelFrame.h"
#include "platform/framework/SystemColors.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

CEditH::CEditH(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    SetDefaultColors();
    SetClientEdge(true);
}

void CEditH::SetDefaultColors()
{
    m_clrBorder = GetSysColor(COLOR_3DDKSHADOW);
    m_clrBorderDisabled = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrBack = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrText = GetSysColor(COLOR_WINDOWTEXT);
    ApplyColors();
}

void CEditH::ApplyColors()
{
    // Setting our own palette raises a palette change; it must not count as
    // a system colour change.
    m_applyingColors = true;
    QPalette colors = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, m_clrBack);
        colors.setColor(group, QPalette::Text, m_clrText);
    }
    setPalette(colors);
    m_applyingColors = false;
}

void CEditH::SetClientEdge(bool on)
{
    m_clientEdge = on;
    const int margin = on ? 1 : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void CEditH::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus back from the context menu was never away for the user: the
    // menu's Paste goes where the cursor stood.
    if (event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void CEditH::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!m_clientEdge)
        return;
    QPainter painter(this);
    const QColor& border = isEnabled() ? m_clrBorder : m_clrBorderDisabled;
    PixelFrame::Draw(painter, rect(), border, border);
}

void CEditH::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applyingColors)
        SetDefaultColors();
}
