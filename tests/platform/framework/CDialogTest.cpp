#include "platform/framework/CDataExchange.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/CComboBox.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "controls/KeyTyping.h"
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A small dialog with an integer, a number, a text and a check box, and no
// OK button, as some of the program's dialogs are.
class SampleDialog : public CDialog {
public:
    SampleDialog()
        : CDialog("Sample", QSize(200, 100))
    {
        // Controls are added in this order, and the tab-order test expects this order as the focus
        // chain, with 10 followed by 11.
        AddControl(10, new QLineEdit, QRect(5, 5, 50, 12));
        AddControl(11, new QLineEdit, QRect(5, 20, 50, 12));
        AddControl(12, new QLineEdit, QRect(5, 35, 50, 12));
        AddCheckBox(13, "Check", QRect(5, 50, 50, 12));
        // Id 20 is a push button that DoDataExchange never names, so only OnCommand sees it.
        AddButton(20, "Do", QRect(100, 5, 50, 14));
    }
    // These starting values are what Create must show: 41.56 has to come back as the text "41.56",
    // and a check of 1 as a ticked box.
    int count = 3;
    double distance = 41.56;
    QString text = "abc";
    int check = 1;
    int commands = 0;

    // Id 20 is only counted here. Every other id, IDOK and IDCANCEL included, goes to the base so
    // its handling still applies.
    void OnCommand(int id) override
    {
        if (id == 20)
            ++commands;
        else
            CDialog::OnCommand(id);
    }

protected:
    // The order of these calls is the order in which values are read back. The failing-value test
    // relies on 10 being read before 11, and on 12 coming after it.
    void DoDataExchange(CDataExchange& dx) override
    {
        dx.Text(10, count);
        dx.Text(11, distance);
        dx.Text(12, text);
        dx.Check(13, check);
    }
};

// The cast assumes the id names a line edit, as ids 10 to 12 do in SampleDialog.
QString TextOf(CDialog& dialog, int id) { return static_cast<QLineEdit*>(dialog.GetDlgItem(id))->text(); }
void SetText(CDialog& dialog, int id, const QString& text)
{
    static_cast<QLineEdit*>(dialog.GetDlgItem(id))->setText(text);
}

} // namespace

TEST(CDataExchangeTest, ParsesAsTheFrameworkDoes)
{
    struct Case {
        const char* text;
        bool isInteger;
        bool isNumber;
    } cases[] = {
        {"12", true, true},   {" -7", true, true}, {"+3", true, true},     {"", false, false},
        {"12 ", true, true}, {"1.5", false, true}, {"1,5", false, false}, {"abc", false, false},
        {"1e3", false, true}, {"inf", false, false}, {"nan", false, false}, {"0x10", false, false},
    };
    for (const Case& c : cases) {
        int i = 0;
        double d = 0;
        EXPECT_EQ(CDataExchange::ParseInteger(c.text, i), c.isInteger) << c.text;
        EXPECT_EQ(CDataExchange::ParseDouble(c.text, d), c.isNumber) << c.text;
    }
    // FormatDouble drops a zero fraction, so 48.0 becomes "48", and it adds no trailing zeros to
    // 41.56 or 2.5.
    EXPECT_EQ(CDataExchange::FormatDouble(48.0), "48");
    EXPECT_EQ(CDataExchange::FormatDouble(41.56), "41.56");
    EXPECT_EQ(CDataExchange::FormatDouble(2.5), "2.5");
}

TEST(CDialogTest, ExchangesValuesBothWays)
{
    SampleDialog dialog;
    // Create must run the exchange into the controls, which is why the texts below match the
    // members' starting values.
    ASSERT_TRUE(dialog.Create());
    EXPECT_EQ(TextOf(dialog, 10), "3");
    EXPECT_EQ(TextOf(dialog, 11), "41.56");
    EXPECT_EQ(TextOf(dialog, 12), "abc");
    EXPECT_TRUE(static_cast<QCheckBox*>(dialog.GetDlgItem(13))->isChecked());

    SetText(dialog, 10, "12");
    SetText(dialog, 11, "2.5");
    SetText(dialog, 12, "xyz");
    static_cast<QCheckBox*>(dialog.GetDlgItem(13))->setChecked(false);
    // UpdateData(true) goes from controls to members and returns true only when every value
    // parsed.
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.count, 12);
    EXPECT_DOUBLE_EQ(dialog.distance, 2.5);
    EXPECT_EQ(dialog.text, "xyz");
    EXPECT_EQ(dialog.check, 0);
    dialog.EndDialog(IDCANCEL);
}

