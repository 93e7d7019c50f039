/*
 * Reads data-link file bytes and takes out their init string in UTF-16LE with a byte-order mark,
 * or UTF-8 with or without one. It then parses connection strings into case-insensitive key/value
 * properties. MergeMissing fills in only the keys that a second set adds.
 */
#include "platform/database/ConnectionProperties.h"
#include "platform/database/DataLinkFile.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// The file uses CRLF line endings. The init string is the first line after the comment, without
// its line break, which is why kInit is kLink's last line minus "\r\n".
const QString kLink = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                     "Provider=SQLite;Data Source=C:\\Archivi\\quambori.mdb;Persist Security Info=False\r\n");
const QString kInit = QStringLiteral("Provider=SQLite;Data Source=C:\\Archivi\\quambori.mdb;Persist Security Info=False");

// An empty mark yields UTF-8 with no byte-order mark.
QByteArray Encoded(QStringConverter::Encoding encoding, const QByteArray& mark)
{
    QStringEncoder encoder(encoding);
    return mark + QByteArray(encoder(kLink));
}

} // namespace

TEST(DataLinkFile, ReadsTheInitStringInTheEncodingsWindowsWrites)
{
    EXPECT_EQ(DataLinkFile::InitStringOf(Encoded(QStringConverter::Utf16LE, QByteArray("\xFF\xFE", 2))), kInit);
    EXPECT_EQ(DataLinkFile::InitStringOf(Encoded(QStringConverter::Utf8, QByteArray("\xEF\xBB\xBF", 3))), kInit);
    EXPECT_EQ(DataLinkFile::InitStringOf(Encoded(QStringConverter::Utf8, QByteArray())), kInit);
    // With no line after the comment there is no init string, and the result is a null QString.
    EXPECT_EQ(DataLinkFile::InitStringOf(QByteArray("[oledb]\n; only a comment\n")), QString());
}

TEST(ConnectionProperties, MatchesKeysWithoutCaseAndTrimsBlanks)
{
    // Blanks around "Data Source" and its value are trimmed, and the empty pair ";;" is passed
    // over. A double-quoted value keeps its semicolon, and single quotes are stripped from "x=1".
    const ConnectionProperties properties(QStringLiteral(
        "Data Source = /data/q.mdb;PROVIDER=SQLite;;Jet OLEDB:Database Password=\"a;b\";Extended Properties='x=1'"));
    EXPECT_EQ(properties.Value(QStringLiteral("data source")), "/data/q.mdb");
    EXPECT_EQ(properties.Value(QStringLiteral("Provider")), "SQLite");
    EXPECT_EQ(properties.Value(QStringLiteral("Jet OLEDB:Database Password")), "a;b");
    EXPECT_EQ(properties.Value(QStringLiteral("Extended Properties")), "x=1");
    EXPECT_FALSE(properties.Contains(QStringLiteral("File Name")));

    // The linked Provider is kept over "Other"; only "File Name", which was absent, is added.
    ConnectionProperties linked(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=a.mdb"));
    linked.MergeMissing(ConnectionProperties(QStringLiteral("File Name=Quambori.udl;Provider=Other")));
    EXPECT_EQ(linked.Value(QStringLiteral("Provider")), "Microsoft.Jet.OLEDB.4.0");
    EXPECT_EQ(linked.Value(QStringLiteral("File Name")), "Quambori.udl");
}
