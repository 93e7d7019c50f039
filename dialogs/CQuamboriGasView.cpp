#include "dialogs/CQuamboriGasView.h"

#include "data/CDbRecordset.h"
#include "platform/database/AdoConnection.h"
#include "data/CVumoDoc.h"
#include "dialogs/CNuovoCircGasDlg.h"
#include "platform/database/AdoConstants.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "res/Resource.h"

#include <QLineEdit>

namespace {
QLineEdit* ReadOnlyEdit()
{
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    return edit;
}
} // namespace

CQuamboriGasView::CQuamboriGasView(QWidget* parent)
    : CFormView(QSize(231, 350), parent)
{
    BuildTemplate();
    connect(&m_comboSets, &QComboBox::activated, this, [this] { OnSelChangeSet(); });
}

CQuamboriGasView::~CQuamboriGasView() = default;

CView* CQuamboriGasView::CreateObject(QWidget* parent)
{
    return new CQuamboriGasView(parent);
}

void CQuamboriGasView::BuildTemplate()
{
    // The template's 119 units of height are the dropped list's; closed, the
    // box is one line high.
    AddControl(IDC_SETS, &m_comboSets, QRect(29, 31, 174, 12));
    m_comboSets.SetSortStyle(true);
    AddButton(IDC_ADD_SET, QStringLiteral("Aggiungi quamboro gas"), QRect(40, 61, 73, 15));
    AddFrame(QRect(11, 11, 209, 42));
    AddStatic(QStringLiteral("Selezionare un quamboro gas per questo quamboro batteria"), QRect(28, 16, 171, 11));
    AddButton(IDC_DELETE_SET, QStringLiteral("Elimina quamboro gas"), QRect(115, 61, 73, 15));
    AddControl(IDC_GAS_CIRCUITS, ReadOnlyEdit(), QRect(128, 95, 38, 12));
    AddControl(IDC_TUBES_1, ReadOnlyEdit(), QRect(128, 113, 37, 12));
    AddControl(IDC_TUBES_2, ReadOnlyEdit(), QRect(128, 134, 37, 12));
    AddControl(IDC_TUBES_3, ReadOnlyEdit(), QRect(128, 154, 37, 12));
    AddStatic(QStringLiteral("Numero quambori gas"), QRect(37, 97, 62, 9));
    AddStatic(QStringLiteral("Numero tubi quamboro 1"), QRect(37, 116, 79, 9));
    AddStatic(QStringLiteral("Numero tubi quamboro 2"), QRect(37, 135, 73, 9));
    AddStatic(QStringLiteral("Numero tubi quamboro 3"), QRect(37, 154, 73, 9));
    AddFrame(QRect(14, 89, 205, 90));
    AddStatic(QStringLiteral("Il primo tubo a partire dall'alto deve appartenere al primo quamboro gas (GIALLO)"),
              QRect(21, 184, 195, 19), Qt::AlignHCenter);
}

CVumoDoc* CQuamboriGasView::GetDocument() const
{
    return dynamic_cast<CVumoDoc*>(CFormView::GetDocument());
}

void CQuamboriGasView::DoDataExchange(CDataExchange& dx)
{
    CVumoDoc* doc = GetDocument();
    if (!doc || dx.m_bSaveAndValidate)
        return;
    dx.Text(IDC_GAS_CIRCUITS, doc->m_gasCircuitCount);
    dx.Text(IDC_TUBES_1, doc->m_gasCircuitTubes1);
    dx.Text(IDC_TUBES_2, doc->m_gasCircuitTubes2);
    dx.Text(IDC_TUBES_3, doc->m_gasCircuitTubes3);
}

void CQuamboriGasView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    BindSetCombo();
}

void CQuamboriGasView::BindSetCombo()
{
    // A connection that failed to open was reported then; a list bound to it
    // would report it a second time.
    CVumoDoc* doc = GetDocument();
    if (doc && !m_comboSets.IsBound() && doc->m_connection.m_pConnection->GetState() == adStateOpen)
        m_comboSets.Init(&doc->m_connection, 0, 1);
}

void CQuamboriGasView::OnUpdate(CView*, int hint)
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    if (hint == HINT_SET_READ_AGAIN) {
        ShowSetsAsStored();
        return;
    }
    if (hint != HINT_MULTI_CIRCUIT_MODE)
        return;
    // A read that failed has said so: the rest of the switch reads nothing
    // more, and the list shows no set.
    if (doc->m_multiCircuitMode && !doc->LoadMultiCircuitSet()) {
        ShowNoSet();
        return;
    }
    RefillSetCombo();
}

void CQuamboriGasView::OnCommand(int id)
{
    if (id == IDC_ADD_SET)
        OnAddSet();
    else if (id == IDC_DELETE_SET)
        OnDeleteSet();
}

