// The print options dialog as the user sees it: its texts, the values it
// starts from (the profile's height and distance, the open coil's tube
// distance, frame distances of 0, the first manifold positions, "Italian"),
// and what OK puts into the document.

#include "layout_view/CDlgAntStampa.h"

#include "data/CVumoDoc.h"
#include "platform/framework/CWinApp.h"
#include "support/MessageBoxRecorder.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each test points user-scope native settings at a fresh temporary directory, so profile values
// written in one test never reach another or the user's real settings.
class CDlgAntStampaTest : public testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        // Set before any dialog is created, so that the profile values written through app below
        // are the ones the dialog starts from.
        app.SetRegistryKey(QStringLiteral("KVQ"));
    }

    static QString Text(const CDlgAntStampa& dialog, int id)
    {
        return static_cast<QLineEdit*>(dialog.GetDlgItem(id))->text();
    }
    static void SetText(CDlgAntStampa& dialog, int id, const QString& text)
    {
        static_cast<QLineEdit*>(dialog.GetDlgItem(id))->setText(text);
    }
    // Each entry reads as "data text", so both the stored number and its label are checked in
    // combo order.
    static QStringList Items(const CDAOCombo& combo)
    {
        QStringList items;
        for (int i = 0; i < combo.GetCount(); ++i)
            items << QStringLiteral("%1 %2").arg(combo.GetItemData(i)).arg(combo.GetLBText(i));
        return items;
    }

    QTemporaryDir settings;
    CWinApp app{QStringLiteral("SPIRENCO")};
    MessageBoxRecorder boxes;
    CVumoDoc doc;
};

TEST_F(CDlgAntStampaTest, TextsAndListsOfTheTemplate)
{
    CDlgAntStampa dialog(doc);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print preview"));
    EXPECT_EQ(dialog.parentWidget(), nullptr);
    // The expected size is given in dialog units and converted through the dialog's own Units.
    EXPECT_EQ(dialog.size(), dialog.Units().ToPixels(QSize(309, 189)));
    EXPECT_EQ(static_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->text(), QStringLiteral("OK"));
    EXPECT_TRUE(static_cast<QPushButton*>(dialog.GetDlgItem(IDOK))->isDefault());
    EXPECT_EQ(static_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL))->text(), QStringLiteral("Cancel"));

    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"Bottom frame distance", "Coil height", "Distance from top",
                                   "Inlet manifold position", "Language", "Outlet manifold position",
                                   "Top frame distance", "Tubes distance"}));

    // The labels are compared exactly as they stand, including item 4.
    EXPECT_EQ(Items(dialog.m_comboInletPosition),
              (QStringList{"1 Aligned on 1st row", "2 Between 1st and 2nd row", "3 Aligned on 2st row",
                           QString::fromUtf8("4 Centrato tra il 2° e 3° rango"), "5 Aligned on 3st row"}));
    EXPECT_EQ(Items(dialog.m_comboOutletPosition),
              (QStringList{"1 Aligned on last row", "2 Between last and previous row", "3 Aligned on last-1 row",
                           "4 Between last -1 and last-2 row", "5 Aligned on last -2 row"}));
    // English comes first with data 2; Italian has data 1 and is the starting choice.
    EXPECT_EQ(Items(dialog.m_comboLanguage), (QStringList{"2 English", "1 Italian"}));
    EXPECT_EQ(dialog.m_comboInletPosition.GetCurSel(), 0);
    EXPECT_EQ(dialog.m_comboOutletPosition.GetCurSel(), 0);
    EXPECT_EQ(dialog.m_comboLanguage.GetSelectedText(), QStringLiteral("Italian"));

    // Tab order: the template order of the controls that take the focus.
    std::vector<int> order;
    QWidget* widget = dialog.GetDlgItem(IDOK);
    for (int steps = 0; order.size() < 10 && steps < 100; ++steps, widget = widget->nextInFocusChain())
        if (widget->parentWidget() == &dialog && widget->focusPolicy() != Qt::NoFocus)
            order.push_back(widget->property("controlId").toInt());
    EXPECT_EQ(order, (std::vector<int>{IDOK, IDCANCEL, 1014, 1015, 1016, 1017, 1018, 1023, 1025, 1026}));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(CDlgAntStampaTest, StartsFromTheProfileTheOpenCoilAndZeroFrames)
{
    // The tube distance is taken from the document, but the frame fields start at 0 whatever the
    // document holds.
    doc.m_tubeDistance = 48.5;
    doc.m_printTopFrameDistance = 7; // confirmed before: not shown again
    {
        CDlgAntStampa dialog(doc);
        ASSERT_TRUE(dialog.Create());
        // With no profile values written yet, the fields show 900 and 1900.
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_COIL_HEIGHT), QStringLiteral("900"));
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_DISTANCE_FROM_TOP), QStringLiteral("1900"));
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_TUBE_DISTANCE), QStringLiteral("48.5"));
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_TOP_FRAME_DISTANCE), QStringLiteral("0"));
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_BOTTOM_FRAME_DISTANCE), QStringLiteral("0"));
        dialog.EndDialog(IDCANCEL);
    }
    // Values written to the profile under "Opzioni" replace the defaults in the next dialog.
    app.WriteProfileInt(QStringLiteral("Opzioni"), QStringLiteral("Altezza"), 1000);
    app.WriteProfileInt(QStringLiteral("Opzioni"), QStringLiteral("Distanza"), 2000);
    CDlgAntStampa dialog(doc);
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_COIL_HEIGHT), QStringLiteral("1000"));
    EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_DISTANCE_FROM_TOP), QStringLiteral("2000"));
    dialog.EndDialog(IDCANCEL);
}

