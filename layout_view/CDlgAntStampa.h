#pragma once
// The print options dialog, shown before every print and print preview. The
// coil height and the distance from the top place the printed drawing; they
// start from the profile and the view keeps what is confirmed. The manifold
// positions, the language, the tube distance and the frame distances go into
// the open document's print options.

#include "controls/CDAOCombo.h"
#include "controls/CEditH.h"
#include "platform/framework/CDialog.h"

#include <QLineEdit>

class CVumoDoc;

class CDlgAntStampa : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 133,
        IDC_INLET_POSITION = 1014,
        IDC_OUTLET_POSITION = 1015,
        IDC_TUBE_DISTANCE = 1016,
        IDC_TOP_FRAME_DISTANCE = 1017,
        IDC_BOTTOM_FRAME_DISTANCE = 1018,
        IDC_LANGUAGE = 1023,
        IDC_COIL_HEIGHT = 1025,
        IDC_DISTANCE_FROM_TOP = 1026,
    };

    // Created without a parent window; the options go to document.
    explicit CDlgAntStampa(CVumoDoc& document, QWidget* parent = nullptr);
    ~CDlgAntStampa() override;

    QLineEdit m_editDistanceFromTop;
    CEditH m_editTopFrameDistance;
    CEditH m_editBottomFrameDistance;
    CEditH m_editTubeDistance;
    CDAOCombo m_comboOutletPosition;
    CDAOCombo m_comboInletPosition;
    CDAOCombo m_comboLanguage;
    double m_tubeDistanceValue = 0.0;
    double m_bottomFrameDistanceValue = 0.0;
    double m_topFrameDistanceValue = 0.0;
    // "Altezza" and "Distanza" of the profile until confirmed.
    int m_coilHeightValue = 0;
    int m_distanceFromTopValue = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void BuildTemplate();
    // The coil height and the distance from the top are 1/2900 of the
    // printable height, from 1 to 2900: a value outside is refused, named
    // with its range, and its field gets the focus with its text selected.
    bool StepsInRange(int id, int value, const QString& label);

    CVumoDoc& m_document;
};
