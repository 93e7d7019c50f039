// The sort style of the combo box stand-in, in the user's locale.
#include "platform/framework/CComboBox.h"

#include <QLocale>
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
