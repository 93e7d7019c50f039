#include "platform/framework/CComboBox.h"

#include "platform/framework/ControlTextFit.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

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
    connect(this, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedText(); });
}

void CComboBox::ShowSelectedText()
{
    ControlTextFit::Fit(*this);
    // An edit part scrolls to its cursor, which a new text puts at its end:
    // the start of the text tells the items apart.
    if (lineEdit())
        lineEdit()->setCursorPosition(0);
}

void CComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    ControlTextFit::Fit(*this);
}

void CComboBox::showPopup()
{
    // As wide as the longest item, and the list's frame and scroll bar, as
    // desktop combo boxes drop their lists; never wider than the screen.
    QAbstractItemView* list = view();
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, list->sizeHintForIndex(model()->index(row, modelColumn(), rootModelIndex())).width());
    int width = widest + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    if (const QScreen* shown = screen()) {
        // The list's window keeps a frame around the list.
        int chrome = 0;
        if (const auto* window = qobject_cast<const QFrame*>(list->parentWidget())) {
            const QMargins margins = window->layout() ? window->layout()->contentsMargins() : QMargins();
            chrome = 2 * window->frameWidth() + margins.left() + margins.right();
        }
        width = std::min(width, shown->availableGeometry().width() - chrome);
    }
    list->setMinimumWidth(width);
    QComboBox::showPopup();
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
