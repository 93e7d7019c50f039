// The combo box stand-in: its sort style in the user's locale, its closed
// text and its dropped list.
#include "platform/framework/CComboBox.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QStringList>
#include <gtest/gtest.h>

TEST(CComboBoxTest, SortStylePutsAccentedNamesBesideTheirLetters)
{
    // The user's locale orders the list; the C locale falls back to the Latin
    // alphabet's common order rather than to character codes (É after Z).
    const QLocale userLocale;
    for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()}) {
        QLocale::setDefault(locale);
        CComboBox combo;
        combo.SetSortStyle(true);
        for (const char* text : {"Zeta", "\xc3\x89lite", "elfo", "Ettore", "alfa"})
            combo.AddString(QString::fromUtf8(text));
        QStringList order;
        for (int i = 0; i < combo.GetCount(); ++i)
            order << combo.GetLBText(i);
        EXPECT_EQ(order, QStringList({"alfa", "elfo", QString::fromUtf8("\xc3\x89lite"), "Ettore", "Zeta"}))
            << locale.name().toStdString();
    }
    QLocale::setDefault(userLocale);
}

TEST(CComboBoxTest, ClosedItShowsTheStartOfItsTextAndDroppedItsLongestItemWhole)
{
    QWidget window;
    window.resize(300, 100);
    auto* combo = new CComboBox(&window);
    combo->setEditable(true);
    combo->setGeometry(10, 10, 60, 24);
    const QString longItem = QStringLiteral("Condenser, multi-circuit, far too long for the box");
    combo->AddString(QStringLiteral("Evaporator"));
    combo->AddString(longItem);
    window.show();

    // Closed on the long item, even condensed it is wider than the box: the
    // box shows where it starts, not where it ends.
    combo->SetCurSel(1);
    QLineEdit* edit = combo->lineEdit();
    edit->grab(); // scrolls the text as it is painted
    EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 3, edit->height() / 2)), 0);

    // Dropped, the list is as wide as its longest item, but no wider than
    // the screen.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QRect row = list->visualRect(combo->model()->index(1, 0));
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    EXPECT_LE(QFontMetricsF(list->font()).horizontalAdvance(longItem), row.width() - 2 * margin);
    EXPECT_LE(row.right(), list->viewport()->width());
    combo->hidePopup();
    combo->AddString(QString(400, QLatin1Char('W')));
    combo->showPopup();
    EXPECT_LE(list->window()->width(), combo->screen()->availableGeometry().width());
    EXPECT_GT(list->window()->width(), combo->width());
    combo->hidePopup();
}
