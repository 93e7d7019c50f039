/*
 * Lets the user choose a printer or PDF output, a paper size and an orientation, and writes them
 * into the given QPrinter only in OnOK. The printer list is the names passed in plus a final PDF
 * entry, and IsPdfChosen counts on that entry being last. OnInitDialog selects the entry that
 * matches the printer's current output, then fills the paper sizes. Each later change of printer
 * refills them and keeps the chosen size where the new list has it.
 */
#include "platform/framework/CPrintSetupDialog.h"

#include <QGroupBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

namespace {

// Paper offered for a PDF file, and for a printer that names none.
const QPageSize::PageSizeId kStandardSizes[] = {
    QPageSize::A4,     QPageSize::A3,    QPageSize::A5,      QPageSize::B5,
    QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid, QPageSize::Executive,
};

QGroupBox* GroupBox(const QString& title)
{
    auto* box = new QGroupBox(title);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

CPrintSetupDialog::CPrintSetupDialog(QPrinter& printer, const QStringList& printerNames, QWidget* parent)
    : CDialog(QStringLiteral("Print Setup"), QSize(260, 118), parent)
    , m_printer(printer)
    , m_printerBox(new CComboBox)
    , m_paperBox(new CComboBox)
    , m_portrait(new QRadioButton(QStringLiteral("Portrait")))
    , m_landscape(new QRadioButton(QStringLiteral("Landscape")))
{
    // Group boxes are lowered so the labels and controls placed over them stay on top and can be
    // clicked.
    AddControl(-1, GroupBox(QStringLiteral("Printer")), QRect(7, 5, 246, 32))->lower();
    AddStatic(-1, QStringLiteral("Name:"), QRect(14, 20, 30, 8));
    AddControl(IDC_PRINTER_NAME, m_printerBox, QRect(46, 18, 200, 12));
    AddControl(-1, GroupBox(QStringLiteral("Paper")), QRect(7, 42, 150, 48))->lower();
    AddStatic(-1, QStringLiteral("Size:"), QRect(14, 57, 30, 8));
    AddControl(IDC_PAPER_SIZE, m_paperBox, QRect(46, 55, 104, 12));
    AddControl(-1, GroupBox(QStringLiteral("Orientation")), QRect(162, 42, 91, 48))->lower();
    AddControl(IDC_PORTRAIT, m_portrait, QRect(170, 56, 76, 10));
    AddControl(IDC_LANDSCAPE, m_landscape, QRect(170, 72, 76, 10));
    AddButton(IDOK, QStringLiteral("OK"), QRect(146, 97, 50, 14), true);
    AddButton(IDCANCEL, QStringLiteral("Cancel"), QRect(203, 97, 50, 14));

    m_printerBox->addItems(printerNames);
    m_printerBox->addItem(PdfFileName());
    // Connected after the list is filled, so the first selection that addItems makes does not fill
    // paper sizes before OnInitDialog.
    connect(m_printerBox, &QComboBox::currentIndexChanged, this, [this] { FillPaperSizes(); });
}

QString CPrintSetupDialog::PdfFileName() { return QStringLiteral("Print to File (PDF)"); }

bool CPrintSetupDialog::IsPdfChosen() const { return m_printerBox->currentIndex() == m_printerBox->count() - 1; }

bool CPrintSetupDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The printer as printing would use it now.
    const int named = m_printer.outputFormat() == QPrinter::PdfFormat
                          ? -1
                          : m_printerBox->findText(m_printer.printerName(), Qt::MatchExactly);
    // A name not in the list falls back to the PDF entry.
    m_printerBox->setCurrentIndex(named >= 0 && named < m_printerBox->count() - 1 ? named
                                                                                   : m_printerBox->count() - 1);
    // Changing the index already refills the sizes through the signal; this call covers an index
    // that was already the chosen one.
    FillPaperSizes();
    const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
    m_landscape->setChecked(landscape);
    m_portrait->setChecked(!landscape);
    return true;
}

void CPrintSetupDialog::FillPaperSizes()
{
    // The first fill keeps the printer's own paper size; later fills keep the size shown before
    // the printer changed.
    const QPageSize::PageSizeId chosen =
        m_paperBox->count() > 0 ? static_cast<QPageSize::PageSizeId>(m_paperBox->currentData().toInt())
                                : m_printer.pageLayout().pageSize().id();
    QList<QPageSize> sizes;
    if (!IsPdfChosen())
        sizes = QPrinterInfo::printerInfo(m_printerBox->currentText()).supportedPageSizes();
    if (sizes.isEmpty())
        for (QPageSize::PageSizeId id : kStandardSizes)
            sizes.append(QPageSize(id));

    m_paperBox->clear();
    for (const QPageSize& size : sizes)
        if (size.id() != QPageSize::Custom)
            m_paperBox->addItem(size.name(), static_cast<int>(size.id()));
    const int kept = m_paperBox->findData(static_cast<int>(chosen));
    // A size the new list lacks falls back to its first entry; A4 chosen on a printer offering
    // only Letter and Legal becomes Letter.
    m_paperBox->setCurrentIndex(kept >= 0 ? kept : 0);
}

void CPrintSetupDialog::OnOK()
{
    if (IsPdfChosen()) {
        // The file is named in the print dialog, or kept from the last print.
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        m_printer.setOutputFormat(QPrinter::NativeFormat);
        m_printer.setPrinterName(m_printerBox->currentText());
    }
    // An empty paper list leaves the printer's page size as it was.
    if (m_paperBox->currentIndex() >= 0)
        m_printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(m_paperBox->currentData().toInt())));
    m_printer.setPageOrientation(m_landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    CDialog::OnOK();
}
