/*
 * Tests a combo box that fills itself from a query run through an open database connection, taking
 * one result column as each item's text and another as its key, then selecting items by key. The
 * fixture opens a scratch database through its data-link file, turns sorting on and records every
 * message box, so a test can check that none was shown. Each database test calls Init, then
 * OpenSource, then FillCombo before it selects anything. The last test calls the static value
 * formatter directly, with no database.
 */
#include "controls/CDAOCombo.h"

#include "controls/CMyEdit.h"
#include "controls/KeyTyping.h"
#include "data/CDbConnection.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Members are built in declaration order: the scratch database exists before the connection opens
// it, and the combo is destroyed before the connection it reads through.
class CDAOComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The empty arguments are the password, provider and extra text. ASSERT_TRUE in SetUp
        // stops the test if the open fails, so no test runs on a closed connection.
        ASSERT_TRUE(connection.Open(database.udlPath(), "", "", ""));
        // With sorting on, items follow their text rather than the row order. That is why the
        // first test finds Condenser, key 3, at index 0.
        combo.SetSortStyle(true);
    }

    // Collects the item texts in display order, so a whole fill can be compared with one list.
    QStringList Items() const
    {
        QStringList texts;
        for (int i = 0; i < combo.GetCount(); ++i)
            texts << combo.GetLBText(i);
        return texts;
    }

    ScratchDatabase database;
    CDbConnection connection;
    MessageBoxRecorder boxes;
    CDAOCombo combo;
};

} // namespace

TEST_F(CDAOComboTest, FillsSortedAndSelectsByKey)
{
    combo.Init(&connection, 0, 1);
    // Text comes from column 1 and the key from column 0, as the PASALETTE test below confirms
    // through GetItemData.
    combo.OpenSource("Select * from [TIPI_QUAMBORI]", 1, 0);
    combo.FillCombo();
    // The schema's table holds six rows, keys 1 to 6.
    ASSERT_EQ(combo.GetCount(), 6);
    // Item 0, the selected one, is the alphabetically first text, not the first row.
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(combo.GetSelectedText(), "Condenser");
    EXPECT_EQ(combo.GetSelectedKey(), 3);

    combo.SelectByKey(1);
    EXPECT_EQ(combo.GetSelectedText(), "Evaporator");
    EXPECT_EQ(combo.currentText(), "Evaporator");
    // A key that no item has clears the selection rather than keeping the old one, so the index
    // and key both read -1 and the text is empty.
    combo.SelectByKey(42);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetSelectedKey(), -1);
    EXPECT_EQ(combo.currentText(), "");
    EXPECT_TRUE(boxes.shown.empty());
}

