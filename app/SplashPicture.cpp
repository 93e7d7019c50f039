/*
 * Paints the 1000 by 300 splash picture: a diagonal gradient, a staggered grid of tube circles
 * with two circuit lines through it, and the title and subtitle on the left.
 */
#include "app/SplashPicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

QPixmap SplashPicture::Paint()
{
    QPixmap picture(1000, 300);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 1000, 300);
    sky.setColorAt(0.0, QColor(10, 30, 80));
    sky.setColorAt(1.0, QColor(30, 90, 150));
    p.fillRect(picture.rect(), sky);

    // A staggered coil of 6 rows by 5 tubes with two circuits drawn through it.
    const int pitch = 40;
    const QPoint origin(650, 40);
    // Row runs along x and tube along y, and odd rows shift down half a pitch. Row 1, tube 0 is at
    // (690, 60); row 2, tube 0 is at (730, 40). The farthest circle, row 5, tube 4, is centred at
    // (850, 220), inside the picture.
    auto centre = [&](int row, int tube) {
        const double shift = row % 2 ? pitch / 2.0 : 0.0;
        return QPointF(origin.x() + row * pitch, origin.y() + tube * pitch + shift);
    };
    p.setPen(QPen(QColor(220, 40, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each circuit is six (row, tube) cells joined by five segments. The lines come first, so the
    // circles drawn after them cover the line ends at each tube.
    const int circuits[2][6][2] = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}},
                                   {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}};
    for (const auto& circuit : circuits)
        for (int i = 1; i < 6; ++i)
            p.drawLine(centre(circuit[i - 1][0], circuit[i - 1][1]), centre(circuit[i][0], circuit[i][1]));
    p.setPen(QPen(QColor(200, 210, 230), 2));
    p.setBrush(QColor(60, 70, 90));
    for (int row = 0; row < 6; ++row)
        for (int tube = 0; tube < 5; ++tube)
            p.drawEllipse(centre(row, tube), 12, 12);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(84);
    title.setBold(true);
    p.setFont(title);
    // The title box spans x 50 to 610, which keeps the text clear of the tube grid that starts
    // near x 638.
    p.drawText(QRect(50, 60, 560, 110), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SPIRENCO"));
    QFont subtitle(QStringLiteral("Sans Serif"));
    subtitle.setPixelSize(24);
    p.setFont(subtitle);
    p.drawText(QRect(54, 170, 560, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Refrigerant circuits of finned-tube coils"));
    p.end();
    return picture;
}
