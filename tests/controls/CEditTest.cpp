#include "controls/CEditH.h"
#include "controls/CEditHNum.h"
#include "controls/CFlatComboBox.h"
#include "controls/CMyEdit.h"
#include "controls/KeyTyping.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/CDialog.h"
#include "support/MessageBoxRecorder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Right-clicks the edit and clicks an item of the menu that comes up. The
// clicks go through the window, as the mouse's do, so that the right button
// raises the menu.
void ChooseFromTheMenu(QLineEdit* edit, const QString& item)
{
    QTest::mouseClick(edit->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      edit->mapTo(edit->window(), QPoint(4, 4)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(item)) {
            ASSERT_TRUE(action->isEnabled()) << item.toStdString();
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
            return;
        }
    }
    ADD_FAILURE() << "no " << item.toStdString() << " in the menu";
}

// Text committed by an input method, as a compose key or an on-screen
// keyboard sends it.
void CommitFromAnInputMethod(QLineEdit* edit, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

// A dialog with one decimal field, exchanged with its member as the coil
// data dialog exchanges the fin pitch.
class OneDecimalDialog : public CDialog {
public:
    static constexpr int kField = 1000;
    explicit OneDecimalDialog(double shown) : CDialog(QStringLiteral("Number"), QSize(100, 30)), value(shown)
    {
        field = AddControl(kField, new CEditHNum, QRect(5, 5, 60, 12));
        field->m_allowDecimals = true;
    }
    void DoDataExchange(CDataExchange& dx) override { dx.Text(kField, value); }

    CEditHNum* field;
    double value;
};

} // namespace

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
    // A paste that makes no number is dropped whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("5x"));
    PressKey(&edit, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(edit.text(), ".7");
}

TEST(CEditHNumTest, SelectAllCopyCutAndPasteKeysWorkAsInAnyEdit)
{
    CEditHNum edit;
    edit.m_allowDecimals = true;
    edit.setText("21.65");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), "21.65");
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "21.65");
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "21.65");
}

TEST(CEditHNumTest, APasteIsTakenWholeWhenItMakesANumberTheFieldHolds)
{
    // The decimal limit holds for keys only: a paste is judged by the number
    // it makes, whatever its decimals.
    struct Case {
        bool decimals;
        const char* shown;
        int from, selected; // cursor, and characters selected after it
        const char* pasted;
        const char* result;
    } cases[] = {
        {true, "1.5", 0, 3, "1.23456", "1.23456"}, // over the whole text
        {true, "", 0, 0, "1.23456", "1.23456"},
        {true, "21.6", 4, 0, "555", "21.6555"},
        {true, "21", 2, 0, ",65", "21.65"}, // a comma is the point, as typed
        {true, "", 0, 0, "2,125", "2.125"},
        {true, "21.6", 0, 0, "1.", "21.6"}, // a second point
        {true, "21.6506", 0, 0, "1", "121.6506"},
        {true, "21.6506", 3, 4, "1", "21.1"},
        {true, "", 0, 0, "12abc", ""},
        {true, "", 0, 0, "abc", ""},
        {true, "", 0, 0, "-", ""}, // a sign alone is no number
        {true, "5", 1, 0, "-", "5"},
        {true, "", 0, 0, "-3.5", "-3.5"},
        {false, "12", 2, 0, "34", "1234"},
        {false, "", 0, 0, "12", "12"},
        {false, "12", 0, 2, "-7", "-7"}, // over the selection
        {false, "", 0, 0, "-3.5", ""},    // a whole number takes no point
        {false, "12", 2, 0, "3.5", "12"},
        {false, "12", 2, 0, "3 4", "12"},
        {false, "", 0, 0, "99999999999", ""}, // more than a whole number holds
    };
    for (const Case& c : cases) {
        CEditHNum edit;
        edit.m_allowDecimals = c.decimals;
        edit.setText(c.shown);
        edit.setCursorPosition(c.from);
        if (c.selected > 0)
            edit.setSelection(c.from, c.selected);
        QGuiApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), c.result) << c.shown << " + " << c.pasted;
    }
}

