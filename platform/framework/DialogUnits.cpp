#include "platform/framework/DialogUnits.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cmath>

namespace {

// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDivRounded(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

bool IsWindowsSansFamily(const QString& family)
{
    static const QStringList windowsSans = {"MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2",
                                            "Microsoft Sans Serif", "Tahoma", "Segoe UI"};
    return family.isEmpty() || windowsSans.contains(family, Qt::CaseInsensitive);
}

// The base units of the screen the templates were drawn on.
constexpr int kTemplateBaseX = 6;
constexpr int kTemplateBaseY = 13;

} // namespace

int DialogUnits::ScreenDpi()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

QFont DialogUnits::DialogFont(int pointSize, const QString& family, int dpi)
{
    QFont font(IsWindowsSansFamily(family) ? QString::fromLatin1(kDialogFace) : family);
    // Without the face, the desktop's sans-serif font stands in.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, MulDivRounded(pointSize > 0 ? pointSize : 8, dpi > 0 ? dpi : 96, 72)));
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
    : m_font(font)
{
    const QFontMetrics metrics(m_font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average of the 52 letters, rounded as the dialog manager does.
    m_baseX = std::max(1, (letters / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());
}

DialogUnits::DialogUnits(int pointSize, const QString& family, int dpi)
    : DialogUnits(DialogFont(pointSize, family, dpi > 0 ? dpi : ScreenDpi()))
{
}

DialogUnits::DialogUnits()
    : DialogUnits(8, QStringLiteral("MS Sans Serif"))
{
}

int DialogUnits::ToPixelsX(int du) const { return MulDivRounded(du, m_baseX, 4); }

int DialogUnits::ToPixelsY(int du) const { return MulDivRounded(du, m_baseY, 8); }

QPoint DialogUnits::ToPixels(QPoint du) const { return {ToPixelsX(du.x()), ToPixelsY(du.y())}; }

QSize DialogUnits::ToPixels(QSize du) const { return {ToPixelsX(du.width()), ToPixelsY(du.height())}; }

QRect DialogUnits::ToPixels(const QRect& du) const
{
    // Map both corners so adjacent controls share their edges exactly.
    const int left = ToPixelsX(du.x());
    const int top = ToPixelsY(du.y());
    const int right = ToPixelsX(du.x() + du.width());
    const int bottom = ToPixelsY(du.y() + du.height());
    return QRect(left, top, right - left, bottom - top);
}

int DialogUnits::ScaleTemplatePixelsX(int pixels) const { return MulDivRounded(pixels, m_baseX, kTemplateBaseX); }

int DialogUnits::ScaleTemplatePixelsY(int pixels) const { return MulDivRounded(pixels, m_baseY, kTemplateBaseY); }
