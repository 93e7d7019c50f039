#pragma once
// The edit part of every flat combo box. It can drop typed characters (a
// database combo box takes no typing); keys that type nothing, such as the
// arrows or Delete, always reach the edit.

#include <QLineEdit>

class CMyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CMyEdit(QWidget* parent = nullptr);

    bool m_bAllowTyping = true;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
