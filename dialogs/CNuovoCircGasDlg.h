#pragma once
// The new multi-circuit set dialog: the number of gas circuits, the tubes of
// each of the three, and a description. OK stores them as a new set head of
// the open coil and tells every view that a set was added.

#include "platform/framework/CDialog.h"

#include <QString>

class CDbConnection;
class CVumoDoc;

class CNuovoCircGasDlg : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 136,
        IDC_GAS_CIRCUITS = 1025,
        IDC_TUBES_1 = 1018,
        IDC_TUBES_2 = 1019,
        IDC_TUBES_3 = 1020,
        IDC_DESCRIPTION = 1021,
    };

    explicit CNuovoCircGasDlg(CVumoDoc& document, QWidget* parent = nullptr);
    ~CNuovoCircGasDlg() override;

    // The statement that stores a set head; the description becomes an SQL
    // string literal with its single quotes doubled.
    static QString InsertSql(int coilId, int gasCircuits, int tubes1, int tubes2, int tubes3,
                             const QString& description);

    int m_nGasCircuits = 0;
    int m_nTubes1 = 0;
    int m_nTubes2 = 0;
    int m_nTubes3 = 0;
    QString m_strSetDescription;
    // The id the set stored by OK was given; -1 until then.
    int m_newSetId = -1;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    // Reads into m_newSetId the id of the set just inserted on `connection`.
    // False when it could not be read (shown), or when it is no id the
    // program can hold: then `unheldId` is the id as stored.
    bool ReadInsertedSetId(CDbConnection& connection, QString& unheldId);

    CVumoDoc& m_document;
};
