/*
 * Builds the print options form, fills its three lists with fixed items, and seeds the edits from
 * the print profile and the document's tube distance. OnOK reads every field back and refuses a
 * coil height or distance from top outside the profile's range. Only after both checks pass does
 * it copy the list selections and distances into the document's print fields. The coil height and
 * distance from top are not written to the document here; they stay in the dialog's members.
 */
#include "layout_view/CDlgAntStampa.h"

#include "data/CVumoDoc.h"
#include "layout_view/PrintProfile.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <initializer_list>

namespace {

// A template gives a combo box the height of its dropped list; closed, it
// is one line high, as the edits are.
constexpr int kComboHeight = 12;

// Adds each text in the order given and tags it with a key counting from 1, so the first text
// carries 1 and the fifth 5. Each key is set on the index AddString returns, so in a sorted list a
// key stays with its text, not with its position.
void Fill(CDAOCombo& combo, std::initializer_list<const char16_t*> texts)
{
    int key = 1;
    for (const char16_t* text : texts)
        combo.SetItemData(combo.AddString(QString::fromUtf16(text)), key++);
}

} // namespace

// The two step values start from PrintProfile, not from the document.
CDlgAntStampa::CDlgAntStampa(CVumoDoc& document, QWidget* parent)
    : CDialog(QStringLiteral("Print preview"), QSize(309, 189), parent)
    , m_coilHeightValue(PrintProfile::Height())
    , m_distanceFromTopValue(PrintProfile::TopDistance())
    , m_document(document)
{
    BuildTemplate();
}

CDlgAntStampa::~CDlgAntStampa() = default;

void CDlgAntStampa::BuildTemplate()
{
    AddButton(IDOK, QStringLiteral("OK"), QRect(252, 7, 50, 14), true);
    AddButton(IDCANCEL, QStringLiteral("Cancel"), QRect(252, 24, 50, 14));
    AddStatic(-1, QStringLiteral("Inlet manifold position"), QRect(15, 49, 95, 18));
    AddControl(IDC_INLET_POSITION, &m_comboInletPosition, QRect(121, 49, 170, kComboHeight));
    AddStatic(-1, QStringLiteral("Outlet manifold position"), QRect(15, 71, 95, 17));
    AddControl(IDC_OUTLET_POSITION, &m_comboOutletPosition, QRect(121, 72, 170, kComboHeight));
    AddControl(IDC_TUBE_DISTANCE, &m_editTubeDistance, QRect(122, 92, 59, 12));
    AddStatic(-1, QStringLiteral("Tubes distance"), QRect(15, 96, 71, 15));
    AddStatic(-1, QStringLiteral("Top frame distance"), QRect(15, 112, 78, 12));
    AddStatic(-1, QStringLiteral("Bottom frame distance"), QRect(15, 127, 78, 12));
    AddControl(IDC_TOP_FRAME_DISTANCE, &m_editTopFrameDistance, QRect(122, 111, 60, 12));
    AddControl(IDC_BOTTOM_FRAME_DISTANCE, &m_editBottomFrameDistance, QRect(122, 124, 60, 12));
    m_comboLanguage.SetSortStyle(true);
    AddControl(IDC_LANGUAGE, &m_comboLanguage, QRect(122, 19, 106, kComboHeight));
    AddStatic(-1, QStringLiteral("Language"), QRect(17, 19, 39, 11));
    AddFrame(QRect(18, 142, 284, 1));
    // This edit is created here rather than held as a member, and is reached only through its id
    // in DoDataExchange.
    AddControl(IDC_COIL_HEIGHT, new QLineEdit, QRect(121, 151, 40, 12));
    AddControl(IDC_DISTANCE_FROM_TOP, &m_editDistanceFromTop, QRect(121, 166, 40, 12));
    AddStatic(-1, QStringLiteral("Coil height"), QRect(14, 152, 78, 9));
    AddStatic(-1, QStringLiteral("Distance from top"), QRect(14, 168, 78, 10));
}

