// Every SQL text and criteria the program issues, formatted with sample
// values, run through the data-access layer against the schema: a text the
// engine's dialect cannot take fails here before a user meets it.
#include "CoilDatabase.h"
#include "data/CDbRecordset.h"
#include "platform/database/AdoRecordset.h"

#include <string>

namespace {

// How a case issues its text: Execute runs it as a statement; OpenText opens it as SQL and
// OpenTable as a table name; Find and RawFilter open coil 11's tubes and then apply the text as
// search criteria or as the raw Filter.
enum class Run { Execute, OpenText, OpenTable, Find, RawFilter };

// One case: what to issue and how, the record count expected wherever something is opened, and an
// optional scalar query whose text must equal `expected`; an empty `check` skips that comparison.
struct SqlText {
    std::string name;
    Run run;
    std::string text;
    long rows = 0;           // rows an open (or a filter) yields
    std::string check;       // after the run: a scalar query ...
    std::string expected;    // ... and its answer
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const SqlText& text, std::ostream* out) { *out << text.name; }

// The sample values: coil 11 (3 rows x 4 tubes), its mirrored twin 12 with
// no circuits, multi-circuit set 21 of coil 11.
constexpr int kCoil = 11, kTwin = 12, kSet = 21, kTubes = 4;

// Formats as printf does, through QString::asprintf; the values go through as variadic arguments,
// so each must match its specifier, an int for %d and a C string for %s.
std::string Format(const char* format, auto... values)
{
    return QString::asprintf(format, values...).toStdString();
}

const std::string kSearch = "select IDBATTERIA, DESCRIZIONE, DATA, NUMRANGHI, NUMTUBI, NUMQUAMBORI, DISTUBI, DISRANGHI, "
                            "POSATTACCHI, SFALSATA, ORIZZONTALE, LUNGHEZZA, PASALETTE, POSCOLLETTORE, TIPOQUAMBORO, "
                            "SFALSATOALTO from TIPI_BATTERIE";
const std::string kOrder = " ORDER BY NUMRANGHI, NUMTUBI, NUMQUAMBORI";
// Lists a coil's tubes as circuit:x,y separated by spaces; callers append the coil id and "ORDER
// BY IDCOORDINATA)", which orders and closes the subquery, so the list comes in the order the
// tubes were stored.
const std::string kCoilTubes = "SELECT group_concat(NUMCIRC || ':' || X || ',' || Y, ' ') FROM (SELECT * FROM "
                               "COORDINATE WHERE IDBATTERIA = ";

// Each case is a test of its own with a fixture built for it, so its expected rows and checks
// count from the rows SetUp inserts, never from what another case deleted or changed.
std::vector<SqlText> SystemTexts()
{
    // Matches coil 11 column by column; its SFALSATOALTO is NULL, so only the IS NULL branch lets
    // it through, and coil 12 differs in POSATTACCHI (1, not 2): one row.
    const std::string duplicate = Format(
        "SELECT * FROM TIPI_BATTERIE WHERE NUMRANGHI = %d AND NUMTUBI = %d AND NUMQUAMBORI = %d AND SFALSATA = %d AND "
        "POSCOLLETTORE = %d AND ORIZZONTALE = %d AND POSATTACCHI = %d AND TIPOQUAMBORO = %d AND (SFALSATOALTO = %d OR "
        "SFALSATOALTO IS NULL)",
        3, kTubes, 2, 1, 1, 2, 2, 2, 1);
    // Worked checks: renumbering lowers circuit 2 to 1, leaving five tubes of circuit 1; the
    // mirror sets y to 5 − Y (kTubes + 1), so 1,1 becomes 1,4 and 3,2 becomes 3,3; the paste
    // collision opens its bracketed pairs over three Format calls and closes them with the final
    // ")", and of the three pairs only 2,2 exists. The doubled quote in the new set head is SQL's
    // escape and is stored as one quote.
    return {
        // The document.
        {"coil tubes", Run::OpenText,
         Format("Select * from COORDINATE where IDBATTERIA = %d order by IDCOORDINATA", kCoil), 5, {}, {}},
        {"set tubes", Run::OpenText,
         Format("SELECT [QUAMBORI MULTIPLI].NCOLLETTORE, [QUAMBORI MULTIPLI].X, [QUAMBORI MULTIPLI].Y FROM "
                "[QUAMBORI MULTIPLI] where [QUAMBORI MULTIPLI].IDBATTERIA = %d AND [QUAMBORI MULTIPLI].IDMULTICIRCTESTA "
                "=%d order by [QUAMBORI MULTIPLI].NCOLLETTORE, Y,X", kCoil, kSet), 3, {}, {}},
        {"set head", Run::OpenText,
         Format("SELECT [QUAMBORI MULTIPLI - TESTA].NCIR1, [QUAMBORI MULTIPLI - TESTA].NCIR2, [QUAMBORI MULTIPLI - "
                "TESTA].NCIR3, [QUAMBORI MULTIPLI - TESTA].NCOLLETTORE FROM [QUAMBORI MULTIPLI - TESTA] where "
                "[QUAMBORI MULTIPLI - TESTA].IDBATTERIA = %d AND [QUAMBORI MULTIPLI - TESTA].IDMULTICIRCTESTA =%d",
                kCoil, kSet), 1, {}, {}},
        {"free tube test", Run::Find, Format("X = %d AND Y = %d", 2, 2), 1, {}, {}},
        {"delete set tubes", Run::Execute,
         Format("DELETE * FROM [QUAMBORI MULTIPLI] WHERE IDBATTERIA = %d and IDMULTICIRCTESTA = %d", kCoil, kSet), 0,
         "SELECT COUNT(*) FROM [QUAMBORI MULTIPLI]", "0"},
        {"delete set head", Run::Execute,
         Format("DELETE * FROM [QUAMBORI MULTIPLI - TESTA] WHERE IDBATTERIA = %d and IDMULTICIRCTESTA = %d", kCoil, kSet),
         0, "SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA]", "0"},
        // Drawing, editing, copying and pasting circuits.
        {"store gas circuit tube", Run::Execute,
         Format("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA,IDMULTICIRCTESTA, NCOLLETTORE, X, Y) VALUES (%d, %d, %d, %d, %d)",
                kCoil, kSet, 2, 3, 4), 0,
         "SELECT NCOLLETTORE || ':' || X || ',' || Y FROM [QUAMBORI MULTIPLI] ORDER BY IDQUAMBOROMULTIPLO DESC LIMIT 1",
         "2:3,4"},
        {"tube under the menu", Run::RawFilter, Format("X = %d and Y = %d ", 1, 2), 1, {}, {}},
        {"tube beside every tube", Run::RawFilter, Format("X = %d and Y = %d ", -2, -2), 0, {}, {}},
        {"remove circuit", Run::Execute, Format("DELETE from COORDINATE where NUMCIRC = %d and IDBATTERIA = %d", 1, kCoil),
         0, kCoilTubes + "11 ORDER BY IDCOORDINATA)", "2:2,2 2:3,2"},
        {"renumber circuits", Run::Execute,
         Format("UPDATE COORDINATE SET NUMCIRC = NUMCIRC -1 WHERE NUMCIRC >= %d and IDBATTERIA = %d", 2, kCoil), 0,
         kCoilTubes + "11 ORDER BY IDCOORDINATA)", "1:1,1 1:1,2 1:2,1 1:2,2 1:3,2"},
        {"remove gas circuit", Run::Execute,
         Format("DELETE from [QUAMBORI MULTIPLI] where NCOLLETTORE = %d and IDMULTICIRCTESTA = %d and IDBATTERIA = %d", 1,
                kSet, kCoil), 0, "SELECT COUNT(*) FROM [QUAMBORI MULTIPLI]", "1"},
        {"clear layout", Run::Execute, Format("DELETE * FROM COORDINATE WHERE IDBATTERIA = %d", kCoil), 0,
         "SELECT COUNT(*) FROM COORDINATE", "0"},
        {"delete coil tubes", Run::Execute, Format("delete * from COORDINATE where IDBATTERIA = %d", kCoil), 0,
         "SELECT COUNT(*) FROM COORDINATE", "0"},
        {"delete coil", Run::Execute, Format("delete * from TIPI_BATTERIE where IDBATTERIA = %d", kCoil), 0,
         "SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = 11", "0"},
        {"copied circuit", Run::OpenText,
         Format("select X,Y from COORDINATE where NUMCIRC = %d and IDBATTERIA = %d ORDER BY IDCOORDINATA", 2, kCoil), 2, {}, {}},
        {"paste collision", Run::OpenText,
         Format("select IDCOORDINATA from coordinate where IDBATTERIA = %d and ((x = %d and y = %d)", kCoil, 3, 3)
             + Format(" or (x = %d and y = %d)", 2, 2) + Format(" or (x = %d and y = %d)", 3, 4) + ")", 1, {}, {}},
        // The multi-circuit panel and the new set dialog.
        {"coil sets", Run::OpenText,
         Format("Select * from [QUAMBORI MULTIPLI - TESTA] where IDBATTERIA = %d ORDER BY IDMULTICIRCTESTA", kCoil), 1, {}, {}},
        {"newest set", Run::OpenText, "Select IDMULTICIRCTESTA from [QUAMBORI MULTIPLI - TESTA] Order by IDMULTICIRCTESTA desc", 1, {}, {}},
        {"new set head", Run::Execute,
         Format("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, NCIR3, DESCR) VALUES "
                "(%d, %d, %d, %d, %d, '%s')", kCoil, 2, 6, 6, 0, "Left side''s set"), 0,
         "SELECT DESCR FROM [QUAMBORI MULTIPLI - TESTA] ORDER BY IDMULTICIRCTESTA DESC LIMIT 1", "Left side's set"},
        // The coil data dialog.
        {"circuit types", Run::OpenText, "Select * from [TIPI_QUAMBORI]", 6, {}, {}},
        {"duplicate test", Run::OpenText, duplicate, 1, {}, {}},
        {"new coil table", Run::OpenTable, "TIPI_BATTERIE", 6, {}, {}},
        {"copy twin circuits", Run::Execute,
         Format("INSERT INTO COORDINATE SELECT %d AS IDBATTERIA, NUMCIRC, X,Y FROM COORDINATE WHERE IDBATTERIA = %d ORDER "
                "BY NUMCIRC, IDCOORDINATA", kTwin, kCoil), 0, kCoilTubes + "12 ORDER BY IDCOORDINATA)",
         "1:1,1 1:1,2 1:2,1 2:2,2 2:3,2"},
        {"mirror twin circuits", Run::Execute,
         Format("UPDATE COORDINATE SET y = %d - Y WHERE IDBATTERIA = %d", kTubes + 1, kCoil), 0,
         kCoilTubes + "11 ORDER BY IDCOORDINATA)", "1:1,4 1:1,3 1:2,4 2:2,3 2:3,3"},
        {"saved coil", Run::OpenText, Format("SELECT * FROM TIPI_BATTERIE WHERE IDBATTERIA = %d", kCoil), 1, {}, {}},
        // The coil search dialog.
        {"search grid set up", Run::OpenText, "select IDBATTERIA from TIPI_BATTERIE where IDBATTERIA = -1", 0, {}, {}},
        {"search all", Run::OpenText, kSearch + kOrder, 6, {}, {}},
        {"search rows", Run::OpenText, kSearch + Format(" where NUMRANGHI = %d", 3) + kOrder, 3, {}, {}},
        {"search rows tubes", Run::OpenText, kSearch + Format(" where NUMRANGHI = %d and NUMTUBI = %d", 3, 4) + kOrder, 2, {}, {}},
        {"search rows circuits", Run::OpenText,
         kSearch + Format(" where NUMRANGHI = %d and NUMQUAMBORI = %d", 3, 2) + kOrder, 2, {}, {}},
        {"search all three", Run::OpenText,
         kSearch + Format(" where NUMRANGHI = %d and NUMQUAMBORI = %d and NUMTUBI = %d", 3, 2, 4) + kOrder, 2, {}, {}},
        {"search tubes", Run::OpenText, kSearch + Format(" where NUMTUBI = %d", 12) + kOrder, 1, {}, {}},
        {"search circuits tubes", Run::OpenText,
         kSearch + Format(" where NUMQUAMBORI = %d and NUMTUBI = %d", 6, 12) + kOrder, 1, {}, {}},
        {"search circuits", Run::OpenText, kSearch + Format(" where NUMQUAMBORI = %d", 2) + kOrder, 2, {}, {}},
    };
}

// Adds the sample rows directly through db, after the base SetUp has opened the connection and
// checked that no box was shown.
class SystemSqlText : public CoilDatabase, public ::testing::WithParamInterface<SqlText> {
protected:
    void SetUp() override
    {
        CoilDatabase::SetUp();
        db.exec(QStringLiteral(
            "INSERT INTO TIPI_BATTERIE (IDBATTERIA, DESCRIZIONE, NUMRANGHI, NUMTUBI, NUMQUAMBORI, POSATTACCHI, SFALSATA, "
            "ORIZZONTALE, POSCOLLETTORE, TIPOQUAMBORO, SFALSATOALTO) VALUES "
            "(11, 'Coil', 3, 4, 2, 2, 1, 2, 1, 2, NULL), (12, 'Twin', 3, 4, 2, 1, 1, 2, 1, 2, 0)"));
        // Coil 11's tubes in stored order: three of circuit 1, then two of circuit 2.
        addTubes(kCoil, {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 2, 2}, {2, 3, 2}});
        // No column list, so the values follow the table's own column order; the row must carry
        // set 21 of coil 11 for the set-head case to find it.
        db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] VALUES (21, 'Set', 11, 2, 2, 1, 0)"));
        // Set 21 holds three tubes, two with NCOLLETTORE 1 and one with 2, which is why removing
        // NCOLLETTORE 1 leaves one row.
        db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                               "VALUES (11, 21, 1, 1, 1), (11, 21, 1, 1, 2), (11, 21, 2, 2, 1)"));
    }
};

} // namespace

