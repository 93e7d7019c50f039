#pragma once
// Stand-in for a GDI font. Its height is kept in logical units of the
// context it was created for, as GDI does, so a point-size font created
// for a zoomed context keeps its size in points on the device.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <optional>

class CDC;

class CFont {
public:
    CFont() = default;

    // A font of pointSizeTenths tenths of a point for the context dc (the
    // screen when null): the height is converted through the context's
    // mapping into logical units. False on a non-positive size.
    bool CreatePointFont(int pointSizeTenths, const QString& faceName, const CDC* dc = nullptr);
    // Drops the font; the object can be created again.
    bool DeleteObject();
    bool IsCreated() const { return m_logicalHeight != 0; }

    const QString& GetFaceName() const { return m_faceName; }
    // Character height in logical units, negative as a font record keeps it.
    int GetLogicalHeight() const { return m_logicalHeight; }

    // The Qt font and its metrics at a character height in pixels (cached:
    // one paint asks for the same height again and again).
    const QFont& FontAt(int pixelHeight) const;
    const QFontMetrics& MetricsAt(int pixelHeight) const;

private:
    void Prepare(int pixelHeight) const;

    QString m_faceName;
    int m_logicalHeight = 0;
    mutable int m_cachedPixels = 0;
    mutable QFont m_cachedFont;
    mutable std::optional<QFontMetrics> m_cachedMetrics;
};
