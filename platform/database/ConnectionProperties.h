#pragma once
// The properties of a connection text, "Key=Value;Key=Value;...": keys are
// matched without regard to case and blanks around keys and values are
// dropped; a value may be quoted ("..." or '...') to hold a semicolon.

#include <QMap>
#include <QString>

class ConnectionProperties {
public:
    explicit ConnectionProperties(const QString& text);

    bool Contains(const QString& key) const { return m_values.contains(key.toLower()); }
    QString Value(const QString& key) const { return m_values.value(key.toLower()); }
    // Adds the properties of `other` that this one lacks.
    void MergeMissing(const ConnectionProperties& other);

private:
    QMap<QString, QString> m_values; // lower-case key -> value
};
