/*
 * Parses a connection text part by part into a map of lower-case keys, keeping the first value of
 * a repeated key and skipping empty keys. MergeMissing then fills in keys from another text
 * without overriding any that are already set.
 */
#include "platform/database/ConnectionProperties.h"

ConnectionProperties::ConnectionProperties(const QString& text)
{
    int i = 0;
    const int size = text.size();
    while (i < size) {
        const int equals = text.indexOf(QLatin1Char('='), i);
        const int semicolon = text.indexOf(QLatin1Char(';'), i);
        // The next "=" lies past the next ";" or is absent, so this part names nothing:
        // "x;Provider=SQLite" skips "x", and a last part with neither sign ends the parse.
        if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
            // A part without "=" (an empty one between two semicolons) names nothing.
            if (semicolon < 0)
                break;
            i = semicolon + 1;
            continue;
        }
        const QString key = text.mid(i, equals - i).trimmed().toLower();
        int j = equals + 1;
        while (j < size && text.at(j) == QLatin1Char(' '))
            ++j;
        QString value;
        // A quoted value keeps its semicolons, anything between the closing quote and the next ";"
        // is dropped, and an unclosed quote runs to the end: 'Data Source="a;b" x;Mode=1' gives
        // "a;b".
        if (j < size && (text.at(j) == QLatin1Char('"') || text.at(j) == QLatin1Char('\''))) {
            const QChar quote = text.at(j);
            int end = text.indexOf(quote, j + 1);
            if (end < 0)
                end = size;
            value = text.mid(j + 1, end - j - 1);
            const int next = text.indexOf(QLatin1Char(';'), end);
            i = next < 0 ? size : next + 1;
        } else {
            const int end = text.indexOf(QLatin1Char(';'), j);
            value = text.mid(j, (end < 0 ? size : end) - j).trimmed();
            i = end < 0 ? size : end + 1;
        }
        if (!key.isEmpty() && !m_values.contains(key))
            m_values.insert(key, value);
    }
}

void ConnectionProperties::MergeMissing(const ConnectionProperties& other)
{
    for (auto it = other.m_values.cbegin(); it != other.m_values.cend(); ++it) {
        if (!m_values.contains(it.key()))
            m_values.insert(it.key(), it.value());
    }
}