TEST(CEditHNumTest, AValueCutAndPastedBackIsTakenAndTheDialogReadsIt)
{
    // Stored by another program with more decimals than a key may add.
    MessageBoxRecorder boxes;
    OneDecimalDialog dialog(1.23456);
    ASSERT_TRUE(dialog.Create());
    CEditHNum& field = *dialog.field;
    ASSERT_EQ(field.text(), "1.23456");
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "");
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.text(), "1.23456");

    dialog.value = 0;
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.value, 1.23456);
    EXPECT_TRUE(boxes.shown.empty());
    dialog.EndDialog(IDCANCEL);
}

TEST(CEditHNumTest, AValueWithMoreDecimalsRefusesOnlyKeysThatAddOne)
{
    // A value stored by another program, with four decimals.
    struct Case {
        int from, selected;
        const char* typed;
        const char* result;
    } cases[] = {
        {0, 0, "1", "121.6506"},   // before the point
        {7, 0, "7", "21.6506"},    // a fifth decimal
        {4, 0, "9", "21.6506"},    // a decimal among the others
        {3, 2, "1", "21.106"},     // typed over two decimals
        {2, 5, ",5", "21.5"},      // the point and decimals typed anew
        {0, 0, "x-", "-21.6506"},  // the filter still drops a letter
    };
    for (const Case& c : cases) {
        CEditHNum edit;
        edit.m_allowDecimals = true;
        edit.setText("21.6506");
        edit.setCursorPosition(c.from);
        if (c.selected > 0)
            edit.setSelection(c.from, c.selected);
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(edit.text(), c.result) << c.typed << " at " << c.from;
    }
}

TEST(CEditHNumTest, TextPastedFromTheMenuIsTakenWhenItMakesANumber)
{
    struct Case {
        bool decimals;
        const char* shown; // the cursor at its end, where the menu puts the text
        const char* pasted;
        const char* result;
    } cases[] = {
        {false, "16", "Condenser 3R 16T", "16"},
        {false, "16", "34", "1634"},
        {false, "16", "3.5", "16"},
        {true, "21", ",65", "21.65"}, // the comma as the point, as typed
        {true, "21.65", ".1", "21.65"},
        {true, "1.5", "23456", "1.523456"}, // decimals beyond what keys add
    };
    for (const Case& c : cases) {
        CEditHNum edit;
        edit.m_allowDecimals = c.decimals;
        edit.show();
        edit.activateWindow();
        edit.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        edit.setText(c.shown);
        QGuiApplication::clipboard()->setText(c.pasted);
        ChooseFromTheMenu(&edit, QStringLiteral("&Paste"));
        EXPECT_EQ(edit.text(), c.result) << c.shown << " + " << c.pasted;
    }
}

TEST(CEditHNumTest, TextFromAnInputMethodIsTypedAsItsKeysAre)
{
    // Each character committed is taken or dropped where the cursor stands,
    // as its key would be.
    struct Case {
        bool decimals;
        const char* shown;
        int at;
        const char* committed;
        const char* result;
    } cases[] = {
        {false, "16", 2, "-", "16-"}, // the minus sign anywhere, as its key
        {false, "16", 0, "-", "-16"},
        {false, "16", 2, "3R", "163"},
        {false, "16", 1, "1.5", "1156"}, // a whole number drops the point
        {true, "2", 1, ",5", "2.5"},     // the comma as the point
        {true, "2", 1, ".5678", "2.567"}, // three decimals, as keys add
        {true, "2", 1, "5678", "25678"},
    };
    for (const Case& c : cases) {
        CEditHNum committed;
        CEditHNum typed;
        for (CEditHNum* edit : {&committed, &typed}) {
            edit->m_allowDecimals = c.decimals;
            edit->setText(c.shown);
            edit->setCursorPosition(c.at);
        }
        // Composed first, as an input method shows it, then committed.
        QInputMethodEvent composing(c.committed, {});
        QApplication::sendEvent(&committed, &composing);
        CommitFromAnInputMethod(&committed, c.committed);
        TypeText(&typed, c.committed);
        EXPECT_EQ(committed.text(), c.result) << c.shown << " + " << c.committed;
        EXPECT_EQ(typed.text(), c.result) << c.shown << " + " << c.committed;
    }
}

