#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "controls/CFlatComboBox.h"
#include "controls/CMyEdit.h"
#include "controls/KeyTyping.h"

#include <QPalette>
#include <gtest/gtest.h>

TEST(CEditHNumTest, TakesTheCharactersOfAWholeNumberOnly)
{
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"12,5", "125"}, // the comma becomes a point, which is dropped
        {"1.5", "15"},
        {"-4-", "-4-"}, // the minus sign anywhere, any number of times
        {"a7b", "7"},
        {"2 3", "23"},
    };
    for (const Case& c : cases) {
        CEditHNum edit;
        TypeText(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.shown) << c.typed;
    }
}

TEST(CEditHNumTest, WithDecimalsTakesOnePointAndThreeDecimals)
{
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"2.1", "2.1"},
        {"21,65", "21.65"}, // a comma is typed as the point
        {"1.2.3", "1.23"},  // a second separator is not taken
        {"1,2,3", "1.23"},
        {"0.1234", "0.123"}, // nor a fourth decimal
        {".5", ".5"},
        {"-4x", "-4"},
    };
    for (const Case& c : cases) {
        CEditHNum edit;
        edit.m_allowDecimals = true;
        TypeText(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.shown) << c.typed;
    }
}

TEST(CEditHNumTest, WithDecimalsJudgesTheTextTheKeyWouldMake)
{
    CEditHNum edit;
    edit.m_allowDecimals = true;
    edit.setText("12.345");
    edit.setCursorPosition(1);
    TypeText(&edit, "9"); // a digit before the point adds no decimal
    EXPECT_EQ(edit.text(), "192.345");
    edit.setSelection(3, 2); // ".3" typed over: the old point goes with it
    TypeText(&edit, ",");
    EXPECT_EQ(edit.text(), "192.45");
    edit.end(false);
    PressKey(&edit, Qt::Key_Backspace);
    TypeText(&edit, "678"); // backspace frees room again, up to three decimals
    EXPECT_EQ(edit.text(), "192.467");
}

TEST(CEditHNumTest, BackspaceAndEditingKeysStillWork)
{
    CEditHNum edit;
    edit.setText("3.75"); // a value set by the program may hold decimals
    edit.end(false);
    PressKey(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "3.7");
    PressKey(&edit, Qt::Key_Home);
    PressKey(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.text(), ".7");
    PressKey(&edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier); // paste is a character too
    EXPECT_EQ(edit.text(), ".7");
}

TEST(CMyEditTest, DropsEveryTypedCharacterWhenTypingIsOff)
{
    CMyEdit edit;
    edit.setText("ab");
    edit.end(false);
    edit.m_bAllowTyping = false;
    TypeText(&edit, "xy");
    PressKey(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "ab");
    edit.m_bAllowTyping = true;
    TypeText(&edit, "c");
    EXPECT_EQ(edit.text(), "abc");
}

TEST(CEditHTest, SelectsAllOnFocusAndKeepsItsColoursAfterAPaletteChange)
{
    CEditH edit;
    edit.setText("Add circuit description");
    edit.show();
    edit.activateWindow();
    edit.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(edit.selectedText(), "Add circuit description");
    EXPECT_EQ(edit.palette().color(QPalette::Base), edit.m_clrBack);

    // A system colour change is read again from the system.
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Light, Qt::yellow);
    QApplication::setPalette(changed);
    QApplication::processEvents();
    EXPECT_EQ(edit.m_clrBack, QColor(Qt::yellow));
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::yellow));
    QApplication::setPalette(original);
}

TEST(CFlatComboBoxTest, HotTrackingDrawsRaisedPressedAndFlat)
{
    CFlatComboBox first;
    CFlatComboBox second;
    first.show();
    second.show();
    CFlatComboBox::s_bHot = false;

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&first, &enter);
    EXPECT_EQ(first.DrawnLook(), CFlatComboBox::kRaised);
    EXPECT_TRUE(CFlatComboBox::s_bHot);

    // Straight into the other one: the first goes flat, then the second rises.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&first, &leave);
    QApplication::sendEvent(&second, &enter);
    EXPECT_EQ(first.DrawnLook(), CFlatComboBox::kFlat);
    EXPECT_EQ(second.DrawnLook(), CFlatComboBox::kRaised);

    // Pressing the button on the raised one draws it pressed and ends tracking.
    second.setEnabled(true);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&second, &press);
    EXPECT_EQ(second.DrawnLook(), CFlatComboBox::kPressed);
    EXPECT_FALSE(CFlatComboBox::s_bHot);
    second.hidePopup();
    EXPECT_FALSE(second.m_bMouseDown);
}