// When the first edit is enabled it takes the focus. When it is disabled, the next one in the
// chain does. Either way its whole text is selected.
TEST(CDialogTest, FirstControlThatCanTakeTheFocusGetsItWithItsTextSelected)
{
    struct Case {
        bool firstEnabled;
        int focused;
        const char* selected;
    } cases[] = {{true, 10, "3"}, {false, 11, "41.56"}};
    for (const Case& c : cases) {
        SampleDialog dialog;
        dialog.GetDlgItem(10)->setEnabled(c.firstEnabled);
        ASSERT_TRUE(dialog.Create());
        dialog.activateWindow();
        // Processing events lets the activation and the focus change take effect before
        // focusWidget is read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(c.focused));
        EXPECT_EQ(static_cast<QLineEdit*>(dialog.GetDlgItem(c.focused))->selectedText(), c.selected);
        dialog.EndDialog(IDCANCEL);
    }
}

TEST(CDialogTest, AFailingValueStopsTheExchangeAndTakesTheFocus)
{
    MessageBoxRecorder boxes;
    SampleDialog dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.activateWindow();
    SetText(dialog, 10, "7");
    // "4,5" fails ParseDouble because a comma is rejected. So 10 has already been read into count,
    // and 12 is never reached.
    SetText(dialog, 11, "4,5");
    SetText(dialog, 12, "later");
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.count, 7);
    EXPECT_DOUBLE_EQ(dialog.distance, 41.56);
    EXPECT_EQ(dialog.text, "abc"); // after the failing one: untouched
    ASSERT_EQ(boxes.shown.size(), 1u);
    // One box is shown for the failure, with wording chosen by the kind of value expected. The
    // caption is the same one an uncaptioned dialog takes.
    EXPECT_EQ(boxes.shown[0].text, "Please enter a number.");
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(11));

    // Now 10 fails first, so the exchange stops there and the integer wording is shown.
    SetText(dialog, 10, "x");
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(boxes.shown.back().text, "Please enter an integer.");
    dialog.EndDialog(IDCANCEL);
}

