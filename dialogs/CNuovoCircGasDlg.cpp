#include "dialogs/CNuovoCircGasDlg.h"

#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "data/EditTransaction.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "platform/framework/CDataExchange.h"
#include "res/Resource.h"

#include <QLineEdit>

CNuovoCircGasDlg::CNuovoCircGasDlg(CVumoDoc& document, QWidget* parent)
    : CDialog(QStringLiteral("Nuovo quamboro gas"), QSize(224, 159), parent)
    , m_document(document)
{
    AddButton(IDOK, QStringLiteral("OK"), QRect(55, 138, 50, 14), true);
    AddButton(IDCANCEL, QStringLiteral("Cancel"), QRect(111, 138, 50, 14));
    AddControl(IDC_GAS_CIRCUITS, new QLineEdit, QRect(104, 44, 38, 12));
    AddControl(IDC_TUBES_1, new QLineEdit, QRect(104, 62, 37, 12));
    AddControl(IDC_TUBES_2, new QLineEdit, QRect(104, 83, 37, 12));
    AddControl(IDC_TUBES_3, new QLineEdit, QRect(104, 104, 37, 12));
    AddStatic(-1, QStringLiteral("Number of gas circuits"), QRect(13, 47, 62, 9));
    AddStatic(-1, QStringLiteral("Tubes number for circuit 1"), QRect(13, 65, 84, 9));
    AddStatic(-1, QStringLiteral("Tubes number for circuit 2"), QRect(13, 85, 82, 9));
    AddStatic(-1, QStringLiteral("Tubes number for circuit 3"), QRect(13, 104, 85, 9));
    AddFrame(QRect(7, 7, 208, 123));
    AddControl(IDC_DESCRIPTION, new QLineEdit, QRect(62, 20, 143, 12));
    AddStatic(-1, QStringLiteral("Description"), QRect(13, 23, 44, 9));
}

CNuovoCircGasDlg::~CNuovoCircGasDlg() = default;

QString CNuovoCircGasDlg::InsertSql(int coilId, int gasCircuits, int tubes1, int tubes2, int tubes3,
                                   const QString& description)
{
    QString literal = description;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    // One substitution pass, so nothing typed in the description is taken
    // for a place marker.
    return QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, NCIR3, "
                          "DESCR) VALUES (%1, %2, %3, %4, %5, '%6')")
        .arg(QString::number(coilId), QString::number(gasCircuits), QString::number(tubes1),
             QString::number(tubes2), QString::number(tubes3), literal);
}

void CNuovoCircGasDlg::DoDataExchange(CDataExchange& dx)
{
    dx.Text(IDC_GAS_CIRCUITS, m_nGasCircuits);
    dx.Text(IDC_TUBES_1, m_nTubes1);
    dx.Text(IDC_TUBES_2, m_nTubes2);
    dx.Text(IDC_TUBES_3, m_nTubes3);
    dx.Text(IDC_DESCRIPTION, m_strSetDescription);
}

bool CNuovoCircGasDlg::ReadInsertedSetId(CDbConnection& connection, QString& unheldId)
{
    // The key this connection's insert was given: another copy of the
    // program may add a set in the same moment, with a higher one.
    CDbRecordset inserted(&connection);
    if (!inserted.Open(adOpenStatic, QStringLiteral("SELECT @@IDENTITY"), adLockReadOnly, adCmdText))
        return false;
    m_newSetId = -1;
    if (inserted.IsEOF())
        return true;
    Variant id;
    inserted.GetFieldValue(id, 0);
    // Read as another number it would select another set in its place.
    if (!StoredValue::IsHeldKey(id)) {
        unheldId = StoredValue::Text(id);
        return false;
    }
    m_newSetId = id.lVal;
    return true;
}

void CNuovoCircGasDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // A refused insert has shown its box; the dialog stays open with what was
    // typed, and no view hears of a set that is not there. A set is added
    // only to a coil the database still holds.
    CDbConnection& connection = m_document.m_connection;
    bool coilStored = true;
    QString unheldId;
    const bool added = EditTransaction::RunOwn(connection, [&] {
        if (!CoilWrites::CoilExists(connection, m_document.m_coilId, coilStored))
            return false;
        return coilStored
            && connection.Execute(InsertSql(m_document.m_coilId, m_nGasCircuits, m_nTubes1, m_nTubes2, m_nTubes3,
                                            m_strSetDescription))
            && ReadInsertedSetId(connection, unheldId);
    });
    if (!coilStored)
        AfxMessageBox(QStringLiteral("The set was not added: the open coil is no longer in the database."),
                      MB_OK | MB_ICONWARNING);
    if (!unheldId.isEmpty())
        AfxMessageBox(QStringLiteral("The set was not added: the database gave it the id %1, and the program shows "
                                     "only sets whose id is a whole number from 0 to 2147483647.")
                          .arg(unheldId),
                      MB_OK | MB_ICONWARNING);
    if (!added)
        return;
    m_document.m_gasCircuitCount = m_nGasCircuits;
    m_document.m_gasCircuitTubes1 = m_nTubes1;
    m_document.m_gasCircuitTubes2 = m_nTubes2;
    m_document.m_gasCircuitTubes3 = m_nTubes3;
    m_document.UpdateAllViews(nullptr, HINT_SET_ADDED);
    CDialog::OnOK();
}
