#pragma once
// The coil data dialog: edits one coil type (a TIPI_BATTERIE row). In
// new-coil mode it adds a new coil type, makes it the open coil and offers to
// copy the circuits of its mirrored twin; in information mode it saves the
// open coil's values. The document's m_newCoilMode chooses the mode.

#include "controls/CDAOCombo.h"
#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "data/CoilTypeRow.h"
#include "platform/framework/CDialog.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>

class CVumoDoc;
class QLineEdit;

class CDlgBatinfo : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 101,
        IDC_TUBE_DISTANCE = 1000,
        IDC_ROW_DISTANCE = 1001,
        IDC_ROWS = 1002,
        IDC_TUBES = 1003,
        IDC_CIRCUITS = 1004,
        IDC_LENGTH = 1005,
        IDC_FIN_PITCH = 1006,
        IDC_HEADER_POSITION = 1007,
        IDC_CONNECTION_POSITION = 1008,
        IDC_STAGGERED = 1009,
        IDC_ORIENTATION = 1010,
        IDC_DESCRIPTION = 1011,
        IDC_DATE = 1012,
        IDC_ADD_CIRCUIT_LAYOUT = 1018,
        IDC_CANCEL_BUTTON = 1019,
        IDC_CIRCUIT_TYPE = 1028,
        IDC_SECOND_ROW_UP = 1030,
        IDC_SAVE = 1144,
    };

    explicit CDlgBatinfo(CVumoDoc& document, QWidget* parent = nullptr);
    ~CDlgBatinfo() override;

    void OnCommand(int id) override;
    void OnAddCircuitLayout();
    void OnSave();
    void OnSecondRowUp();
    void OnCancelButton();

    // The duplicate test: the coil types equal to the given values, a row
    // whose SFALSATOALTO is NULL matching either second-row-up value.
    static QString DuplicateTestSql(int rows, int tubes, int circuits, int staggered, int headerPosition,
                                    int orientation, int connectionPosition, std::int64_t circuitType,
                                    int secondRowUp);
    // The connection position on the mirrored side (1-2, 3-4); 0 for others.
    static int MirroredConnectionPosition(int position);

    CDAOCombo m_comboOrientation;
    CEditHNum m_numLength;
    CEditHNum m_numCircuits;
    CEditHNum m_numTubes;
    CEditHNum m_numRows;
    CEditHNum m_numRowDistance;
    CEditHNum m_numTubeDistance;
    CEditHNum m_numFinPitch;
    CEditH m_editDescription;
    CDAOCombo m_comboStaggered;
    double m_dTubeDistance = 0.0;
    double m_dRowDistance = 0.0;
    int m_nRows = 0;
    int m_nTubes = 0;
    int m_nCircuits = 0;
    int m_nLength = 0;
    QString m_strDescription;
    double m_dFinPitch = 0.0;
    CDAOCombo m_comboConnectionPosition;
    CDAOCombo m_comboHeaderPosition;
    CDAOCombo m_comboCircuitType;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void BuildTemplate();
    // Exchanges a whole-number field. One shown with the digits of a stored
    // number that its member cannot hold (m_beyondRange) and still showing
    // them is left out when saving: its member keeps the document's reading,
    // which the stored value reads as, so Save leaves the column as stored.
    void ExchangeWhole(CDataExchange& dx, int id, int& value);
    void FillFixedLists();
    // Refuses a size out of the ranges the program lays out: says which
    // field and its range, and puts the focus back on it.
    bool SizesInRange();
    // The dialog's values. A list left without a selection in information
    // mode keeps the value shown.
    CoilTypeRow DialogRow(int connectionPosition, int secondRowUp) const;
    // A list's selected key; without a selection, in information mode, the
    // value shown.
    int SelectedKey(const CDAOCombo& combo, CoilTypeRow::Column column) const;
    // The circuit type's key, whole, as SelectedKey takes a list's.
    std::int64_t CircuitTypeKey() const;
    // Refuses a circuit type whose key is no whole number, which could only
    // be stored as another: says so and puts the focus on the list.
    bool CircuitTypeStorable();
    // Copies the dialog's values into the document's open coil.
    void StoreInDocument();
    // The duplicate test on the dialog's values with this connection position.
    struct DuplicateTest {
        bool ran = false;   // false when the query could not be run
        bool found = false; // a coil type with these values exists
    };
    DuplicateTest RunDuplicateTest(int connectionPosition, int secondRowUp) const;
    QString DuplicateTestSqlFor(int connectionPosition, int secondRowUp) const;

    CVumoDoc& m_document;
    QLineEdit* m_editDate = nullptr;
    // Information mode: the values shown, taken from the document, and the
    // coil's row as stored when the dialog opened (none when it could not
    // be read). Save writes only over a row that still holds them.
    CoilTypeRow m_shown;
    std::optional<CoilTypeRow> m_loaded;
    // Information mode: by control id, the digits of a whole number stored
    // beyond 32 bits, shown in place of the document's 0 while the row still
    // reads as the document shows it.
    QHash<int, QString> m_beyondRange;
};