TEST(CEditHNumTest, TheValueTheProgramShowsIsTakenBackAsShown)
{
    // A whole number beyond 32 bits, as the coil data dialog shows one
    // stored by another program: cut whole or in part and pasted back.
    struct Case {
        const char* shown;
        int from, selected;
    } cases[] = {
        {"99999999999", 0, 11},
        {"-99999999999", 0, 12},
        {"99999999999", 8, 3},
    };
    for (const Case& c : cases) {
        CEditHNum edit;
        edit.setText(c.shown);
        edit.setSelection(c.from, c.selected);
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        ASSERT_EQ(edit.text().size(), qsizetype(std::strlen(c.shown)) - c.selected) << c.shown;
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), c.shown) << c.shown << " from " << c.from;
    }

    // Another value, or one the program showed before the one shown now, is
    // judged as any paste.
    CEditHNum edit;
    edit.setText("99999999999");
    edit.selectAll();
    QGuiApplication::clipboard()->setText("99999999998");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "99999999999");
    edit.setText("12");
    edit.selectAll();
    QGuiApplication::clipboard()->setText("99999999999");
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), "12");
}

TEST(CEditHNumTest, UndoGivesBackATextWithMoreDecimalsAndTheEditStillRefusesAfterIt)
{
    CEditHNum edit;
    edit.m_allowDecimals = true;
    edit.show();
    edit.setText("21.6506");
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, "1");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.text(), "5");
    ChooseFromTheMenu(&edit, QStringLiteral("&Undo")); // one step back, one left to undo
    EXPECT_EQ(edit.text(), "121.6506");
    edit.end(false);
    TypeText(&edit, "9"); // a fifth decimal by key
    EXPECT_EQ(edit.text(), "121.6506");
    CommitFromAnInputMethod(&edit, ".");
    EXPECT_EQ(edit.text(), "121.6506");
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

TEST(CEditHTest, TheBorderIsWholeAtEveryPixelRatio)
{
    // A ratio of 1.5 puts an edit at odd coordinates between two pixels.
    struct Case {
        double ratio;
        QRect at;
    } cases[] = {
        {1.0, {10, 10, 81, 21}},
        {1.5, {10, 10, 81, 21}},
        {1.5, {11, 41, 80, 20}},
        {2.0, {11, 41, 80, 20}},
    };
    for (const Case& c : cases) {
        QWidget face;
        face.resize(100, 70);
        CEditH edit(&face);
        edit.setGeometry(c.at);
        QImage image(face.size() * c.ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(c.ratio);
        face.render(&image);

        // Each side is drawn when one of the two pixel lines nearest it inside
        // the edit is in the border colour all along the side.
        const int left = int(std::floor(c.at.x() * c.ratio));
        const int top = int(std::floor(c.at.y() * c.ratio));
        const int right = int(std::ceil((c.at.x() + c.at.width()) * c.ratio)) - 1;
        const int bottom = int(std::ceil((c.at.y() + c.at.height()) * c.ratio)) - 1;
        const QRgb border = edit.m_clrBorder.rgb();
        auto column = [&](int x) {
            for (int y = top + 3; y <= bottom - 3; ++y) {
                if (image.pixel(x, y) != border)
                    return false;
            }
            return true;
        };
        auto row = [&](int y) {
            for (int x = left + 3; x <= right - 3; ++x) {
                if (image.pixel(x, y) != border)
                    return false;
            }
            return true;
        };
        EXPECT_TRUE(column(left) || column(left + 1)) << "left at " << c.ratio;
        EXPECT_TRUE(row(top) || row(top + 1)) << "top at " << c.ratio;
        EXPECT_TRUE(column(right) || column(right - 1)) << "right at " << c.ratio;
        EXPECT_TRUE(row(bottom) || row(bottom - 1)) << "bottom at " << c.ratio;
    }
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
