#pragma once
// Stand-in for the framework's combo box: items with 32-bit item data, the
// sort style (items are placed in alphabetical order as they are added), and
// selection by index with -1 for none. Closed, it shows the start of the
// selected text, condensed as a label's to fit; its list drops down at least
// as wide as its longest item.

#include <QComboBox>

class CComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int CB_ERR = -1;

    explicit CComboBox(QWidget* parent = nullptr);

    // CBS_SORT: later additions go to their alphabetical place, in the
    // order of the user's locale.
    void SetSortStyle(bool sorted) { m_sorted = sorted; }
    bool HasSortStyle() const { return m_sorted; }

    // Adds an item and answers its index.
    int AddString(const QString& text);
    void ResetContent();
    int GetCount() const { return count(); }
    // Item data of an item (CB_ERR for an index out of range).
    int GetItemData(int index) const;
    int SetItemData(int index, int data);
    int GetCurSel() const { return currentIndex(); }
    // -1 selects nothing and clears the edit part's text.
    int SetCurSel(int index);
    QString GetLBText(int index) const { return itemText(index); }

    void showPopup() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fits the selected text to the closed box and shows its start.
    void ShowSelectedText();

    bool m_sorted = false;
};
