/*
 * Lets the user describe a coil type, either a new one to add or the open coil to save. The
 * controls are laid out in code, then filled from defaults or from the document's values. For the
 * open coil the stored row is also read into m_loaded, and m_shown is taken from the document;
 * Save compares these to detect a row changed by another program. A stored whole number beyond 32
 * bits is kept as its digits in m_beyondRange. Add and Save both validate, write through
 * CoilTypeWrites, and copy into the document only after the write succeeds.
 */
#include "dialogs/CDlgBatinfo.h"

#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"
#include "data/CoilTypeWrites.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"
#include "platform/framework/CDataExchange.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <limits>

namespace {

const QString kCaption = QStringLiteral("SPIRENCO");

// Two columns of label and field, one row every 16 dialog units.
constexpr int kLeftLabel = 14, kLeftField = 78, kRightLabel = 166, kRightField = 232;
constexpr int kFieldWidth = 74, kLabelWidth = 62, kFieldHeight = 12;
// Row 0 starts at 14 dialog units; row 3 starts at 14 + 3 × 16 = 62.
int RowTop(int row) { return 14 + row * 16; }

void ShowWarning(const QString& text) { MessageBoxW(text, &kCaption, MB_OK | MB_ICONWARNING); }

// A refused write says what was refused and then why, in the database's words.
void ShowRefusedWrite(const QString& what, const QString& why)
{
    // An empty reason leaves the first part alone; otherwise a blank line separates the two.
    ShowWarning(why.isEmpty() ? what : what + QStringLiteral("\n\n") + why);
}

} // namespace

CDlgBatinfo::CDlgBatinfo(CVumoDoc& document, QWidget* parent)
    : CDialog(QString(), QSize(320, 200), parent)
    , m_document(document)
{
    // The controls are built here so that they exist before OnInitDialog and the data exchange
    // look them up by id.
    BuildTemplate();
}

CDlgBatinfo::~CDlgBatinfo() = default;

