/*
 * OnInitDialog opens a keyset recordset on a query for id -1, so OnFilter always has an open
 * recordset to close and reopen with the text SearchSql builds from the three edits. OnFilter
 * rebuilds the grid from the recordset's interface. OK, Enter in the grid (which sends IDOK) and a
 * double click forwarded from a grid cell all end in OnOK. OnOK copies the selected row into the
 * document through LoadSelectedCoil. The hidden New coil button opens the coil data dialog in
 * new-coil mode.
 */
#include "dialogs/CDlgRicercaBat.h"

#include "data/CDbRecordset.h"
#include "data/CVumoDoc.h"
#include "data/LeadingNumber.h"
#include "data/StoredValue.h"
#include "dialogs/CDlgBatinfo.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/AdoRecordset.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <QMouseEvent>
#include <QPushButton>

CDlgRicercaBat::CDlgRicercaBat(CVumoDoc& document, QWidget* parent)
    : CDialog(QStringLiteral("Search tool"), QSize(564, 260), parent)
    , m_document(document)
{
    BuildTemplate();
}

CDlgRicercaBat::~CDlgRicercaBat() = default;

void CDlgRicercaBat::BuildTemplate()
{
    AddFrame(QRect(4, 4, 556, 252));
    AddStatic(-1, QStringLiteral("Look for coil with "), QRect(12, 14, 66, 8));
    AddStatic(-1, QStringLiteral("Rows"), QRect(82, 14, 22, 8));
    AddControl(IDC_ROWS, &m_editRows, QRect(106, 12, 40, 12));
    AddStatic(-1, QStringLiteral("Tubes"), QRect(156, 14, 24, 8));
    AddControl(IDC_TUBES, &m_editTubes, QRect(182, 12, 40, 12));
    AddStatic(-1, QStringLiteral("Number of circuits"), QRect(232, 14, 64, 8));
    AddControl(IDC_CIRCUITS, &m_editCircuits, QRect(298, 12, 40, 12));
    // The default button, so Enter in a filter edit runs the search.
    AddButton(IDC_FILTER, QStringLiteral("Filter"), QRect(352, 11, 50, 14), true);
    AddFrame(QRect(10, 31, 544, 1));
    AddControl(IDC_GRID, &m_grid, QRect(10, 36, 544, 192));
    AddFrame(QRect(10, 233, 544, 1));
    AddButton(IDOK, QStringLiteral("OK"), QRect(394, 238, 50, 14));
    AddButton(IDCANCEL, QStringLiteral("Cancel"), QRect(450, 238, 50, 14));
    // Kept hidden; OnCommand still sends IDC_NEW_COIL to OnNewCoil.
    AddButton(IDC_NEW_COIL, QStringLiteral("New coil..."), QRect(338, 238, 50, 14))->setVisible(false);
}

void CDlgRicercaBat::DoDataExchange(CDataExchange& dx)
{
    dx.Text(IDC_TUBES, m_filterTubes);
    dx.Text(IDC_ROWS, m_filterRows);
    dx.Text(IDC_CIRCUITS, m_filterCircuits);
}

bool CDlgRicercaBat::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_recordset = std::make_unique<CDbRecordset>(g_pConnection);
    m_recordset->Open(adOpenKeyset, QStringLiteral("select IDBATTERIA from TIPI_BATTERIE where IDBATTERIA = -1"),
                      adLockReadOnly, adCmdText);
    m_grid.Initialize();
    return true;
}

void CDlgRicercaBat::OnCommand(int id)
{
    switch (id) {
    case IDC_NEW_COIL:
        OnNewCoil();
        break;
    case IDC_FILTER:
        OnFilter();
        break;
    default:
        CDialog::OnCommand(id);
        break;
    }
}

QString CDlgRicercaBat::SearchSql(int rows, int tubes, int circuits)
{
    QString sql = QStringLiteral(
        "select IDBATTERIA, DESCRIZIONE, DATA, NUMRANGHI, NUMTUBI, NUMQUAMBORI, DISTUBI, DISRANGHI, POSATTACCHI, "
        "SFALSATA, ORIZZONTALE, LUNGHEZZA, PASALETTE, POSCOLLETTORE, TIPOQUAMBORO, SFALSATOALTO from TIPI_BATTERIE");
    // Each nonzero value adds one equality and a zero leaves it out. For example, rows 2, tubes 0
    // and circuits 4 give where NUMRANGHI = 2 and NUMQUAMBORI = 4. All zeros give no where clause,
    // so every coil type is listed. The values enter as %d, so only digits and a sign reach the
    // text.
    if (rows && tubes && circuits)
        sql += QString::asprintf(" where NUMRANGHI = %d and NUMQUAMBORI = %d and NUMTUBI = %d", rows, circuits, tubes);
    else if (rows && tubes)
        sql += QString::asprintf(" where NUMRANGHI = %d and NUMTUBI = %d", rows, tubes);
    else if (rows && circuits)
        sql += QString::asprintf(" where NUMRANGHI = %d and NUMQUAMBORI = %d", rows, circuits);
    else if (rows)
        sql += QString::asprintf(" where NUMRANGHI = %d", rows);
    else if (tubes && circuits)
        sql += QString::asprintf(" where NUMQUAMBORI = %d and NUMTUBI = %d", circuits, tubes);
    else if (tubes)
        sql += QString::asprintf(" where NUMTUBI = %d", tubes);
    else if (circuits)
        sql += QString::asprintf(" where NUMQUAMBORI = %d", circuits);
    sql += QStringLiteral(" ORDER BY NUMRANGHI, NUMTUBI, NUMQUAMBORI");
    return sql;
}

