#include "dialogs/CDlgBatinfo.h"

#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"
#include "data/DatabaseErrors.h"
#include "data/EditTransaction.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/ErrorInfo.h"
#include "platform/framework/CDataExchange.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kCaption = QStringLiteral("SPIRENCO");

// Two columns of label and field, one row every 16 dialog units.
constexpr int kLeftLabel = 14, kLeftField = 78, kRightLabel = 166, kRightField = 232;
constexpr int kFieldWidth = 74, kLabelWidth = 62, kFieldHeight = 12;
int RowTop(int row) { return 14 + row * 16; }

// A refused write says what was refused and then why, in the database's words.
void ShowRefusedWrite(const QString& what)
{
    const QString why = TakeFailureText();
    MessageBoxW(why.isEmpty() ? what : what + QStringLiteral("\n\n") + why, &kCaption, MB_OK | MB_ICONWARNING);
}

} // namespace

CDlgBatinfo::CDlgBatinfo(CVumoDoc& document, QWidget* parent)
    : CDialog(QString(), QSize(320, 200), parent)
    , m_document(document)
{
    BuildTemplate();
}

CDlgBatinfo::~CDlgBatinfo() = default;

void CDlgBatinfo::BuildTemplate()
{
    AddFrame(QRect(6, 5, 308, 166));
    const auto field = [this](int id, QWidget* control, const char* label, int left, int row, int width = kFieldWidth) {
        AddStatic(-1, QString::fromUtf8(label), QRect(left == kLeftField ? kLeftLabel : kRightLabel, RowTop(row) + 2,
                                                       kLabelWidth, 8));
        AddControl(id, control, QRect(left, RowTop(row), width, kFieldHeight));
    };
    m_editDate = new QLineEdit;
    field(IDC_DATE, m_editDate, "Date", kLeftField, 0);
    field(IDC_DESCRIPTION, &m_editDescription, "Description", kLeftField, 1, 228);
    field(IDC_STAGGERED, &m_comboStaggered, "Coil type", kLeftField, 2);
    field(IDC_ORIENTATION, &m_comboOrientation, "Coil position", kRightField, 2);
    field(IDC_TUBE_DISTANCE, &m_numTubeDistance, "Tubes distance", kLeftField, 3);
    field(IDC_ROW_DISTANCE, &m_numRowDistance, "Rows distance", kRightField, 3);
    field(IDC_CONNECTION_POSITION, &m_comboConnectionPosition, "Header position", kLeftField, 4);
    field(IDC_HEADER_POSITION, &m_comboHeaderPosition, "Manifold position", kRightField, 4);
    field(IDC_ROWS, &m_numRows, "Rows", kLeftField, 5);
    field(IDC_TUBES, &m_numTubes, "Tubes", kRightField, 5);
    field(IDC_CIRCUITS, &m_numCircuits, "Circuits n.", kLeftField, 6);
    field(IDC_LENGTH, &m_numLength, "Coil length", kRightField, 6);
    field(IDC_FIN_PITCH, &m_numFinPitch, "Fin pitch", kLeftField, 7);
    field(IDC_CIRCUIT_TYPE, &m_comboCircuitType, "Circuit type", kRightField, 7);
    AddCheckBox(IDC_SECOND_ROW_UP, QStringLiteral("Second row up"), QRect(kLeftField, RowTop(8) + 2, 100, 10));

    auto* add = AddButton(IDC_ADD_CIRCUIT_LAYOUT, QStringLiteral("Add new circuit layout"), QRect(10, 178, 100, 14));
    add->setFlat(false);
    AddButton(IDC_SAVE, QStringLiteral("Save"), QRect(10, 178, 100, 14));
    AddButton(IDC_CANCEL_BUTTON, QStringLiteral("&Cancel"), QRect(254, 178, 60, 14));

    // The distances and the fin pitch are decimal quantities; the other
    // numbers are whole.
    for (CEditHNum* decimal : {&m_numTubeDistance, &m_numRowDistance, &m_numFinPitch})
        decimal->m_allowDecimals = true;

    for (CDAOCombo* combo : {&m_comboStaggered, &m_comboOrientation, &m_comboConnectionPosition,
                             &m_comboHeaderPosition, &m_comboCircuitType})
        combo->SetSortStyle(true);
}

