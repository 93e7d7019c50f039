/*
 * Checks the print set-up dialog against a real QPrinter. The dialog lists the given printer names
 * followed by a PDF file choice, and it starts from the printer's paper size and orientation. Only
 * IDOK writes the chosen paper and orientation back to the printer; IDCANCEL leaves it as it was.
 * A second test checks that the print dialog uses the same name for the PDF choice.
 */
#include "platform/framework/CPrintSetupDialog.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QStringList Items(const QComboBox* box)
{
    // Collects a combo box's item texts in list order.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

TEST(CPrintSetupDialogTest, OkPutsTheChoiceIntoThePrinterAndCancelLeavesItAlone)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // OK must change only the page size and the orientation, so the PDF format and this file name
    // should survive it.
    printer.setOutputFileName(QStringLiteral("/tmp/kept.pdf"));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    {
        CPrintSetupDialog dialog(printer, {QStringLiteral("Office"), QStringLiteral("Plotter")});
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.windowTitle(), "Print Setup");
        EXPECT_EQ(Items(dialog.PrinterBox()), QStringList({"Office", "Plotter", "Print to File (PDF)"}));
        // A printer already set to PDF output starts on the file choice, which is listed after the
        // named printers.
        EXPECT_EQ(dialog.PrinterBox()->currentText(), "Print to File (PDF)");
        EXPECT_EQ(dialog.PaperBox()->currentText(), "A4");
        EXPECT_TRUE(Items(dialog.PaperBox()).contains(QPageSize(QPageSize::Letter).name()));
        EXPECT_TRUE(dialog.PortraitButton()->isChecked());

        dialog.PaperBox()->setCurrentText(QStringLiteral("A3"));
        dialog.LandscapeButton()->click();
        // IDOK commits paper and orientation to the printer and ends the dialog with the result
        // IDOK.
        dialog.OnCommand(IDOK);
        EXPECT_EQ(dialog.result(), IDOK);
    }
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/kept.pdf");
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    {
        // An empty name list still gives a working dialog, which starts from what the first OK
        // wrote: A3, landscape.
        CPrintSetupDialog dialog(printer, {});
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(dialog.PaperBox()->currentText(), "A3");
        EXPECT_TRUE(dialog.LandscapeButton()->isChecked());
        dialog.PaperBox()->setCurrentText(QPageSize(QPageSize::Letter).name());
        dialog.PortraitButton()->click();
        // IDCANCEL discards the Letter and portrait choice, so the printer keeps A3 landscape.
        dialog.OnCommand(IDCANCEL);
    }
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST(CPrintSetupDialogTest, ThePrintDialogCallsThePdfChoiceAsTheSetUpDoes)
{
    // The set-up offers "Print to File (PDF)" (above); the print dialog that
    // every print asks first offers it by the same name.
    QPrinter printer;
    QPrintDialog print(&printer);
    // Its choices are only filled in once it is shown, so the combo boxes are read after show.
    print.show(); // it lists its choices as it is shown
    QStringList offered;
    for (const QComboBox* box : print.findChildren<QComboBox*>())
        offered += Items(box);
    EXPECT_TRUE(offered.contains("Print to File (PDF)")) << offered.join(", ").toStdString();
    print.hide();
}
