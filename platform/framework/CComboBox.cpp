#include "platform/framework/CComboBox.h"

#include <QLineEdit>

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
}

int CComboBox::AddString(const QString& text)
{
    int index = count();
    if (m_sorted) {
        index = 0;
        while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    // Keep the selection where it is: an insertion must not select anything.
    const int selected = currentIndex();
    const QSignalBlocker block(this);
    insertItem(index, text);
    if (selected < 0) {
        setCurrentIndex(-1);
        if (lineEdit())
            lineEdit()->clear();
    }
    return index;
}

void CComboBox::ResetContent()
{
    clear();
    if (lineEdit())
        lineEdit()->clear();
}

int CComboBox::GetItemData(int index) const
{
    if (index < 0 || index >= count())
        return CB_ERR;
    return itemData(index).toInt();
}

int CComboBox::SetItemData(int index, int data)
{
    if (index < 0 || index >= count())
        return CB_ERR;
    setItemData(index, data);
    return 0;
}

int CComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= count()) {
        setCurrentIndex(-1);
        if (lineEdit())
            lineEdit()->clear();
        return CB_ERR;
    }
    setCurrentIndex(index);
    return index;
}
