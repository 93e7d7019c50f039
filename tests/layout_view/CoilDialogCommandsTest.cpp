#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CmdUI.h"
#include "res/Resource.h"

#include "dialogs/CoilDocumentFixture.h"

#include <QApplication>
#include <QTimer>

namespace {

class CoilDialogCommandsTest : public CoilDocumentFixture {
protected:
    void SetUp() override
    {
        CoilDocumentFixture::SetUp();
        doc.AddView(&view);
    }
    void TearDown() override { doc.RemoveView(&view); }

    // Runs `act` on the modal dialog of type Dialog once it is shown.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            if (dialog->IsRunning())
                dialog->EndDialog(IDCANCEL); // never left open
        });
    }

    bool CoilInformationEnabled()
    {
        CCmdUI ui(ID_COIL_INFORMATION);
        return ui.DoUpdate(&view);
    }

    CQuamboroView view;
};

} // namespace

TEST_F(CoilDialogCommandsTest, CoilInformationOnlyWhileACoilIsOpen)
{
    EXPECT_FALSE(CoilInformationEnabled());
    doc.OpenCoil(db.addCoil(4, 12, 6, 1));
    EXPECT_TRUE(CoilInformationEnabled());
    doc.OpenCoil(-1); // as after the coil was deleted
    EXPECT_FALSE(CoilInformationEnabled());
}

TEST_F(CoilDialogCommandsTest, NewCoilEmptiesTheClipboardOnlyWhenConfirmed)
{
    view.m_circuitClipboard = {QPoint(1, 1), QPoint(-1, -1)};
    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) { dialog.OnCancelButton(); });
    view.OnNewCoil();
    EXPECT_EQ(view.m_circuitClipboard.size(), 2u);
    EXPECT_EQ(doc.m_newCoilMode, 1);

    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) {
        static_cast<QLineEdit*>(dialog.GetDlgItem(CDlgBatinfo::IDC_ROWS))->setText("2");
        dialog.OnAddCircuitLayout();
    });
    view.OnNewCoil();
    EXPECT_TRUE(view.m_circuitClipboard.empty());
    EXPECT_EQ(doc.m_rowCount, 2);
}

TEST_F(CoilDialogCommandsTest, OpenCoilLoadsTheChosenCoil)
{
    const int coil = db.addCoil(4, 12, 6, 1);
    WhenShown<CDlgRicercaBat>([](CDlgRicercaBat& dialog) {
        dialog.OnFilter();
        dialog.OnCommand(IDOK);
    });
    view.OnOpenCoil();
    EXPECT_EQ(doc.m_coilId, coil);
    EXPECT_EQ(doc.m_tubeCount, 12);

    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) {
        EXPECT_TRUE(dialog.GetDlgItem(CDlgBatinfo::IDC_SAVE)->isVisible());
        dialog.OnCancelButton();
    });
    view.OnCoilInformation();
    EXPECT_EQ(doc.m_newCoilMode, 0);
}