bool CQuamboriGasView::FillSetList()
{
    CVumoDoc* doc = GetDocument();
    BindSetCombo();
    m_comboSets.ResetContent();
    m_comboSets.OpenSource(QStringLiteral("Select * from [QUAMBORI MULTIPLI - TESTA] where IDBATTERIA = %1 "
                                          "ORDER BY IDMULTICIRCTESTA")
                               .arg(doc->m_coilId),
                           1, 0);
    // A list that could not be read has said so (an unbound list, on a
    // connection that never opened, has not): no set is read after it.
    const CDbRecordset* sets = m_comboSets.Recordset();
    if (sets && !sets->IsOpen()) {
        ShowNoSet();
        return false;
    }
    m_comboSets.FillCombo();
    return true;
}

bool CQuamboriGasView::RefillSetCombo()
{
    CVumoDoc* doc = GetDocument();
    if (!doc || !FillSetList())
        return false;
    doc->m_setId = m_comboSets.GetSelectedKey();
    const bool read = doc->LoadMultiCircuitSet();
    UpdateData(false);
    return read;
}

void CQuamboriGasView::ShowSetsAsStored()
{
    // The document has just read its selected set: it stays selected while
    // it is still listed; a set no longer stored gives way to the first one.
    CVumoDoc* doc = GetDocument();
    const int shown = doc->m_setId;
    if (!FillSetList())
        return;
    m_comboSets.SelectByKey(shown);
    if (m_comboSets.GetSelectedKey() != shown) {
        m_comboSets.setCurrentIndex(m_comboSets.count() > 0 ? 0 : -1);
        ShowSelectedSet();
        return;
    }
    UpdateData(false);
    RepaintMainWindow();
}

void CQuamboriGasView::ShowNoSet()
{
    CVumoDoc* doc = GetDocument();
    m_comboSets.ResetContent();
    doc->m_setId = -1;
    doc->ClearMultiCircuitSet();
    UpdateData(false);
    RepaintMainWindow();
}

void CQuamboriGasView::ShowSelectedSet()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_setId = m_comboSets.GetSelectedKey();
    doc->LoadMultiCircuitSet();
    UpdateData(false);
    RepaintMainWindow();
}

void CQuamboriGasView::RepaintMainWindow()
{
    // The whole main window, so the layout view beside shows the set.
    QWidget* mainWindow = window();
    mainWindow->update();
    for (QWidget* child : mainWindow->findChildren<QWidget*>())
        child->update();
}

void CQuamboriGasView::OnSelChangeSet()
{
    ShowSelectedSet();
}

QString CQuamboriGasView::SetGoneText()
{
    return QStringLiteral("The set was not deleted: it is no longer in the database.");
}

QString CQuamboriGasView::SetChangedText()
{
    return QStringLiteral("The set was not deleted: its gas circuits have changed since they were shown.");
}

QString CQuamboriGasView::SetIdTooLargeText()
{
    return QStringLiteral("The set was not deleted: the program works only on sets whose id is a whole number from 0 "
                          "to 2147483647.");
}

void CQuamboriGasView::OnDeleteSet()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    // A set listed with an id beyond 32 bits reads as no set: neither it
    // nor another set in its place is deleted.
    if (doc->m_setId == -1 && m_comboSets.GetCurSel() >= 0) {
        AfxMessageBox(SetIdTooLargeText(), MB_OK | MB_ICONWARNING);
        return;
    }
    // With no set selected there is nothing to delete: the list is read again.
    const CVumoDoc::SetDeletion deletion =
        doc->m_setId == -1 ? CVumoDoc::SetDeletion::Deleted : doc->DeleteMultiCircuitSet();
    switch (deletion) {
    case CVumoDoc::SetDeletion::Deleted:
        break;
    case CVumoDoc::SetDeletion::Failed:
        // Shown once: the set stays listed and shown, and nothing more is
        // read in this action.
        return;
    case CVumoDoc::SetDeletion::Gone:
        AfxMessageBox(SetGoneText(), MB_OK | MB_ICONWARNING);
        break;
    case CVumoDoc::SetDeletion::Changed:
        // The set stays selected, shown as stored.
        AfxMessageBox(SetChangedText(), MB_OK | MB_ICONWARNING);
        doc->ReloadMultiCircuitSet();
        return;
    }
    if (!RefillSetCombo())
        return;
    ShowSelectedSet();
}

void CQuamboriGasView::OnAddSet()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    int newSetId = -1;
    {
        CNuovoCircGasDlg dialog(*doc, window());
        if (dialog.DoModal() != IDOK)
            return;
        newSetId = dialog.m_newSetId;
    }
    if (!RefillSetCombo())
        return;
    // The set this insert made, whatever another program added meanwhile.
    if (newSetId != -1) {
        m_comboSets.SelectByKey(newSetId);
        ShowSelectedSet();
    }
}
