#include "platform/framework/CComboBox.h"

#include <QCollator>
#include <QLineEdit>
#include <QLocale>

namespace {

// The list's order: the user's locale, letters before case, so accented
// names stand beside their plain letters. The C locale knows no letters but
// ASCII; its users get the common order of the Latin alphabet.
QCollator SortOrder()
{
    const QLocale user;
    QCollator collator(user.language() == QLocale::C ? QLocale(QLocale::English) : user);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

CComboBox::CComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
}

int CComboBox::AddString(const QString& text)
{
    int index = count();
    if (m_sorted) {
        const QCollator order = SortOrder();
        index = 0;
        while (index < count() && order.compare(itemText(index), text) <= 0)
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
