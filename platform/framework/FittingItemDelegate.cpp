/*
 * Condenses a cell's font just enough for its text to fit the text area the style gives the cell.
 * CellOption builds a complete option for a cell outside painting and runs it through the same
 * initStyleOption that painting uses.
 */
#include "platform/framework/FittingItemDelegate.h"

#include "platform/framework/ControlTextFit.h"

#include <QApplication>
#include <QStyle>

QStyleOptionViewItem FittingItemDelegate::CellOption(const QModelIndex& index, const QRect& cell,
                                                     const QWidget* view) const
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = cell;
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    initStyleOption(&option, index);
    return option;
}

int FittingItemDelegate::TextWidth(const QStyleOptionViewItem& option, const QWidget* view)
{
    QStyle* style = view ? view->style() : QApplication::style();
    // The style keeps the text clear of the cell's edges by the focus frame's
    // margin and one pixel on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, view) + 1;
    // Example: a 100 px text rectangle and a 2 px focus margin give margin 3 and 100 - 2*3 = 94
    // px.
    return style->subElementRect(QStyle::SE_ItemViewItemText, &option, view).width() - 2 * margin;
}

void FittingItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // Nothing to fit for an empty text or an empty cell.
    if (option->text.isEmpty() || option->rect.isEmpty())
        return;
    const int width = TextWidth(*option, option->widget);
    const QRect area(0, 0, width, option->rect.height());
    option->font = ControlTextFit::Condensed(option->font, option->text, area, Qt::TextSingleLine);
    // fontMetrics must follow the condensed font, or measuring would still use the old one.
    option->fontMetrics = QFontMetrics(option->font);
}
