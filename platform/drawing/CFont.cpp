#include "platform/drawing/CFont.h"

#include "platform/drawing/CDC.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

namespace {
int ScreenDpiY()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}
}

bool CFont::CreatePointFont(int pointSizeTenths, const QString& faceName, const CDC* dc)
{
    if (pointSizeTenths <= 0)
        return false;
    const int dpiY = dc ? dc->GetDeviceCaps(LOGPIXELSY) : ScreenDpiY();
    // Tenths of a point to pixels, rounded to the nearest pixel as the
    // framework's MulDiv does (8 points at 96 dpi are 11 pixels), then pixels
    // to logical units through the context's mapping.
    const int pixels = int((qint64(dpiY) * pointSizeTenths + 360) / 720);
    int logical = pixels;
    if (dc) {
        QPoint points[2] = {QPoint(0, 0), QPoint(0, pixels)};
        dc->DPtoLP(points, 2);
        logical = points[1].y() - points[0].y();
    }
    m_logicalHeight = -std::max(1, std::abs(logical));
    m_faceName = faceName;
    m_cachedPixels = 0;
    return true;
}

bool CFont::DeleteObject()
{
    const bool had = IsCreated();
    m_logicalHeight = 0;
    m_faceName.clear();
    m_cachedPixels = 0;
    m_cachedMetrics.reset();
    return had;
}

void CFont::Prepare(int pixelHeight) const
{
    pixelHeight = std::max(1, pixelHeight);
    if (pixelHeight == m_cachedPixels && m_cachedMetrics)
        return;
    m_cachedFont = QFont(m_faceName);
    m_cachedFont.setPixelSize(pixelHeight);
    // GDI's default quality draws glyphs in whole pixels of the text colour.
    m_cachedFont.setStyleStrategy(QFont::NoAntialias);
    m_cachedMetrics.emplace(m_cachedFont);
    m_cachedPixels = pixelHeight;
}

const QFont& CFont::FontAt(int pixelHeight) const
{
    Prepare(pixelHeight);
    return m_cachedFont;
}

const QFontMetrics& CFont::MetricsAt(int pixelHeight) const
{
    Prepare(pixelHeight);
    return *m_cachedMetrics;
}