void CDlgBatinfo::DoDataExchange(CDataExchange& dx)
{
    dx.Text(IDC_TUBES, m_nTubes);
    dx.Text(IDC_ROWS, m_nRows);
    dx.Text(IDC_CIRCUITS, m_nCircuits);
    dx.Text(IDC_LENGTH, m_nLength);
    dx.Text(IDC_ROW_DISTANCE, m_dRowDistance);
    dx.Text(IDC_TUBE_DISTANCE, m_dTubeDistance);
    dx.Text(IDC_FIN_PITCH, m_dFinPitch);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    // The check box is exchanged with the document itself.
    dx.Check(IDC_SECOND_ROW_UP, m_document.m_secondRowUp);
    if (dx.m_bSaveAndValidate && !dx.Failed())
        m_document.UpdateStaggerSide();
}

bool CDlgBatinfo::SizesInRange()
{
    const CoilSizeLimits::Sizes sizes{m_nRows, m_nTubes, m_nCircuits, m_dTubeDistance, m_dRowDistance, m_nLength,
                                      m_dFinPitch};
    const CoilSizeLimits::Field field = CoilSizeLimits::FirstOutOfRange(sizes);
    int id = 0;
    switch (field) {
    case CoilSizeLimits::Field::None:
        return true;
    case CoilSizeLimits::Field::TubeDistance: id = IDC_TUBE_DISTANCE; break;
    case CoilSizeLimits::Field::RowDistance: id = IDC_ROW_DISTANCE; break;
    case CoilSizeLimits::Field::Rows: id = IDC_ROWS; break;
    case CoilSizeLimits::Field::Tubes: id = IDC_TUBES; break;
    case CoilSizeLimits::Field::Circuits: id = IDC_CIRCUITS; break;
    case CoilSizeLimits::Field::Length: id = IDC_LENGTH; break;
    case CoilSizeLimits::Field::FinPitch: id = IDC_FIN_PITCH; break;
    }
    MessageBoxW(CoilSizeLimits::RangeMessage(field, sizes), &kCaption, MB_OK | MB_ICONWARNING);
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(id))) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
    return false;
}

void CDlgBatinfo::FillFixedLists()
{
    const auto fill = [](CDAOCombo& combo, std::initializer_list<std::pair<const char*, int>> items) {
        for (const auto& [text, key] : items)
            combo.SetItemData(combo.AddString(QString::fromUtf8(text)), key);
    };
    fill(m_comboOrientation, {{"Horizontal", 1}, {"Vertical", 2}});
    fill(m_comboStaggered, {{"Staggered", 1}, {"In line", 2}});
    fill(m_comboHeaderPosition, {{"Same side", 1}, {"Opposite side", 2}});
    fill(m_comboConnectionPosition, {{"1A", 1}, {"2A", 2}, {"3A", 3}, {"4A", 4}});
}

bool CDlgBatinfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillFixedLists();
    if (g_pConnection) {
        m_comboCircuitType.Init(g_pConnection, 0, 1);
        m_comboCircuitType.OpenSource(QStringLiteral("Select * from [TIPI_QUAMBORI]"), 1, 0);
        m_comboCircuitType.FillCombo();
    }

    const bool newCoil = m_document.m_newCoilMode != 0;
    GetDlgItem(IDC_ADD_CIRCUIT_LAYOUT)->setVisible(newCoil);
    GetDlgItem(IDC_SAVE)->setVisible(!newCoil);
    if (newCoil) {
        m_dTubeDistance = 48.0;
        m_dRowDistance = 41.56;
        m_nRows = m_nTubes = m_nCircuits = m_nLength = 0;
        m_dFinPitch = 0.0;
        m_strDescription = QStringLiteral("Add circuit description");
        m_comboConnectionPosition.SelectByKey(1);
        m_comboHeaderPosition.SelectByKey(1);
        m_comboStaggered.SelectByKey(1);
        m_comboOrientation.SelectByKey(2);
        m_comboCircuitType.SelectByKey(1);
    } else {
        m_dTubeDistance = m_document.m_tubeDistance;
        m_dRowDistance = m_document.m_rowDistance;
        m_nRows = m_document.m_rowCount;
        m_nTubes = m_document.m_tubeCount;
        m_nCircuits = m_document.m_circuitCount;
        m_nLength = m_document.m_length;
        m_dFinPitch = m_document.m_finPitch;
        m_strDescription = m_document.m_description;
        m_comboConnectionPosition.SelectByKey(m_document.m_connectionPosition);
        m_comboHeaderPosition.SelectByKey(m_document.m_headerPosition);
        m_comboStaggered.SelectByKey(m_document.m_staggered);
        m_comboOrientation.SelectByKey(m_document.m_orientation);
        m_comboCircuitType.SelectByKey(m_document.m_circuitType);
    }
    UpdateData(false);
    return true;
}