TEST(CDialogTest, EnterWithoutDefaultButtonIsOkAndEscapeIsCancel)
{
    MessageBoxRecorder boxes;
    {
        SampleDialog dialog;
        // A zero-delay single shot runs once DoModal's event loop is running, so the key reaches
        // the shown dialog.
        QTimer::singleShot(0, &dialog, [&] {
            SetText(dialog, 10, "5");
            PressKey(&dialog, Qt::Key_Return);
        });
        // With no OK button, Enter ends the dialog with IDOK after a successful exchange, so count
        // holds the typed 5.
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.count, 5);
    }
    {
        SampleDialog dialog;
        QTimer::singleShot(0, &dialog, [&] { PressKey(&dialog, Qt::Key_Escape); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    {
        // A value that does not validate keeps the dialog open on Enter.
        SampleDialog dialog;
        // "five" fails the integer parse, so Enter leaves the dialog open until it is ended here.
        // The size check of 1 counts boxes over all three runs, and the first two show none.
        QTimer::singleShot(0, &dialog, [&] {
            SetText(dialog, 10, "five");
            PressKey(&dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
            dialog.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.shown.size(), 1u);
    }
}

TEST(CDialogTest, ButtonsSendTheirCommandAndControlsFollowTheTabOrder)
{
    SampleDialog dialog;
    ASSERT_TRUE(dialog.Create());
    static_cast<QPushButton*>(dialog.GetDlgItem(20))->click();
    EXPECT_EQ(dialog.commands, 1);
    EXPECT_EQ(dialog.GetDlgItem(10)->nextInFocusChain(), dialog.GetDlgItem(11));
    // An id that no control has gives null.
    EXPECT_EQ(dialog.GetDlgItem(99), nullptr);
    // The edit's geometry must be exactly its template rectangle converted by the dialog's own
    // units.
    EXPECT_EQ(dialog.GetDlgItem(11)->geometry(), dialog.Units().ToPixels(5, 20, 50, 12));
    dialog.EndDialog(IDCANCEL);
}

TEST(CDialogTest, ADialogFaceAsItsTemplateDrawsIt)
{
    // No caption, a static taller than its text, and edits: one read-only
    // from the start, one made read-only later, one that takes typing.
    class FaceDialog : public CDialog {
    public:
        FaceDialog()
            : CDialog(QString(), QSize(200, 100))
        {
            // At 40 units tall the static is far taller than one line of text, so where its text
            // is drawn shows the vertical alignment.
            label = AddStatic(-1, QStringLiteral("Tall label"), QRect(5, 5, 60, 40));
            auto* readOnly = new QLineEdit;
            readOnly->setReadOnly(true);
            edits = {AddControl(10, readOnly, QRect(80, 5, 50, 12)), AddControl(11, new QLineEdit, QRect(80, 20, 50, 12)),
                     AddControl(12, new QLineEdit, QRect(80, 35, 50, 12))};
            // This edit turns read-only only after it has been added, so the face must follow the
            // current state and not the state at adding.
            edits[1]->setReadOnly(true);
        }
        QLabel* label;
        std::vector<QLineEdit*> edits;
    } dialog;
    ASSERT_TRUE(dialog.Create());
    // An empty caption is replaced with the same caption the message boxes carry.
    EXPECT_EQ(dialog.windowTitle(), "SPIRENCO");

    const QImage picture = dialog.grab().toImage();
    // The grab can be at a device pixel ratio above 1; ratio maps widget coordinates to image
    // pixels.
    const double ratio = picture.width() / double(dialog.width());
    const auto colourAt = [&](QPoint at) { return picture.pixelColor(QPointF(at * ratio).toPoint()); };
    // The static's text is drawn from the top of its rectangle.
    const QRect label = dialog.label->geometry();
    // The scan finds the first row with a pixel darker than mid grey. That row's offset must be
    // below the font ascent, so the text starts at the top and is not centred in the tall
    // rectangle.
    int firstInked = -1;
    for (int y = label.top(); y <= label.bottom() && firstInked < 0; ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            if (qGray(colourAt(QPoint(x, y)).rgb()) < 128) {
                firstInked = y - label.top();
                break;
            }
        }
    }
    EXPECT_GE(firstInked, 0);
    EXPECT_LT(firstInked, dialog.label->fontMetrics().ascent());
    // Read-only edits show the dialog face inside their frame; an edit that
    // takes typing the window colour.
    const QPalette colours = dialog.palette();
    for (const QLineEdit* edit : dialog.edits) {
        // The centre of each edit lies inside its frame, where the fill colour shows.
        const QColor expected = edit->isReadOnly() ? colours.color(QPalette::Window) : colours.color(QPalette::Base);
        EXPECT_EQ(colourAt(edit->geometry().center()), expected) << edit->property("controlId").toInt();
    }
    dialog.EndDialog(IDCANCEL);
}

TEST(CComboBoxTest, SortStylePlacesItemsAndAddingSelectsNothing)
{
    CComboBox combo;
    combo.setEditable(true);
    combo.SetSortStyle(true);
    // AddString returns the sorted index, so the data follows its text: "Staggered" ends up at 2
    // with 9, its length. The order shows the comparison ignores case, since "alpha" comes before
    // "In line".
    for (const char* text : {"Staggered", "In line", "alpha"})
        combo.SetItemData(combo.AddString(text), static_cast<int>(strlen(text)));
    EXPECT_EQ(combo.GetLBText(0), "alpha");
    EXPECT_EQ(combo.GetLBText(1), "In line");
    EXPECT_EQ(combo.GetLBText(2), "Staggered");
    EXPECT_EQ(combo.GetItemData(2), 9);
    // Adding selects nothing, SetCurSel(-1) clears the shown text, and an index out of range gives
    // CB_ERR.
    EXPECT_EQ(combo.GetCurSel(), -1);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.currentText(), "In line");
    combo.SetCurSel(-1);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_EQ(combo.GetItemData(7), CComboBox::CB_ERR);
}