void CDlgRicercaBat::OnFilter()
{
    // A filter value that does not validate stops the search: no search runs
    // on the values it held before.
    if (!UpdateData(true) || !m_recordset)
        return;
    // Closed first so the same recordset object can be opened on the new text.
    m_recordset->Close();
    m_recordset->Open(adOpenKeyset, SearchSql(m_filterRows, m_filterTubes, m_filterCircuits), adLockReadOnly,
                      adCmdText);
    // No row: the grid keeps showing what it showed.
    if (!m_recordset->IsOpen() || m_recordset->IsEOF())
        return;
    const AdoRecordset* records = m_recordset->GetInterface();
    if (!records)
        return;
    m_grid.Rebuild(*records);
    m_grid.ApplyResultWidths();
    // Each result shows row 1 selected: the row that OK loads unless the
    // user picks another.
    m_grid.SelectRow(1);
    m_grid.viewport()->update();
}

void CDlgRicercaBat::OnOK()
{
    // With no rows shown, OK closes the dialog and leaves the document as it was.
    if (m_grid.GetRowCount() == 0) {
        EndDialog(IDOK);
        return;
    }
    // The filter edits are read again first; one that does not validate
    // keeps the dialog open with the document untouched.
    if (!UpdateData(true))
        return;
    // A coil whose circuits cannot be read is not opened: the failure has
    // been shown and the dialog stays, so OK can be pressed again.
    if (!LoadSelectedCoil())
        return;
    EndDialog(IDOK);
}

void CDlgRicercaBat::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click anywhere on the dialog, or one forwarded from a grid cell, ends in OnOK and
    // loads the selected row.
    CDialog::mouseDoubleClickEvent(event);
    OnLButtonDblClk();
}

void CDlgRicercaBat::OnLButtonDblClk() { OnOK(); }

bool CDlgRicercaBat::LoadSelectedCoil()
{
    int row = 1;
    int col = 1;
    // With no current cell, or the header row 0, row 1 is used, the row OnFilter selects.
    if (!m_grid.GetCurrentCell(row, col) || row < 1)
        row = 1;
    const auto cellText = [&](int column) { return m_grid.GetValueRowCol(row, column); };
    // The record's own text is used for columns 9, 10, 11, 14 and 16. DisplayText replaces their
    // values with words or a prefix (column 10 shows Staggered for 1, column 9 shows A1), which
    // would not read as the stored number.
    const auto recordText = [&](int column) { return m_grid.GetRecordText(row, column); };

    // The id as stored: a reading of one the program cannot hold (beyond 32
    // bits, or no number) would open another coil in its place.
    const Variant& id = m_grid.GetRecordValue(row, 1);
    if (!StoredValue::IsHeldKey(id)) {
        AfxMessageBox(QStringLiteral("The coil was not opened: it is stored under the id %1, and the program opens "
                                     "only coils whose id is a whole number from 0 to 2147483647.")
                          .arg(StoredValue::Text(id)),
                      MB_OK | MB_ICONWARNING);
        return false;
    }
    CVumoDoc& doc = m_document;
    // If the coil cannot be opened, the fields below are left unchanged and OK stays available.
    if (!doc.OpenCoil(id.lVal))
        return false;
    // Grid columns follow SearchSql's select list: 2 DESCRIZIONE, 4 NUMRANGHI, 5 NUMTUBI, 6
    // NUMQUAMBORI, 7 DISTUBI, 8 DISRANGHI, 9 POSATTACCHI, 10 SFALSATA, 11 ORIZZONTALE, 12
    // LUNGHEZZA, 13 PASALETTE, 14 POSCOLLETTORE, 15 TIPOQUAMBORO, 16 SFALSATOALTO.
    doc.m_circuitCount = LeadingNumber::Integer(cellText(6));
    doc.m_rowCount = LeadingNumber::Integer(cellText(4));
    doc.m_tubeCount = LeadingNumber::Integer(cellText(5));
    doc.m_staggered = LeadingNumber::Integer(recordText(10));
    doc.m_description = cellText(2);
    doc.SetTitle(QString());
    doc.m_length = LeadingNumber::Integer(cellText(12));
    doc.m_orientation = LeadingNumber::Integer(recordText(11));
    // Fin pitch and both distances are read as decimals; the other numbers are read as integers.
    doc.m_finPitch = LeadingNumber::Decimal(cellText(13));
    doc.m_connectionPosition = LeadingNumber::Integer(recordText(9));
    doc.m_rowDistance = LeadingNumber::Decimal(cellText(8));
    doc.m_tubeDistance = LeadingNumber::Decimal(cellText(7));
    doc.m_headerPosition = LeadingNumber::Integer(recordText(14));
    doc.m_circuitType = LeadingNumber::Integer(cellText(15));
    doc.m_secondRowUp = LeadingNumber::Integer(recordText(16));
    // These two calls come after every field above is set from the row.
    doc.UpdateStaggerSide();
    doc.LoadCircuits();
    return true;
}

void CDlgRicercaBat::OnNewCoil()
{
    CDlgBatinfo dialog(m_document);
    // Set before DoModal, because the coil data dialog takes its mode from the document's
    // m_newCoilMode.
    m_document.m_newCoilMode = 1;
    dialog.DoModal();
}