void CDlgBatinfo::OnCommand(int id)
{
    switch (id) {
    case IDC_CANCEL_BUTTON:
        OnCancelButton();
        break;
    case IDC_ADD_CIRCUIT_LAYOUT:
        OnAddCircuitLayout();
        break;
    case IDC_SAVE:
        OnSave();
        break;
    case IDC_SECOND_ROW_UP:
        OnSecondRowUp();
        break;
    default:
        CDialog::OnCommand(id);
        break;
    }
}

void CDlgBatinfo::OnSecondRowUp()
{
    const auto* check = static_cast<QAbstractButton*>(GetDlgItem(IDC_SECOND_ROW_UP));
    m_document.m_secondRowUp = check->isChecked() ? 1 : 0;
    m_document.UpdateStaggerSide();
}

void CDlgBatinfo::OnCancelButton() { OnCancel(); }

QString CDlgBatinfo::DuplicateTestSql(int rows, int tubes, int circuits, int staggered, int headerPosition,
                                      int orientation, int connectionPosition, int circuitType, int secondRowUp)
{
    return QString::asprintf(
        "SELECT * FROM TIPI_BATTERIE WHERE NUMRANGHI = %d AND NUMTUBI = %d AND NUMQUAMBORI = %d AND SFALSATA = %d "
        "AND POSCOLLETTORE = %d AND ORIZZONTALE = %d AND POSATTACCHI = %d AND TIPOQUAMBORO = %d AND "
        "(SFALSATOALTO = %d OR SFALSATOALTO IS NULL)",
        rows, tubes, circuits, staggered, headerPosition, orientation, connectionPosition, circuitType, secondRowUp);
}

int CDlgBatinfo::MirroredConnectionPosition(int position)
{
    switch (position) {
    case 1:
        return 2;
    case 2:
        return 1;
    case 3:
        return 4;
    case 4:
        return 3;
    default:
        return 0; // no mirrored side: nothing to copy from
    }
}

CDlgBatinfo::DuplicateTest CDlgBatinfo::RunDuplicateTest(int connectionPosition, int secondRowUp) const
{
    DuplicateTest test;
    CDbRecordset records(g_pConnection);
    const QString sql = DuplicateTestSql(m_nRows, m_nTubes, m_nCircuits, m_comboStaggered.GetSelectedKey(),
                                         m_comboHeaderPosition.GetSelectedKey(),
                                         m_comboOrientation.GetSelectedKey(), connectionPosition,
                                         m_comboCircuitType.GetSelectedKey(), secondRowUp);
    if (!records.Open(adOpenDynamic, sql, adLockReadOnly, adCmdText))
        return test; // the data-access layer has reported why
    test.ran = true;
    test.found = !records.IsBOF() && !records.IsEOF();
    if (test.found) {
        Variant id;
        records.GetFieldValue(id, QStringLiteral("IDBATTERIA"));
        test.coilId = id.lVal;
    }
    records.Close();
    return test;
}

