#pragma once
// Draws a grid cell's text condensed when it is wider than its column, so
// that the coded texts and dates of a narrow column read whole, as the
// templates' labels do (ControlTextFit).

#include <QStyledItemDelegate>

class FittingItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The option a cell of view is painted with, its font condensed as far
    // as the text needs.
    QStyleOptionViewItem CellOption(const QModelIndex& index, const QRect& cell, const QWidget* view) const;
    // The width the text of a cell of option's size is drawn in.
    static int TextWidth(const QStyleOptionViewItem& option, const QWidget* view);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
