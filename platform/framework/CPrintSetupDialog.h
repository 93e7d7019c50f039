#pragma once
// Stand-in for the common print set-up dialog: the printer, its paper and the
// orientation for the next print. The printers are those installed, and
// after them output to a PDF file, which is always offered, under the name
// the print dialog gives it. OK puts the choice into the printer that
// printing uses; Cancel leaves it as it was.

#include "platform/framework/CComboBox.h"
#include "platform/framework/CDialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

class QPrinter;
class QRadioButton;

class CPrintSetupDialog : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDC_PRINTER_NAME = 0x473,
        IDC_PAPER_SIZE = 0x471,
        IDC_PORTRAIT = 0x420,
        IDC_LANDSCAPE = 0x421,
    };

    // printerNames: the installed printers, in the order to offer them.
    CPrintSetupDialog(QPrinter& printer, const QStringList& printerNames, QWidget* parent = nullptr);

    // The name that stands for output to a PDF file.
    static QString PdfFileName();

    QComboBox* PrinterBox() const { return m_printerBox; }
    QComboBox* PaperBox() const { return m_paperBox; }
    QRadioButton* PortraitButton() const { return m_portrait; }
    QRadioButton* LandscapeButton() const { return m_landscape; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // The paper sizes of the chosen printer, keeping the chosen size when
    // that printer has it.
    void FillPaperSizes();
    bool IsPdfChosen() const;

    QPrinter& m_printer;
    CComboBox* m_printerBox;
    CComboBox* m_paperBox;
    QRadioButton* m_portrait;
    QRadioButton* m_landscape;
};