void CDlgBatinfo::OnAddCircuitLayout()
{
    // A value that does not validate, or a size the program cannot lay out,
    // stops here: its message has been shown.
    if (!UpdateData(true) || !SizesInRange())
        return;

    const int connectionPosition = m_comboConnectionPosition.GetSelectedKey();
    const DuplicateTest duplicate = RunDuplicateTest(connectionPosition, m_document.m_secondRowUp);
    if (!duplicate.ran)
        return;
    if (duplicate.found) {
        MessageBoxW(QStringLiteral("The circuit layout already exists.\nOperation aborted"), &kCaption, MB_OK);
        return;
    }
    if (MessageBoxW(QStringLiteral("Confirm the addition of a new circuit layout?"), &kCaption, MB_YESNO) != IDYES)
        return;

    CDbRecordset table(g_pConnection);
    if (!table.Open(adOpenDynamic, QStringLiteral("TIPI_BATTERIE"), adLockOptimistic, adCmdTable))
        return;
    // Only this write's failure may be shown as its reason.
    ErrorInfo::SetCurrent(nullptr);
    table.AddNew();
    WriteCoilFields(table, connectionPosition, m_document.m_secondRowUp);
    // A refused insert stops here, before any coil is opened under these values.
    if (!table.Update()) {
        ShowRefusedWrite(QStringLiteral("The new circuit layout could not be stored in the database.\nOperation aborted"));
        return;
    }
    // The row just inserted is the current row: its id is the new coil's.
    Variant newId;
    table.GetFieldValue(newId, QStringLiteral("IDBATTERIA"));
    table.Close();
    if (newId.vt != VT_I4 && newId.vt != VT_I2 && newId.vt != VT_I8)
        return;
    const int newCoilId = newId.lVal;

    // The coil is stored; when its rows cannot be read it is not opened (the
    // failure has been shown) and can be opened later from the search.
    if (!m_document.OpenCoil(newCoilId)) {
        EndDialog(IDOK);
        return;
    }
    StoreInDocument();
    m_document.m_circuitsDrawn = 0;
    m_document.ClearCircuits();

    const int mirrored = MirroredConnectionPosition(connectionPosition);
    const DuplicateTest twin =
        mirrored ? RunDuplicateTest(mirrored, m_document.m_secondRowUp != 0 ? 1 : 0) : DuplicateTest();
    if (!twin.found) {
        EndDialog(IDOK);
        return;
    }
    const QString question =
        QString::asprintf("Do you want to copy the existing circuits for the coil with position A%d ?", mirrored);
    if (AfxMessageBox(question, MB_YESNO) != IDYES) {
        EndDialog(IDOK);
        return;
    }
    // A failed copy has been reported and rolled back; the new coil stays open
    // without circuits and the dialog stays open.
    if (!CopyTwinCircuits(newCoilId, twin.coilId))
        return;
    m_document.ReloadCoilRows(CVumoDoc::ReadFailure::Shown);
    EndDialog(IDOK);
}

bool CDlgBatinfo::CopyTwinCircuits(int newCoilId, int twinCoilId)
{
    CDbConnection& connection = *g_pConnection;
    // Without a transaction of its own the copy could be left unmirrored, or
    // end a transaction that another action began; a commit that cannot
    // finish has copied nothing and says so.
    bool hasCircuits = false;
    const bool copiedAll = EditTransaction::RunOwn(connection, [&] {
        // Copied only onto a coil without circuits, as the database holds it.
        CDbRecordset rows(&connection);
        if (!rows.Open(adOpenStatic,
                       QString::asprintf("SELECT IDCOORDINATA FROM COORDINATE WHERE IDBATTERIA = %d", newCoilId),
                       adLockReadOnly, adCmdText))
            return false;
        hasCircuits = !rows.IsEOF();
        if (hasCircuits)
            return false;
        const bool copied = connection.Execute(QString::asprintf(
            "INSERT INTO COORDINATE SELECT %d AS IDBATTERIA, NUMCIRC, X,Y FROM COORDINATE WHERE IDBATTERIA = %d "
            "ORDER BY NUMCIRC, IDCOORDINATA",
            newCoilId, twinCoilId));
        // Each tube index Y of the copy becomes tubes + 1 - Y: the mirrored side.
        return copied
            && connection.Execute(QString::asprintf("UPDATE COORDINATE SET y = %d - Y WHERE IDBATTERIA = %d",
                                                    m_nTubes + 1, newCoilId));
    });
    if (hasCircuits)
        AfxMessageBox(QStringLiteral("The circuits were not copied: the new coil already has circuits."),
                      MB_OK | MB_ICONWARNING);
    return copiedAll;
}

