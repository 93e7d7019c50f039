#include "platform/framework/DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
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
    return windowsSans.contains(family, Qt::CaseInsensitive);
}

} // namespace

QFont DialogUnits::DialogFont(int pointSize, const QString& family)
{
    QFont font;
    if (!IsWindowsSansFamily(family) && QFontDatabase::hasFamily(family)) {
        font = QFont(family);
    } else {
        // The Windows dialog fonts are small sans-serif faces; take the system's own.
        font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSize(pointSize > 0 ? pointSize : 8);
    return font;
}

DialogUnits::DialogUnits(int pointSize, const QString& family)
    : m_font(DialogFont(pointSize, family))
{
    const QFontMetrics metrics(m_font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average of the 52 letters, rounded as the dialog manager does.
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = metrics.height();
    if (m_baseX < 1)
        m_baseX = 1;
    if (m_baseY < 1)
        m_baseY = 1;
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