TEST_P(SystemSqlText, RunsAsWrittenAgainstTheSchema)
{
    const SqlText& c = GetParam();
    const QString text = QString::fromStdString(c.text);
    CDbRecordset recordset(&connection);
    switch (c.run) {
    case Run::Execute: EXPECT_TRUE(connection.Execute(text)); break;
    case Run::OpenText:
    case Run::OpenTable:
        // The last argument tells a text (1) from a table name (2); the other two are the same for
        // every open here.
        ASSERT_TRUE(recordset.Open(2, text, 3, c.run == Run::OpenText ? 1 : 2));
        EXPECT_EQ(recordset.GetRecordCount(), c.rows);
        break;
    case Run::Find:
        ASSERT_TRUE(recordset.Open(2, QStringLiteral("Select * from COORDINATE where IDBATTERIA = 11 order by IDCOORDINATA"), 3, 1));
        // Find succeeds only where a row is expected.
        EXPECT_EQ(recordset.Find(text), c.rows > 0);
        EXPECT_EQ(recordset.GetRecordCount(), c.rows);
        break;
    case Run::RawFilter:
        ASSERT_TRUE(recordset.Open(2, QStringLiteral("Select * from COORDINATE where IDBATTERIA = 11 order by IDCOORDINATA"), 3, 1));
        // Sets the Filter on the underlying recordset, so the engine receives the text exactly as
        // written, without going through CDbRecordset.
        EXPECT_EQ(recordset.GetInterface()->put_Filter(Variant(text)), S_OK);
        EXPECT_EQ(recordset.GetRecordCount(), c.rows);
        break;
    }
    // Any box means the layer reported an error; the first one's text is printed to tell which.
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown[0].text.toStdString());
    if (!c.check.empty()) {
        EXPECT_EQ(db.scalar(QString::fromStdString(c.check)).toStdString(), c.expected);
    }
}

// Test names are the case names with spaces turned into underscores, since gtest takes only
// letters, digits and underscores in a parameter name.
INSTANTIATE_TEST_SUITE_P(DataAccess, SystemSqlText, ::testing::ValuesIn(SystemTexts()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return name;
});