TEST_F(CDlgAntStampaTest, AProfileValueThatWouldLeaveThePageBlankGivesWayToTheDefault)
{
    struct Case {
        int height;
        int topDistance;
        const char* shownHeight;
        const char* shownTopDistance;
    };
    // In the first two cases both values lie outside 1 to 2900 and both fall back to 900 and 1900;
    // the third case sits on the limits and is shown as stored.
    const Case cases[] = {
        {99999999, -3, "900", "1900"},
        {0, 2901, "900", "1900"},
        {1, 2900, "1", "2900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        app.WriteProfileInt(QStringLiteral("Opzioni"), QStringLiteral("Altezza"), c.height);
        app.WriteProfileInt(QStringLiteral("Opzioni"), QStringLiteral("Distanza"), c.topDistance);
        CDlgAntStampa dialog(doc);
        ASSERT_TRUE(dialog.Create());
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_COIL_HEIGHT), QString::fromLatin1(c.shownHeight));
        EXPECT_EQ(Text(dialog, CDlgAntStampa::IDC_DISTANCE_FROM_TOP), QString::fromLatin1(c.shownTopDistance));
        // The values the dialog starts from always pass its own checks, so OK closes without a
        // box.
        dialog.OnCommand(IDOK);
        EXPECT_EQ(dialog.result(), IDOK);
        EXPECT_TRUE(boxes.shown.empty());
    }
}

