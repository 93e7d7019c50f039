#pragma once
// The coil search dialog: filters TIPI_BATTERIE by rows, tubes and number of
// circuits, shows the matches in a read-only grid, and on OK (or a double
// click) makes the chosen row the document's open coil.

#include "dialogs/CGXOfferWnd.h"
#include "platform/framework/CDialog.h"

#include <QLineEdit>
#include <memory>

class CDbRecordset;
class CVumoDoc;

class CDlgRicercaBat : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 130,
        IDC_NEW_COIL = 3,
        IDC_ROWS = 1002,
        IDC_TUBES = 1003,
        IDC_CIRCUITS = 1004,
        IDC_GRID = 1010,
        IDC_FILTER = 1013,
    };

    explicit CDlgRicercaBat(CVumoDoc& document, QWidget* parent = nullptr);
    ~CDlgRicercaBat() override;

    void OnCommand(int id) override;
    void OnFilter();
    void OnNewCoil();
    void OnLButtonDblClk();
    bool LoadSelectedCoil();

    // The search text for the three filter values; 0 leaves a value out.
    static QString SearchSql(int rows, int tubes, int circuits);

    CGXOfferWnd m_grid;
    QLineEdit m_editCircuits;
    QLineEdit m_editRows;
    QLineEdit m_editTubes;
    int m_filterTubes = 0;
    int m_filterRows = 0;
    int m_filterCircuits = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void BuildTemplate();

    CVumoDoc& m_document;
    std::unique_ptr<CDbRecordset> m_recordset;
};
