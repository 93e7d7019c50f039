/*
 * Builds the About box in code: the program icon beside two text lines, a default OK button, and a
 * frame around them, each placed by rectangle on a 235 by 44 dialog.
 */
#include "app/CAboutDlg.h"

#include "platform/framework/ModuleResources.h"
#include "res/Resource.h"

#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* parent) : CDialog(QStringLiteral("Informazioni su QUAMBORI"), QSize(235, 44), parent)
{
    QLabel* icon = AddStatic(-1, QString(), QRect(11, 11, 21, 20));
    icon->setPixmap(ModuleResources::LoadIcon(IDR_MAINFRAME).pixmap(icon->size()));
    AddStatic(-1, QStringLiteral("Quambori Versione 1.0"), QRect(40, 11, 119, 8));
    AddStatic(-1, QStringLiteral("Copyright (C) 2005 KVQ"), QRect(40, 23, 119, 8));
    AddButton(IDOK, QStringLiteral("OK"), QRect(178, 7, 50, 14), true);
    AddFrame(QRect(7, 7, 221, 30));
}