// 4294967297 is 2^32 + 1 and 4294967299 is 2^32 + 3. If keys were cut to 32 bits, these would
// collide with keys 1 and 3, and the first would win for key 1 because it sorts ahead of
// "Evaporator".
TEST_F(CDAOComboTest, KeysAreKeptWholeAndNeverMatchByTheirLow32Bits)
{
    // Keys another program stored: beyond 32 bits (the first sorts before
    // "Evaporator" and has key 1's low bits), a text and a decimal, beside
    // the schema's 1 to 6.
    database.exec("INSERT INTO TIPI_QUAMBORI VALUES (4294967297, 'A wrapped evaporator'), (4294967299, 'Wraps to 3'), "
                  "(99999999999, 'Far key')");
    combo.Init(&connection, 0, 1);
    combo.OpenSource("Select * from [TIPI_QUAMBORI]", 1, 0);
    combo.FillCombo();

    combo.SelectByKey(1);
    EXPECT_EQ(combo.GetSelectedText(), "Evaporator");
    combo.SelectByKey(3);
    EXPECT_EQ(combo.GetSelectedText(), "Condenser");
    combo.SelectByKey(1215752191); // 99999999999's low 32 bits
    EXPECT_EQ(combo.GetCurSel(), -1);

    // Each case selects by the full 64-bit key and checks that the same key reads back. A 32-bit
    // caller gets -1 for any key it cannot hold.
    struct Case {
        const char* text;
        std::int64_t whole;
        int key; // -1: no key a 32-bit caller may take
    } cases[] = {
        {"A wrapped evaporator", 4294967297, -1},
        {"Wraps to 3", 4294967299, -1},
        {"Far key", 99999999999, -1},
        {"Condenser", 3, 3},
    };
    for (const Case& c : cases) {
        combo.SelectByWholeKey(c.whole);
        EXPECT_EQ(combo.GetSelectedText(), c.text);
        EXPECT_EQ(combo.GetSelectedWholeKey(), std::optional<std::int64_t>(c.whole)) << c.text;
        EXPECT_EQ(combo.GetSelectedKey(), c.key) << c.text;
    }
    // No row has key 7, so the whole-key lookup clears the selection and reports no key at all,
    // not -1.
    combo.SelectByWholeKey(7);
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.GetSelectedWholeKey(), std::nullopt);

    // Keys that are no whole number have none, and no 32-bit key either.
    database.exec("DROP TABLE TIPI_QUAMBORI; CREATE TABLE TIPI_QUAMBORI (IDTIPOQUAMBORO, DESCRIZIONE TEXT); "
                  "INSERT INTO TIPI_QUAMBORI VALUES ('K7', 'Text key'), (2.5, 'Decimal key'), (0, 'Zero key')");
    // Opening the source again and refilling replaces the items with the new table's rows.
    combo.OpenSource("Select * from [TIPI_QUAMBORI]", 1, 0);
    combo.FillCombo();
    for (const char* text : {"Text key", "Decimal key"}) {
        // These rows have no whole-number key, so they are selected by their text.
        combo.SetCurSel(combo.findText(text));
        EXPECT_EQ(combo.GetSelectedWholeKey(), std::nullopt) << text;
        EXPECT_EQ(combo.GetSelectedKey(), -1) << text;
    }
    // Key 0 is an ordinary key, not "none": it still finds its row.
    combo.SelectByKey(0);
    EXPECT_EQ(combo.GetSelectedText(), "Zero key");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CDAOComboTest, ShowsValuesInItsOwnFormat)
{
    database.exec("DELETE FROM TIPI_BATTERIE");
    // The rows give a decimal, a NULL and a whole number. All three must come out in the combo's
    // own format: two decimals, or the word NULL.
    database.exec("INSERT INTO TIPI_BATTERIE (IDBATTERIA, PASALETTE) VALUES (1, 2.5), (2, NULL), (3, 10)");
    // Sorting is turned off so the items keep the query's order. Sorted as text, "10.00" would
    // come before "2.50".
    combo.SetSortStyle(false);
    combo.Init(&connection, 0, 1);
    combo.OpenSource("SELECT IDBATTERIA, PASALETTE FROM TIPI_BATTERIE ORDER BY IDBATTERIA", 1, 0);
    combo.FillCombo();
    EXPECT_EQ(Items(), QStringList({"2.50", "NULL", "10.00"}));
    // Item 1 is the NULL row. Its data is still its key, 2.
    EXPECT_EQ(combo.GetItemData(1), 2);
}

TEST_F(CDAOComboTest, AnEmptyOrRefusedSourceChangesNothing)
{
    combo.Init(&connection, 0, 1);
    combo.OpenSource("Select * from [TIPI_QUAMBORI]", 1, 0);
    combo.FillCombo();
    combo.SelectByKey(4);

    // A query that returns no rows leaves the earlier items and the selection of key 4 untouched.
    combo.OpenSource("Select * from [TIPI_QUAMBORI] where IDTIPOQUAMBORO = 99", 1, 0);
    combo.FillCombo();
    EXPECT_EQ(combo.GetCount(), 6);
    EXPECT_EQ(combo.GetSelectedKey(), 4);

    // OpenSource still reports success for a table that does not exist. The fill that follows
    // changes nothing.
    EXPECT_TRUE(combo.OpenSource("Select * from NO_SUCH_TABLE", 1, 0));
    combo.FillCombo();
    EXPECT_EQ(combo.GetCount(), 6);
    EXPECT_EQ(combo.GetSelectedKey(), 4);

    // Binding happens once: a second Init with other columns is ignored.
    combo.Init(&connection, 1, 0);
    // After the refill, item 0 is selected again and holds key 3, as in the first fill. This shows
    // the first binding's columns were kept.
    combo.OpenSource("Select * from [TIPI_QUAMBORI]", 1, 0);
    combo.FillCombo();
    EXPECT_EQ(combo.GetSelectedKey(), 3);
}

