#pragma once
// The flat edit of the coil and print dialogs: its own colours, a one-pixel
// border in place of the sunken edge, and the whole text selected when it
// takes the focus.

#include <QColor>
#include <QLineEdit>

class CEditH : public QLineEdit {
    Q_OBJECT
public:
    explicit CEditH(QWidget* parent = nullptr);

    // Reads the colours from the system again.
    void SetDefaultColors();
    // An edit of a template with a border has the client edge; without it no
    // border is drawn at all.
    void SetClientEdge(bool on);
    bool HasClientEdge() const { return m_clientEdge; }

    QColor m_clrBorder;
    QColor m_clrBorderDisabled;
    QColor m_clrBack;
    QColor m_clrText;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyColors();

    bool m_clientEdge = true;
    bool m_applyingColors = false;
};
