#pragma once
// A data-link file (.udl) names the provider and the database of a
// connection: a "[oledb]" line, comment lines starting with ";", then the
// initialisation text "Provider=...;Data Source=...;...". Windows writes it
// in UTF-16LE with a byte-order mark; UTF-8 is read as well.

#include <QString>

class DataLinkFile {
public:
    // The initialisation text of the file; raises a ComError when the file
    // cannot be read, is not text (binary, or UTF-16 without its byte-order
    // mark, which cannot be told from binary) or holds none.
    static QString ReadInitString(const QString& path);
    // The same, from the file's bytes.
    static QString InitStringOf(const QByteArray& bytes);
};