void CDlgBatinfo::WriteCoilFields(CDbRecordset& record, int connectionPosition, int secondRowUp) const
{
    const auto integer = [](int value) { return Variant(static_cast<std::int32_t>(value)); };
    record.SetFieldValue(QStringLiteral("NUMRANGHI"), integer(m_nRows));
    record.SetFieldValue(QStringLiteral("NUMTUBI"), integer(m_nTubes));
    record.SetFieldValue(QStringLiteral("NUMQUAMBORI"), integer(m_nCircuits));
    record.SetFieldValue(QStringLiteral("POSATTACCHI"), integer(connectionPosition));
    record.SetFieldValue(QStringLiteral("DISTUBI"), Variant(m_dTubeDistance));
    record.SetFieldValue(QStringLiteral("DISRANGHI"), Variant(m_dRowDistance));
    record.SetFieldValue(QStringLiteral("LUNGHEZZA"), integer(m_nLength));
    record.SetFieldValue(QStringLiteral("PASALETTE"), Variant(m_dFinPitch));
    record.SetFieldValue(QStringLiteral("SFALSATA"), integer(m_comboStaggered.GetSelectedKey()));
    record.SetFieldValue(QStringLiteral("ORIZZONTALE"), integer(m_comboOrientation.GetSelectedKey()));
    record.SetFieldValue(QStringLiteral("DESCRIZIONE"), m_strDescription);
    record.SetFieldValue(QStringLiteral("POSCOLLETTORE"), integer(m_comboHeaderPosition.GetSelectedKey()));
    record.SetFieldValue(QStringLiteral("TIPOQUAMBORO"), integer(m_comboCircuitType.GetSelectedKey()));
    record.SetFieldValue(QStringLiteral("SFALSATOALTO"), integer(secondRowUp));
}

void CDlgBatinfo::StoreInDocument()
{
    m_document.m_circuitCount = m_nCircuits;
    m_document.m_rowCount = m_nRows;
    m_document.m_tubeCount = m_nTubes;
    m_document.m_staggered = m_comboStaggered.GetSelectedKey();
    m_document.m_description = m_strDescription;
    m_document.m_length = m_nLength;
    m_document.m_orientation = m_comboOrientation.GetSelectedKey();
    m_document.m_finPitch = m_dFinPitch;
    m_document.m_connectionPosition = m_comboConnectionPosition.GetSelectedKey();
    m_document.m_rowDistance = m_dRowDistance;
    m_document.m_tubeDistance = m_dTubeDistance;
    m_document.m_headerPosition = m_comboHeaderPosition.GetSelectedKey();
    m_document.m_circuitType = m_comboCircuitType.GetSelectedKey();
    m_document.UpdateStaggerSide();
}

void CDlgBatinfo::OnSave()
{
    if (!UpdateData(true) || !SizesInRange())
        return;
    // Only the open coil can be saved; with none there is no row to write.
    if (!g_pConnection || !m_document.m_coordinates || m_document.m_coilId < 0)
        return;

    CDbRecordset record(g_pConnection);
    if (!record.Open(adOpenDynamic,
                     QString::asprintf("SELECT * FROM TIPI_BATTERIE WHERE IDBATTERIA = %d", m_document.m_coilId),
                     adLockOptimistic, adCmdText))
        return;
    if (record.IsEOF())
        return; // the coil's row is gone: nothing to write to
    const auto* check = static_cast<QAbstractButton*>(GetDlgItem(IDC_SECOND_ROW_UP));
    const int secondRowUp = check->isChecked() ? 1 : 0;
    ErrorInfo::SetCurrent(nullptr);
    record.Edit();
    WriteCoilFields(record, m_comboConnectionPosition.GetSelectedKey(), secondRowUp);
    // A refused write leaves the document as it was.
    if (!record.Update()) {
        ShowRefusedWrite(QStringLiteral("The circuit layout could not be saved in the database.\nOperation aborted"));
        return;
    }
    record.Close();

    StoreInDocument();
    m_document.m_secondRowUp = secondRowUp;
    m_document.UpdateStaggerSide();
    EndDialog(IDOK);
}
