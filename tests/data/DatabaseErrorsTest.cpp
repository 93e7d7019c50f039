/*
 * Checks how database errors become message boxes. SystemErrorText turns an HRESULT into a
 * message, and ShowDatabaseErrorBox puts one ComError into a single box. ShowOleDbErrors takes the
 * error object that ErrorInfo::SetCurrent installed and shows one box per record, or one box for
 * the object itself when it has no records. Record builds the records these tests add, and
 * GetSqlErrorInfo reads the SQL state of one record by its index.
 */
#include "data/DatabaseErrors.h"
#include "platform/database/ErrorInfo.h"
#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace {

struct SystemTextCase {
    quint32 code;
    const char* text;
};

class SystemText : public ::testing::TestWithParam<SystemTextCase> {};

} // namespace

// The cases cover three readings: a text of its own for the first three codes; "IDispatch error
// #n", where n is the low 16 bits less 0x200, so 0x0E14 = 3604 gives 3092 and 0xFFFF = 65535 gives
// 65023; and "Unknown error" with the code in upper-case hex, as for 0x80040200, whose low bits
// are exactly 0x200.
TEST_P(SystemText, ComesFromTheTableOrTheFallBacks)
{
    EXPECT_EQ(SystemErrorText(static_cast<HRESULT>(GetParam().code)), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(DatabaseErrors, SystemText,
                         ::testing::Values(SystemTextCase{0x80004005u, "Unspecified error"},
                                           SystemTextCase{0x80004003u, "Invalid pointer"},
                                           SystemTextCase{0x8007000Eu, "Not enough memory resources are available to "
                                                                       "complete this operation."},
                                           SystemTextCase{0x80040E14u, "IDispatch error #3092"},
                                           SystemTextCase{0x80040E37u, "IDispatch error #3127"},
                                           SystemTextCase{0x80040201u, "IDispatch error #1"},
                                           SystemTextCase{0x8004FFFFu, "IDispatch error #65023"},
                                           SystemTextCase{0x80040200u, "Unknown error 0x80040200"},
                                           SystemTextCase{0x800A0E78u, "Unknown error 0x800A0E78"}));

TEST(DatabaseErrorBox, WithoutErrorInformationHasTheDefaultCaptionAndNoDescription)
{
    MessageBoxRecorder boxes;
    ShowDatabaseErrorBox(ComError(E_POINTER));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    // Error is the HRESULT read as a signed 32-bit number, 0x80004003 − 2^32 = −2147467261, and
    // Msg is SystemErrorText of the same code; with no error information the Description stays
    // empty and the caption is the default.
    EXPECT_EQ(boxes.shown[0].text, " Error: -2147467261 Msg: Invalid pointer Description: ");
    EXPECT_EQ(boxes.shown[0].type, unsigned(MB_OK));
}

TEST(DatabaseErrorBox, WithErrorInformationIsCaptionedWithItsSource)
{
    MessageBoxRecorder boxes;
    ShowDatabaseErrorBox(ComError(DB_E_NOTABLE, QStringLiteral("no such table: X"), QStringLiteral("SQLite")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The caption is the source given to ComError, and the Error field is again the signed code,
    // 0x80040E37 − 2^32 = −2147217865.
    EXPECT_EQ(boxes.shown[0].caption, "SQLite");
    EXPECT_EQ(boxes.shown[0].text, " Error: -2147217865 Msg: IDispatch error #3127 Description: no such table: X");
}

namespace {

// Every record gets the source "Engine" and native error 19; hasSqlErrorInfo is set only when a
// state is passed, and a null state gives an empty string.
ErrorRecord Record(quint32 code, const char* description, const char* sqlState = nullptr)
{
    ErrorRecord record;
    record.hrError = static_cast<HRESULT>(code);
    record.description = QString::fromLatin1(description);
    record.source = QStringLiteral("Engine");
    record.hasSqlErrorInfo = sqlState != nullptr;
    record.sqlState = QString::fromLatin1(sqlState);
    record.nativeError = 19;
    return record;
}

} // namespace

TEST(OleDbErrors, ShowOneBoxPerRecordInOrderWithTheSqlStateWhenThereIsOne)
{
    auto info = std::make_shared<ErrorInfo>(QStringLiteral("d"), QStringLiteral("s"));
    info->AddRecord(Record(0x80040E14u, "first", "42000"));
    info->AddRecord(Record(0x80040E2Fu, "second"));
    info->AddRecord(Record(0x80004005u, "third"));
    ErrorInfo::SetCurrent(info);

    MessageBoxRecorder boxes;
    ShowOleDbErrors(E_FAIL);
    ASSERT_EQ(boxes.shown.size(), 3u);
    // The code appears in lower-case hex, and the SQLErrorInfo line appears only in the box of the
    // record that carries a state.
    EXPECT_EQ(boxes.shown[0].text, "\nErrorRecord:  HResult: 0x80040e14\nDescription: first\nSQLErrorInfo: 42000\n"
                                   "Source: Engine\nFile: data/CDbRecordset.cpp, Line: 240\n");
    EXPECT_EQ(boxes.shown[1].text, "\nErrorRecord:  HResult: 0x80040e2f\nDescription: second\n"
                                   "Source: Engine\nFile: data/CDbRecordset.cpp, Line: 240\n");
    EXPECT_TRUE(boxes.shown[2].text.contains(QStringLiteral("Description: third")));
    for (const ShownMessageBox& box : boxes.shown)
        EXPECT_EQ(box.caption, "Error");

    // The error object was taken: nothing is left to show.
    ShowOleDbErrors(E_FAIL);
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST(OleDbErrors, AnErrorObjectWithoutRecordsShowsItsOwnTexts)
{
    ErrorInfo::SetCurrent(std::make_shared<ErrorInfo>(QStringLiteral("bad filter"), QStringLiteral("Recordset")));
    MessageBoxRecorder boxes;
    // With no records there is a single box built from the object's own description and source,
    // captioned "SPIRENCO" rather than "Error" as the record boxes are.
    ShowOleDbErrors(static_cast<HRESULT>(0x800A0BB9u));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    EXPECT_EQ(boxes.shown[0].text, "\nErrorInfo:  HResult: 0x800a0bb9, Description: bad filter\nSource:Recordset\n"
                                   " File: data/CDbRecordset.cpp, Line: 240\n");
}

TEST(OleDbErrors, ASuccessCodeOrNoErrorObjectShowsNothing)
{
    MessageBoxRecorder boxes;
    ErrorInfo::SetCurrent(std::make_shared<ErrorInfo>(QStringLiteral("d"), QStringLiteral("s")));
    ShowOleDbErrors(S_OK);
    ShowOleDbErrors(S_FALSE);
    EXPECT_TRUE(boxes.shown.empty());
    // TakeCurrent removes the object set above, so the E_FAIL call below finds no object and shows
    // nothing either.
    ErrorInfo::TakeCurrent();
    ShowOleDbErrors(E_FAIL);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(OleDbErrors, TheSqlErrorObjectIsReadOnlyWhenTheRecordHasOne)
{
    ErrorInfo info(QStringLiteral("d"), QStringLiteral("s"));
    info.AddRecord(Record(0x80040E2Fu, "constraint", "23000"));
    info.AddRecord(Record(0x80004005u, "plain"));
    QString state;
    long native = 0;
    // Record 0 carries SQL information: the call returns S_OK and reads back both its state and
    // the native error 19 that Record sets.
    EXPECT_EQ(GetSqlErrorInfo(0, info, &state, &native), S_OK);
    EXPECT_EQ(state, "23000");
    EXPECT_EQ(native, 19);
    state.clear();
    // A record without SQL information gives S_FALSE and leaves the state as it was, here empty.
    EXPECT_EQ(GetSqlErrorInfo(1, info, &state), S_FALSE);
    EXPECT_TRUE(state.isEmpty());
    // Index 2 lies past the two records, and the call fails.
    EXPECT_TRUE(FAILED(GetSqlErrorInfo(2, info, &state)));
}
