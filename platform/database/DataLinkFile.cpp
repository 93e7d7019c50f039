#include "platform/database/DataLinkFile.h"

#include "platform/database/ErrorInfo.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace {
const QString kSource = QStringLiteral("Data link");
}

QString DataLinkFile::ReadInitString(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The data link file \"%1\" was not found.").arg(path), kSource);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorInfo::Leave(E_FAIL, QStringLiteral("The data link file \"%1\" cannot be read: %2")
                                           .arg(path, file.errorString()), kSource);
    const QString initString = InitStringOf(file.readAll());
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

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('[')))
            continue;
        return line;
    }
    return {};
}