void CDlgAntStampa::DoDataExchange(CDataExchange& dx)
{
    dx.Text(IDC_TUBE_DISTANCE, m_tubeDistanceValue);
    dx.Text(IDC_BOTTOM_FRAME_DISTANCE, m_bottomFrameDistanceValue);
    dx.Text(IDC_TOP_FRAME_DISTANCE, m_topFrameDistanceValue);
    dx.Text(IDC_COIL_HEIGHT, m_coilHeightValue);
    dx.Text(IDC_DISTANCE_FROM_TOP, m_distanceFromTopValue);
}

bool CDlgAntStampa::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The document receives the selected index, not the key: choosing "Between 1st and 2nd row"
    // stores 1, while its key is 2.
    Fill(m_comboInletPosition, {u"Aligned on 1st row", u"Between 1st and 2nd row", u"Aligned on 2st row",
                                u"Centrato tra il 2° e 3° rango", u"Aligned on 3st row"});
    Fill(m_comboOutletPosition, {u"Aligned on last row", u"Between last and previous row", u"Aligned on last-1 row",
                                 u"Between last -1 and last-2 row", u"Aligned on last -2 row"});
    // Sorted: "English" comes first, "Italian" second.
    Fill(m_comboLanguage, {u"Italian", u"English"});
    m_comboInletPosition.SetCurSel(0);
    m_comboOutletPosition.SetCurSel(0);
    // In the sorted list, index 1 is "Italian", the language selected when the dialog opens.
    m_comboLanguage.SetCurSel(1);
    // Only the tube distance is seeded from the document; the two frame distances open at 0.
    m_tubeDistanceValue = m_document.m_tubeDistance;
    UpdateData(false);
    return true;
}

void CDlgAntStampa::OnOK()
{
    // The options reach the document only when every field parses: a field
    // that does not is reported once and keeps the dialog open, and a
    // dialog cancelled after it leaves the document as it was.
    if (!UpdateData(true) || !StepsInRange(IDC_COIL_HEIGHT, m_coilHeightValue, QStringLiteral("Coil height"))
        || !StepsInRange(IDC_DISTANCE_FROM_TOP, m_distanceFromTopValue, QStringLiteral("Distance from top")))
        return;
    // CB_ERR means no item is selected; in that case the document keeps its previous position.
    if (m_comboInletPosition.GetCurSel() != CComboBox::CB_ERR)
        m_document.m_printInletPosition = m_comboInletPosition.GetCurSel();
    if (m_comboOutletPosition.GetCurSel() != CComboBox::CB_ERR)
        m_document.m_printOutletPosition = m_comboOutletPosition.GetCurSel();
    if (m_comboLanguage.GetCurSel() != CComboBox::CB_ERR)
        m_document.m_printLanguage = m_comboLanguage.GetSelectedText();
    // Reached only after UpdateData and both range checks have passed, so these are parsed values.
    m_document.m_printTubeDistance = m_tubeDistanceValue;
    m_document.m_printBottomFrameDistance = m_bottomFrameDistanceValue;
    m_document.m_printTopFrameDistance = m_topFrameDistanceValue;
    // Ends with IDOK directly, since the fields have already been read above.
    EndDialog(IDOK);
}

bool CDlgAntStampa::StepsInRange(int id, int value, const QString& label)
{
    // A coil height of 0 or 3000 fails here, and the message reads "Coil height must be from 1 to
    // 2900."
    if (PrintProfile::InRange(value))
        return true;
    AfxMessageBox(QStringLiteral("%1 must be from %2 to %3.").arg(label).arg(PrintProfile::kMinSteps)
                      .arg(PrintProfile::kMaxSteps),
                  MB_OK | MB_ICONWARNING);
    // OnOK stops at the first refusal, so only one field is reported for each press of OK.
    GotoDlgCtrl(GetDlgItem(id));
    return false;
}
