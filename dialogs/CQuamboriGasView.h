#pragma once
// The multi-circuit panel, left of the layout view in the split view: lists
// the open coil's multi-circuit sets, makes the chosen one the document's
// selected set and shows its gas circuit count and the tubes of each, and
// adds and deletes sets. It keeps nothing but its list: the selected set and
// its numbers are the document's.

#include "controls/CDAOCombo.h"
#include "platform/framework/CFormView.h"

class CVumoDoc;

class CQuamboriGasView : public CFormView {
    Q_OBJECT
public:
    enum : int {
        IDD = 137,
        IDC_GAS_CIRCUITS = 1025,
        IDC_TUBES_1 = 1018,
        IDC_TUBES_2 = 1019,
        IDC_TUBES_3 = 1020,
        IDC_SETS = 1031,
        IDC_ADD_SET = 1144,
        IDC_DELETE_SET = 1146,
    };

    explicit CQuamboriGasView(QWidget* parent = nullptr);
    ~CQuamboriGasView() override;
    // Made by the frame's splitter from this factory.
    static CView* CreateObject(QWidget* parent);

    CVumoDoc* GetDocument() const;

    // The form's initial update, then the list is bound to the document's
    // open connection; it stays empty until multi-circuit mode is toggled.
    void OnInitialUpdate() override;
    // The multi-circuit mode hint: the selected set is reloaded while the
    // mode is on and the list refilled either way; nothing repaints. The
    // hint of a set read again: the list and fields show the sets as stored.
    void OnUpdate(CView* sender, int hint) override;
    void OnCommand(int id) override;

    // Lists the open coil's sets, alphabetically, and selects the first.
    // False when the sets could not be read (shown once).
    bool RefillSetCombo();
    void OnAddSet();
    void OnSelChangeSet();
    // Deletes the selected set while it is stored as shown; otherwise says
    // what changed and shows the sets as stored.
    void OnDeleteSet();

    // The messages of a deletion refused.
    static QString SetGoneText();
    static QString SetChangedText();
    static QString SetIdTooLargeText();

    CDAOCombo m_comboSets;

protected:
    // Towards the controls only: the panel never reads its fields back.
    void DoDataExchange(CDataExchange& dx) override;

private:
    void BuildTemplate();
    // Binds the list to the document's connection once it is open.
    void BindSetCombo();
    // The document's selected set becomes the list's selection; the fields
    // and the layout view beside show it.
    void ShowSelectedSet();
    // After a failed read: an empty list, no set selected, the fields 0.
    void ShowNoSet();
    // Lists the open coil's sets, item 0 selected; false when they could not
    // be read (shown, and no set shown).
    bool FillSetList();
    // The list read again with the document's selected set kept while it is
    // listed (the first otherwise), the fields showing it; repaints.
    void ShowSetsAsStored();
    void RepaintMainWindow();
};
