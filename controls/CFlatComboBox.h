#pragma once
// The flat-look combo box: draws its own flat frame and drop button over the
// standard drawing and lights up (raised) while the pointer is over it,
// pressed while the button goes down on it. Its edit part is a CMyEdit that
// can drop typed characters.

#include "platform/framework/CComboBox.h"

#include <QColor>

class CMyEdit;

class CFlatComboBox : public CComboBox {
    Q_OBJECT
public:
    enum Look : int { kFlat = 1, kRaised = 2, kPressed = 4 };

    explicit CFlatComboBox(QWidget* parent = nullptr);

    void SetDefaultColors();
    // Edit and list background; does not repaint.
    void SetBackColor(const QColor& color);
    // Typed characters reach the edit part only while editable.
    void SetEditable(bool editable);
    // Draws the frame and the drop button in a look with the two outer colours.
    void DrawCombo(int state, const QColor& outerTopLeft, const QColor& outerBottomRight);

    // The look drawn last (kFlat, kRaised or kPressed).
    int DrawnLook() const { return m_drawn.state; }
    CMyEdit* EditPart() const { return m_edit; }
    void hidePopup() override;

    bool m_bMouseDown = false;
    QColor m_clrHighlight;
    QColor m_clrShadow;
    QColor m_clrDarkShadow;
    QColor m_clrFace;
    QColor m_clrEditText;
    QColor m_clrEditBack;
    QColor m_clrListText;
    QColor m_clrListBack;
    bool m_bCustomBack = false;
    bool m_bEditable = true;
    bool m_bDarkFrame = false;

    // The drop button width shared by all flat combo boxes.
    static int s_nButtonWidth;
    // A flat combo box is drawn raised by hot tracking; one flag for all.
    static bool s_bHot;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A system colour change: button width and colours read again.
    virtual void OnSysColorChange();

private:
    struct ComboLook {
        int state = kFlat;
        QColor topLeft;
        QColor bottomRight;
    };
    void ApplyColors();
    void PaintLook(const ComboLook& look);

    CMyEdit* m_edit = nullptr;
    ComboLook m_drawn;
    // A DrawCombo waits for its paint; any other paint follows the paint rule.
    bool m_lookPending = false;
    bool m_applyingColors = false;
};
