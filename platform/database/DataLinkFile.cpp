/*
 * Reads a data-link file and pulls out its initialisation text. ReadInitString checks that the
 * path is a readable file and rejects bytes that are not text. It then asks InitStringOf for the
 * first line that is not blank, a comment or a section header. Each failure leaves a current error
 * object with the source "Data link" and raises the ComError that Leave answers.
 */
#include "platform/database/DataLinkFile.h"

#include "platform/database/ErrorInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

namespace {

const QString kSource = QStringLiteral("Data link");

bool IsControl(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Bytes of 0x80 and above are not controls, so UTF-8 text passes; only bytes below 0x20 other
    // than these five whitespace characters mark a file as binary.
    return u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v';
}

// Text in UTF-16 without a byte-order mark: the high (or low) byte of every
// character of a Latin text is zero.
bool LooksLikeUtf16WithoutMark(const QByteArray& bytes)
{
    // Checks at most the first 1024 bytes, rounded down to an even count, and needs two
    // characters. For example, "ab" in UTF-16LE is 61 00 62 00: both odd bytes are zero out of two
    // characters (20 >= 18) and no even byte is zero, so it matches.
    const qsizetype size = std::min<qsizetype>(bytes.size() & ~qsizetype(1), 1024);
    if (size < 4)
        return false;
    qsizetype zeroEven = 0, zeroOdd = 0;
    for (qsizetype i = 0; i < size; i += 2) {
        zeroEven += bytes[i] == '\0';
        zeroOdd += bytes[i + 1] == '\0';
    }
    const qsizetype characters = size / 2;
    return (zeroOdd * 10 >= characters * 9 && zeroEven == 0) || (zeroEven * 10 >= characters * 9 && zeroOdd == 0);
}

// Why the file's bytes cannot be taken as a data link's text; empty when they can.
QString UnreadableReason(const QByteArray& bytes, const QString& path)
{
    // Text with a byte-order mark holds zero bytes by nature, so it is let through before the zero
    // and control tests.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return {};
    // Tested before the control bytes because zero bytes are controls too and would otherwise get
    // the less helpful binary message.
    if (LooksLikeUtf16WithoutMark(bytes))
        return QStringLiteral("The data link file \"%1\" is written in UTF-16 without a byte-order mark, so its "
                              "text cannot be read. Save it again as Unicode (UTF-16 with a byte-order mark) or as "
                              "UTF-8.").arg(path);
    if (std::any_of(bytes.cbegin(), bytes.cend(), IsControl))
        return QStringLiteral("The data link file \"%1\" is not a text file: it holds binary data instead of a "
                              "line such as \"Provider=SQLite;Data Source=...\".").arg(path);
    return {};
}

} // namespace

QString DataLinkFile::ReadInitString(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The data link file \"%1\" was not found.").arg(path), kSource);
    // QFile::exists is true for a folder as well, so a folder is told apart here before opening.
    if (QFileInfo(path).isDir())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("\"%1\" is a folder, not a data link file.").arg(path), kSource);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The data link file \"%1\" cannot be read: %2")
                                           .arg(path, file.errorString()), kSource);
    const QByteArray bytes = file.readAll();
    const QString unreadable = UnreadableReason(bytes, path);
    if (!unreadable.isEmpty())
        throw ErrorInfo::Leave(E_FAIL, unreadable, kSource);
    const QString initString = InitStringOf(bytes);
    if (initString.isEmpty())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The data link file \"%1\" names no provider and no database.")
                                           .arg(path), kSource);
    return initString;
}

QString DataLinkFile::InitStringOf(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        text = decoder(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        text = decoder(bytes.mid(2));
    } else {
        text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    }

    // Splitting on line feeds alone is enough, because trimmed removes the carriage return of a
    // CRLF line; the loop returns the first line that survives the skips.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('[')))
            continue;
        return line;
    }
    return {};
}