void CDlgBatinfo::BuildTemplate()
{
    AddFrame(QRect(6, 5, 308, 166));
    // Each label sits 2 units below the top of its field. It goes in the left label column when
    // the field is in the left field column, and in the right one otherwise.
    const auto field = [this](int id, QWidget* control, const char* label, int left, int row, int width = kFieldWidth) {
        AddStatic(-1, QString::fromUtf8(label), QRect(left == kLeftField ? kLeftLabel : kRightLabel, RowTop(row) + 2,
                                                       kLabelWidth, 8));
        AddControl(id, control, QRect(left, RowTop(row), width, kFieldHeight));
    };
    // The date is never filled nor stored: read-only, drawn on the dialog
    // face as such, and passed over by Tab.
    m_editDate = new QLineEdit;
    m_editDate->setReadOnly(true);
    m_editDate->setFocusPolicy(Qt::ClickFocus);
    field(IDC_DATE, m_editDate, "Date", kLeftField, 0);
    // A stored description of any length is shown and written back whole.
    m_editDescription.setMaxLength(std::numeric_limits<int>::max());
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

    // Add and Save share one rectangle; OnInitDialog shows only the one that fits the mode.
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

// A field listed in m_beyondRange holds the stored digits of a number beyond 32 bits, which
// `value` cannot hold. On load those digits are shown instead of `value`. On save, if the text is
// unchanged, `value` is left as it was; if the user edited it, the normal exchange reads and
// validates it. For example, a stored 5000000000 shows as "5000000000", and while untouched
// m_nRows keeps its loaded value.
void CDlgBatinfo::ExchangeWhole(CDataExchange& dx, int id, int& value)
{
    const QString stored = m_beyondRange.value(id);
    auto* edit = static_cast<QLineEdit*>(GetDlgItem(id));
    if (stored.isEmpty() || (dx.m_bSaveAndValidate && edit->text() != stored)) {
        dx.Text(id, value);
    } else if (!dx.m_bSaveAndValidate) {
        edit->setText(stored);
        // Puts the start of the digits in view when they are longer than the field.
        edit->setCursorPosition(0);
    }
}

void CDlgBatinfo::DoDataExchange(CDataExchange& dx)
{
    ExchangeWhole(dx, IDC_TUBES, m_nTubes);
    ExchangeWhole(dx, IDC_ROWS, m_nRows);
    ExchangeWhole(dx, IDC_CIRCUITS, m_nCircuits);
    ExchangeWhole(dx, IDC_LENGTH, m_nLength);
    dx.Text(IDC_ROW_DISTANCE, m_dRowDistance);
    dx.Text(IDC_TUBE_DISTANCE, m_dTubeDistance);
    dx.Text(IDC_FIN_PITCH, m_dFinPitch);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    // The check box is exchanged with the document itself.
    int checked = m_document.m_secondRowUp;
    // The exchange works on a copy, so it can be compared with the document's value before
    // anything is written back.
    dx.Check(IDC_SECOND_ROW_UP, checked);
    if (dx.m_bSaveAndValidate && !dx.Failed()) {
        // A box left as it shows the open coil keeps the coil's value, as a
        // stored Yes may be any number but 0; a new coil takes 0 or 1.
        if (m_document.m_newCoilMode != 0 || (checked != 0) != (m_document.m_secondRowUp != 0))
            m_document.m_secondRowUp = checked;
        m_document.UpdateStaggerSide();
    }
}

bool CDlgBatinfo::SizesInRange()
{
    const CoilSizeLimits::Sizes sizes{m_nRows, m_nTubes, m_nCircuits, m_dTubeDistance, m_dRowDistance, m_nLength,
                                      m_dFinPitch};
    // Only the first field out of range is reported. Its control is found so that focus moves to
    // it after the message.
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
    ShowWarning(CoilSizeLimits::RangeMessage(field, sizes));
    GotoDlgCtrl(GetDlgItem(id));
    return false;
}

void CDlgBatinfo::FillFixedLists()
{
    // Each item carries its key as item data; SelectByKey and GetSelectedKey work with those keys,
    // not with the text.
    const auto fill = [](CDAOCombo& combo, std::initializer_list<std::pair<const char*, int>> items) {
        for (const auto& [text, key] : items)
            combo.SetItemData(combo.AddString(QString::fromUtf8(text)), key);
    };
    fill(m_comboOrientation, {{"Horizontal", 1}, {"Vertical", 2}});
    fill(m_comboStaggered, {{"Staggered", 1}, {"In line", 2}});
    fill(m_comboHeaderPosition, {{"Same side", 1}, {"Opposite side", 2}});
    // These keys 1 to 4 are the positions MirroredConnectionPosition pairs up.
    fill(m_comboConnectionPosition, {{"1A", 1}, {"2A", 2}, {"3A", 3}, {"4A", 4}});
}

bool CDlgBatinfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillFixedLists();
    bool databaseRead = false;
    // Without the global connection, the circuit-type list stays empty and databaseRead stays
    // false, so no stored row is read below.
    if (g_pConnection) {
        m_comboCircuitType.Init(g_pConnection, 0, 1);
        m_comboCircuitType.OpenSource(QStringLiteral("Select * from [TIPI_QUAMBORI]"), 1, 0);
        m_comboCircuitType.FillCombo();
        // A list that could not be read has said why, and left its recordset closed.
        databaseRead = m_comboCircuitType.Recordset() && m_comboCircuitType.Recordset()->IsOpen();
    }

    // The mode decides which button is visible and whether fields start from defaults or from the
    // document.
    const bool newCoil = m_document.m_newCoilMode != 0;
    GetDlgItem(IDC_ADD_CIRCUIT_LAYOUT)->setVisible(newCoil);
    GetDlgItem(IDC_SAVE)->setVisible(!newCoil);
    // Enter runs the visible action, as a click on it does.
    static_cast<QPushButton*>(GetDlgItem(newCoil ? IDC_ADD_CIRCUIT_LAYOUT : IDC_SAVE))->setDefault(true);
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
        // The document's row as shown is kept as the baseline. Save sends it with m_loaded, and
        // SelectedKey falls back to it.
        m_shown = m_document.CoilRow();
        // When the list could not be read (shown), neither could the row:
        // Save then compares the row with what is shown alone.
        CoilTypeRow stored;
        // m_loaded is set only when the row is found. Otherwise it stays unset, and no field is
        // marked beyond range.
        if (databaseRead && m_document.m_coilId >= 0
            && CoilTypeRow::Read(*g_pConnection, m_document.m_coilId, stored) == CoilTypeRow::Found::Yes)
            m_loaded = stored;
        // The document reads a whole number beyond 32 bits as 0: such a
        // field shows the number as stored, unless the row has changed since
        // the document read it.
        if (m_loaded) {
            const std::pair<int, CoilTypeRow::Column> wholeFields[] = {{IDC_ROWS, CoilTypeRow::Rows},
                                                                       {IDC_TUBES, CoilTypeRow::Tubes},
                                                                       {IDC_CIRCUITS, CoilTypeRow::Circuits},
                                                                       {IDC_LENGTH, CoilTypeRow::Length}};
            for (const auto& [id, column] : wholeFields)
                if (const QString digits = m_loaded->DigitsBeyondRange(column, m_shown); !digits.isEmpty())
                    m_beyondRange.insert(id, digits);
            // So does a circuit type keyed beyond 32 bits: its item is selected.
            if (const auto key = m_loaded->IntegerBeyondRange(CoilTypeRow::CircuitType, m_shown))
                m_comboCircuitType.SelectByWholeKey(*key);
        }
    }
    // Runs after every value and the beyond-range map are in place, because DoDataExchange reads
    // them to fill the controls.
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
    // The document changes as soon as the box is clicked, before Add or Save.
    m_document.m_secondRowUp = check->isChecked() ? 1 : 0;
    m_document.UpdateStaggerSide();
}

