#pragma once
// An application object for printing tests: its profile in a settings folder
// of the test's own, and its printer writing whole A4 pages at 72 dpi to a
// PDF file in a folder of the test's own.

#include "platform/framework/CWinApp.h"

#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>

struct PrintingApplication {
    PrintingApplication()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        app.SetRegistryKey(QStringLiteral("KVQ"));
        QPrinter& printer = app.GetPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(72);
    }

    static QSettings Profile() { return QSettings(QStringLiteral("KVQ"), QStringLiteral("SPIRENCO")); }

    QTemporaryDir settings;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("layout.pdf"));
    CWinApp app{QStringLiteral("SPIRENCO")};
};