// Items are added by hand, with no Init. Sorting still puts "Opposite side" first, and the item
// data serves as the key.
TEST_F(CDAOComboTest, UnboundItemsAndTypingDropped)
{
    for (const auto& [text, key] : {std::pair{"Same side", 1}, std::pair{"Opposite side", 2}})
        combo.SetItemData(combo.AddString(text), key);
    EXPECT_EQ(combo.GetLBText(0), "Opposite side");
    combo.SelectByKey(1);
    EXPECT_EQ(combo.GetSelectedText(), "Same side");
    EXPECT_EQ(combo.GetSelectedWholeKey(), std::optional<std::int64_t>(1)); // the item data, as the owner set it
    // Typed characters and Backspace must leave the selected text as it was.
    TypeText(combo.EditPart(), "xy");
    PressKey(combo.EditPart(), Qt::Key_Backspace);
    EXPECT_EQ(combo.currentText(), "Same side");
    // OpenSource fails because Init was never called.
    EXPECT_FALSE(combo.OpenSource("Select 1", 1, 0)); // never bound
}

TEST(CDAOComboFormatTest, TextsByValueType)
{
    Variant byte;
    byte.vt = VT_UI1;
    byte.bVal = 10;
    Variant decimal;
    decimal.vt = VT_DECIMAL;
    Variant bytes;
    bytes.vt = VT_ARRAY | VT_UI1;
    Variant longRef;
    longRef.vt = VT_BYREF | VT_I4;
    Variant dispatchArray;
    dispatchArray.vt = VT_ARRAY | 40;
    Variant uint64;
    uint64.vt = VT_UI8;
    const auto currency = [](std::int64_t scaled) {
        Variant value;
        value.vt = VT_CY;
        value.cyVal = scaled;
        return value;
    };
    // The expected currency texts use the system locale's decimal point, so the test holds in any
    // locale.
    const QString point = QLocale::system().decimalPoint();
    struct Case {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(), "NULL"},
        {Variant::Null(), "NULL"},
        {Variant(short(-3)), "-3"},
        {Variant(std::int32_t(1234)), "1234"},
        {Variant(2.5), "2.50"},
        {Variant(2.5f), "2.50"},
        {Variant(QString("In line")), "In line"},
        {Variant::Bool(true), "TRUE"},
        {Variant::Bool(false), "FALSE"},
        {Variant::FromDateTime(QDateTime(QDate(2005, 5, 20), QTime(0, 0))), "05 20 05"},
        {byte, "0x0A"},
        {decimal, "Fish"},
        {uint64, "VT_UI8"},
        {bytes, "Array of VT_UI1"},
        {longRef, "FishPointer to VT_I4"},
        {dispatchArray, "Array of "},
    };
    // On failure, each case reports the text it expected.
    for (const Case& c : cases)
        EXPECT_EQ(CDAOCombo::VariantToString(c.value), c.text) << c.text;

    // Currency: exact, with the user's decimal point and no group separators.
    const std::pair<std::int64_t, QString> currencies[] = {
        {125000, "12" + point + "5"},
        {123456789012345, "12345678901" + point + "2345"},
        {-10001, "-1" + point + "0001"},
        {70000, "7"},
    };
    // A currency value is an integer scaled by 10000. So 125000 is 12.5, with trailing zeros
    // dropped, and 70000 is 7, with no point at all.
    for (const auto& [scaled, text] : currencies)
        EXPECT_EQ(CDAOCombo::VariantToString(currency(scaled)), text) << text.toStdString();
}