TEST_F(CDlgAntStampaTest, OkPutsTheOptionsIntoTheDocument)
{
    CDlgAntStampa dialog(doc);
    ASSERT_TRUE(dialog.Create());
    // The document receives the selected index, not the item data: index 3 holds data 4, yet
    // m_printInletPosition becomes 3.
    dialog.m_comboInletPosition.SetCurSel(3);
    dialog.m_comboOutletPosition.SetCurSel(4);
    // Index 0 is English, and the document stores the language as its text.
    dialog.m_comboLanguage.SetCurSel(0);
    SetText(dialog, CDlgAntStampa::IDC_TUBE_DISTANCE, QStringLiteral("50.5"));
    SetText(dialog, CDlgAntStampa::IDC_TOP_FRAME_DISTANCE, QStringLiteral("3"));
    // A leading space is accepted: " 4.25" is read as 4.25.
    SetText(dialog, CDlgAntStampa::IDC_BOTTOM_FRAME_DISTANCE, QStringLiteral(" 4.25"));
    SetText(dialog, CDlgAntStampa::IDC_COIL_HEIGHT, QStringLiteral("1200"));
    SetText(dialog, CDlgAntStampa::IDC_DISTANCE_FROM_TOP, QStringLiteral("2900"));
    dialog.OnCommand(IDOK);

    EXPECT_EQ(dialog.result(), IDOK);
    EXPECT_FALSE(dialog.IsRunning());
    EXPECT_EQ(doc.m_printInletPosition, 3);
    EXPECT_EQ(doc.m_printOutletPosition, 4);
    EXPECT_EQ(doc.m_printLanguage, QStringLiteral("English"));
    EXPECT_EQ(doc.m_printTubeDistance, 50.5);
    EXPECT_EQ(doc.m_printTopFrameDistance, 3.0);
    EXPECT_EQ(doc.m_printBottomFrameDistance, 4.25);
    // The height and the distance from the top are checked on the dialog, not in the document.
    EXPECT_EQ(dialog.m_coilHeightValue, 1200);
    EXPECT_EQ(dialog.m_distanceFromTopValue, 2900);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CDlgAntStampaTest, AFieldThatDoesNotParseOrLeavesThePageIsReportedOnceAndTheDocumentKeepsItsOptions)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // The coil height and the distance from the top are 2900ths of the
    // printable height: outside 1 to 2900 the page would stay blank.
    const Case cases[] = {
        {CDlgAntStampa::IDC_TUBE_DISTANCE, "4,5", "Please enter a number."},
        {CDlgAntStampa::IDC_COIL_HEIGHT, "high", "Please enter an integer."},
        {CDlgAntStampa::IDC_DISTANCE_FROM_TOP, "", "Please enter an integer."},
        {CDlgAntStampa::IDC_COIL_HEIGHT, "99999999", "Coil height must be from 1 to 2900."},
        {CDlgAntStampa::IDC_COIL_HEIGHT, "0", "Coil height must be from 1 to 2900."},
        {CDlgAntStampa::IDC_COIL_HEIGHT, "2901", "Coil height must be from 1 to 2900."},
        {CDlgAntStampa::IDC_DISTANCE_FROM_TOP, "-5", "Distance from top must be from 1 to 2900."},
        {CDlgAntStampa::IDC_DISTANCE_FROM_TOP, "0", "Distance from top must be from 1 to 2900."},
        {CDlgAntStampa::IDC_DISTANCE_FROM_TOP, "3000", "Distance from top must be from 1 to 2900."},
    };
    // Before each case the document's options are set to marker values, so any option written by a
    // refused OK would show up below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        boxes.shown.clear();
        doc.m_printLanguage = QStringLiteral("before");
        doc.m_printInletPosition = 2;
        doc.m_printTubeDistance = 9;
        CDlgAntStampa dialog(doc);
        ASSERT_TRUE(dialog.Create());
        dialog.m_comboInletPosition.SetCurSel(4);
        // Typing 3 into the top frame field checks that a valid field is not stored while another
        // is refused.
        SetText(dialog, CDlgAntStampa::IDC_TOP_FRAME_DISTANCE, QStringLiteral("3"));
        SetText(dialog, c.id, QString::fromLatin1(c.text));
        dialog.OnCommand(IDOK);

        EXPECT_TRUE(dialog.IsRunning());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(c.message));
        // The focus goes to the refused field with its whole text selected, so typing replaces it.
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(c.id));
        const auto* edit = static_cast<QLineEdit*>(dialog.GetDlgItem(c.id));
        EXPECT_EQ(edit->selectedText(), edit->text());
        dialog.OnCommand(IDCANCEL);
        EXPECT_EQ(dialog.result(), IDCANCEL);
        // After a refused OK and a Cancel no option reaches the document, not even the fields that
        // were valid.
        EXPECT_EQ(doc.m_printLanguage, QStringLiteral("before"));
        EXPECT_EQ(doc.m_printInletPosition, 2);
        EXPECT_EQ(doc.m_printTubeDistance, 9.0);
        EXPECT_EQ(doc.m_printTopFrameDistance, 0.0);
    }
}

} // namespace