void CDlgBatinfo::OnCancelButton() { OnCancel(); }

QString CDlgBatinfo::DuplicateTestSql(int rows, int tubes, int circuits, int staggered, int headerPosition,
                                      int orientation, int connectionPosition, std::int64_t circuitType,
                                      int secondRowUp)
{
    // Every layout key is compared. The circuit type is printed as 64 bits, so a key beyond 32
    // bits is looked for as it is. A row whose SFALSATOALTO is NULL matches whatever secondRowUp
    // is given. All values are integers, so nothing needs quoting.
    return QString::asprintf(
        "SELECT * FROM TIPI_BATTERIE WHERE NUMRANGHI = %d AND NUMTUBI = %d AND NUMQUAMBORI = %d AND SFALSATA = %d "
        "AND POSCOLLETTORE = %d AND ORIZZONTALE = %d AND POSATTACCHI = %d AND TIPOQUAMBORO = %lld AND "
        "(SFALSATOALTO = %d OR SFALSATOALTO IS NULL)",
        rows, tubes, circuits, staggered, headerPosition, orientation, connectionPosition,
        static_cast<long long>(circuitType), secondRowUp);
}

int CDlgBatinfo::MirroredConnectionPosition(int position)
{
    // Pairs 1 with 2 and 3 with 4; for example, a coil at 3A has its twin at 4A.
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

QString CDlgBatinfo::DuplicateTestSqlFor(int connectionPosition, int secondRowUp) const
{
    // Uses the fields as the last exchange left them and the combos' current keys; only the
    // connection position and second-row-up flag vary per call.
    return DuplicateTestSql(m_nRows, m_nTubes, m_nCircuits, m_comboStaggered.GetSelectedKey(),
                            m_comboHeaderPosition.GetSelectedKey(), m_comboOrientation.GetSelectedKey(),
                            connectionPosition, CircuitTypeKey(), secondRowUp);
}

CDlgBatinfo::DuplicateTest CDlgBatinfo::RunDuplicateTest(int connectionPosition, int secondRowUp) const
{
    DuplicateTest test;
    CDbRecordset records(g_pConnection);
    if (!records.Open(adOpenDynamic, DuplicateTestSqlFor(connectionPosition, secondRowUp), adLockReadOnly, adCmdText))
        return test; // the data-access layer has reported why
    // `ran` is set only once the query has opened. `found` needs a current row, which is neither
    // BOF nor EOF.
    test.ran = true;
    test.found = !records.IsBOF() && !records.IsEOF();
    records.Close();
    return test;
}

void CDlgBatinfo::OnAddCircuitLayout()
{
    // A value that does not validate, a size the program cannot lay out, or
    // a circuit type it cannot store stops here: its message has been shown.
    if (!UpdateData(true) || !SizesInRange() || !CircuitTypeStorable())
        return;

    const QString exists = QStringLiteral("The circuit layout already exists.\nOperation aborted");
    const int connectionPosition = m_comboConnectionPosition.GetSelectedKey();
    const int secondRowUp = m_document.m_secondRowUp;
    const DuplicateTest duplicate = RunDuplicateTest(connectionPosition, secondRowUp);
    // A test that could not run stops the addition silently, since its failure was shown by the
    // data-access layer.
    if (!duplicate.ran)
        return;
    if (duplicate.found) {
        MessageBoxW(exists, &kCaption, MB_OK);
        return;
    }
    if (MessageBoxW(QStringLiteral("Confirm the addition of a new circuit layout?"), &kCaption, MB_YESNO) != IDYES)
        return;

    // Both questions come before anything is stored, so that the coil and
    // the copy of its twin's circuits are stored together or not at all.
    const int mirrored = MirroredConnectionPosition(connectionPosition);
    // The flag is normalised for the twin's query: a stored Yes of -1 is looked for as 1.
    const int twinSecondRowUp = secondRowUp != 0 ? 1 : 0;
    // A connection position with no mirror skips the twin's query.
    const DuplicateTest twin = mirrored ? RunDuplicateTest(mirrored, twinSecondRowUp) : DuplicateTest();
    const QString copyQuestion =
        QString::asprintf("Do you want to copy the existing circuits for the coil with position A%d ?", mirrored);
    // The question is asked only when the twin exists; otherwise nothing is copied.
    const bool copyTwin = twin.found && AfxMessageBox(copyQuestion, MB_YESNO) == IDYES;

    // Add receives the row, the duplicate query to test again inside its write, and the twin's
    // query, or an empty string when nothing is to be copied.
    const CoilTypeWrites::Result added =
        CoilTypeWrites::Add(*g_pConnection, DialogRow(connectionPosition, secondRowUp),
                            DuplicateTestSqlFor(connectionPosition, secondRowUp),
                            copyTwin ? DuplicateTestSqlFor(mirrored, twinSecondRowUp) : QString());
    switch (added.outcome) {
    case CoilTypeWrites::Outcome::Stored:
        break;
    case CoilTypeWrites::Outcome::Exists:
        MessageBoxW(exists, &kCaption, MB_OK);
        return;
    case CoilTypeWrites::Outcome::TwinGone:
        ShowWarning(QStringLiteral("The coil with position A%1 is no longer in the database, so its circuits cannot "
                                   "be copied.\nOperation aborted")
                        .arg(mirrored));
        return;
    case CoilTypeWrites::Outcome::Refused:
        ShowRefusedWrite(
            QStringLiteral("The new circuit layout could not be stored in the database.\nOperation aborted"),
            added.failure);
        return;
    default:
        return; // the failure has been shown; nothing was stored
    }

    // The coil is stored; when its rows cannot be read it is not opened (the
    // failure has been shown) and can be opened later from the search.
    if (!m_document.OpenCoil(added.coilId)) {
        EndDialog(IDOK);
        return;
    }
    // Runs after OpenCoil, so the values just stored replace what the opening read. Circuits are
    // then cleared, and the coil rows are read again only when the twin's circuits were copied
    // into them.
    StoreInDocument();
    m_document.m_circuitsDrawn = 0;
    m_document.ClearCircuits();
    if (copyTwin)
        m_document.ReloadCoilRows(CVumoDoc::ReadFailure::Shown);
    EndDialog(IDOK);
}

int CDlgBatinfo::SelectedKey(const CDAOCombo& combo, CoilTypeRow::Column column) const
{
    // For the open coil, a combo with nothing selected (a stored key not in its list) keeps the
    // key of the shown row. For example, a stored Staggered value of 7 is written back as 7.
    if (combo.GetCurSel() < 0 && m_document.m_newCoilMode == 0)
        return m_shown[column].lVal;
    return combo.GetSelectedKey();
}

std::int64_t CDlgBatinfo::CircuitTypeKey() const
{
    // A selected item with a whole-number key wins, including one beyond 32 bits; otherwise the
    // ordinary key or the shown row's key is used.
    if (const std::optional<std::int64_t> key = m_comboCircuitType.GetSelectedWholeKey())
        return *key;
    return SelectedKey(m_comboCircuitType, CoilTypeRow::CircuitType);
}

bool CDlgBatinfo::CircuitTypeStorable()
{
    // No selection passes, since the shown key is then kept. A selected item whose key is not a
    // whole number stops the write and moves focus to the list.
    if (m_comboCircuitType.GetCurSel() < 0 || m_comboCircuitType.GetSelectedWholeKey())
        return true;
    ShowWarning(QStringLiteral("The circuit type \"%1\" cannot be stored: its key in the table of circuit types is "
                               "not stored as a whole number.\nChoose another circuit type.")
                    .arg(m_comboCircuitType.GetSelectedText()));
    GotoDlgCtrl(&m_comboCircuitType);
    return false;
}

CoilTypeRow CDlgBatinfo::DialogRow(int connectionPosition, int secondRowUp) const
{
    const auto whole = &CoilTypeRow::Whole;
    CoilTypeRow row;
    row[CoilTypeRow::Rows] = whole(m_nRows);
    row[CoilTypeRow::Tubes] = whole(m_nTubes);
    // The decimal fields are stored as doubles; the whole ones go through Whole.
    row[CoilTypeRow::TubeDistance] = Variant(m_dTubeDistance);
    row[CoilTypeRow::RowDistance] = Variant(m_dRowDistance);
    row[CoilTypeRow::Length] = whole(m_nLength);
    row[CoilTypeRow::FinPitch] = Variant(m_dFinPitch);
    row[CoilTypeRow::Circuits] = whole(m_nCircuits);
    row[CoilTypeRow::ConnectionPosition] = whole(connectionPosition);
    row[CoilTypeRow::Staggered] = whole(SelectedKey(m_comboStaggered, CoilTypeRow::Staggered));
    row[CoilTypeRow::Orientation] = whole(SelectedKey(m_comboOrientation, CoilTypeRow::Orientation));
    row[CoilTypeRow::Description] = Variant(m_strDescription);
    row[CoilTypeRow::HeaderPosition] = whole(SelectedKey(m_comboHeaderPosition, CoilTypeRow::HeaderPosition));
    // The circuit type goes through WholeKey so that a 64-bit key is stored in full.
    row[CoilTypeRow::CircuitType] = CoilTypeRow::WholeKey(CircuitTypeKey());
    row[CoilTypeRow::SecondRowUp] = whole(secondRowUp);
    return row;
}

void CDlgBatinfo::StoreInDocument()
{
    m_document.m_circuitCount = m_nCircuits;
    m_document.m_rowCount = m_nRows;
    m_document.m_tubeCount = m_nTubes;
    m_document.m_staggered = SelectedKey(m_comboStaggered, CoilTypeRow::Staggered);
    m_document.m_description = m_strDescription;
    m_document.m_length = m_nLength;
    m_document.m_orientation = SelectedKey(m_comboOrientation, CoilTypeRow::Orientation);
    m_document.m_finPitch = m_dFinPitch;
    m_document.m_connectionPosition = SelectedKey(m_comboConnectionPosition, CoilTypeRow::ConnectionPosition);
    m_document.m_rowDistance = m_dRowDistance;
    m_document.m_tubeDistance = m_dTubeDistance;
    m_document.m_headerPosition = SelectedKey(m_comboHeaderPosition, CoilTypeRow::HeaderPosition);
    // As the document reads the stored key: one beyond 32 bits reads as 0.
    m_document.m_circuitType = StoredValue::Integer(CoilTypeRow::WholeKey(CircuitTypeKey()));
    m_document.UpdateStaggerSide();
}

void CDlgBatinfo::OnSave()
{
    if (!UpdateData(true) || !SizesInRange() || !CircuitTypeStorable())
        return;
    // Only the open coil can be saved; with none there is no row to write.
    if (!g_pConnection || !m_document.m_coordinates || m_document.m_coilId < 0)
        return;

    const int secondRowUp = m_document.m_secondRowUp; // as the exchange left it
    // Save receives both the row read when the dialog opened and the row shown by the document, so
    // that it can answer Changed or Deleted instead of writing over a row that is no longer what
    // the user saw.
    const CoilTypeWrites::Result saved = CoilTypeWrites::Save(
        *g_pConnection, m_document.m_coilId, m_loaded, m_shown,
        DialogRow(SelectedKey(m_comboConnectionPosition, CoilTypeRow::ConnectionPosition), secondRowUp));
    // A refusal leaves the database and the document as they were.
    switch (saved.outcome) {
    case CoilTypeWrites::Outcome::Stored:
        break;
    case CoilTypeWrites::Outcome::Deleted:
        ShowWarning(QStringLiteral("The coil was not saved: it is no longer in the database."));
        return;
    case CoilTypeWrites::Outcome::Changed:
        ShowWarning(QStringLiteral("The coil was changed by another program after it was opened. Open it again to "
                                   "see its values, then make your change."));
        return;
    // `reach` is the highest row the coil's circuits use; rows below it would cut off circuits.
    case CoilTypeWrites::Outcome::RowsBelowCircuits:
        ShowWarning(
            QStringLiteral("The circuits of this coil reach row %1, so rows must be at least %1.").arg(saved.reach));
        GotoDlgCtrl(GetDlgItem(IDC_ROWS));
        return;
    case CoilTypeWrites::Outcome::TubesBelowCircuits:
        ShowWarning(
            QStringLiteral("The circuits of this coil reach tube %1, so tubes must be at least %1.").arg(saved.reach));
        GotoDlgCtrl(GetDlgItem(IDC_TUBES));
        return;
    case CoilTypeWrites::Outcome::Refused:
        ShowRefusedWrite(QStringLiteral("The circuit layout could not be saved in the database.\nOperation aborted"),
                         saved.failure);
        return;
    default:
        return; // the failure has been shown
    }

    StoreInDocument(); // the second row up is there already
    EndDialog(IDOK);
}
