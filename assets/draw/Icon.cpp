// The window icon: a compact disc, silver with rainbow reflections, standing
// on a closed box with a red lid and grey sides. Drawn in full colour, then
// mapped to the classic 16-colour palette (one entry of it traded for
// transparency).
#include "Drawings.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <limits>

namespace kvart {

namespace {

constexpr int kSize = 32;

// Entry 0 is transparent; the others are the standard 16 colours without
// olive, which the drawing does not use.
const std::array<QRgb, 16> kIconPalette{
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

void paintBox(QPainter& p)
{
    const QPen edge(QColor(0, 0, 0), 1.0);
    p.setPen(edge);
    // Sides: the front face light grey, the right face darker.
    p.setBrush(QColor(192, 192, 192));
    p.drawPath(polygonPath({{4.5, 19.5}, {24.5, 19.5}, {24.5, 30.5}, {4.5, 30.5}}));
    p.setBrush(QColor(128, 128, 128));
    p.drawPath(polygonPath({{24.5, 19.5}, {29.5, 14.5}, {29.5, 25.5}, {24.5, 30.5}}));
    // Lid: top face, the front and right bands where it overlaps the box.
    p.setBrush(QColor(255, 0, 0));
    p.drawPath(polygonPath({{3.5, 17.5}, {9.5, 11.5}, {30.5, 11.5}, {24.5, 17.5}}));
    p.drawPath(polygonPath({{3.5, 17.5}, {25.5, 17.5}, {25.5, 21.5}, {3.5, 21.5}}));
    p.setBrush(QColor(128, 0, 0));
    p.drawPath(polygonPath({{25.5, 17.5}, {30.5, 12.5}, {30.5, 16.5}, {25.5, 21.5}}));
    // A white glint along the lid's front edge and a grey seam on the front.
    p.setPen(QPen(QColor(255, 255, 255), 1.0));
    p.drawLine(QPointF(5, 18.5), QPointF(12, 18.5));
    p.setPen(QPen(QColor(128, 128, 128), 1.0));
    p.drawLine(QPointF(14.5, 23), QPointF(14.5, 29));
}

void paintDisc(QPainter& p)
{
    const QPointF c(16.5, 8.5);
    const double r = 8.0;

    QConicalGradient shine(c, 30);
    shine.setColorAt(0.00, QColor(192, 192, 192));
    shine.setColorAt(0.05, QColor(0, 255, 255));
    shine.setColorAt(0.10, QColor(255, 0, 255));
    shine.setColorAt(0.15, QColor(255, 255, 0));
    shine.setColorAt(0.20, QColor(192, 192, 192));
    shine.setColorAt(0.38, QColor(255, 255, 255));
    shine.setColorAt(0.46, QColor(192, 192, 192));
    shine.setColorAt(0.50, QColor(192, 192, 192));
    shine.setColorAt(0.55, QColor(0, 255, 0));
    shine.setColorAt(0.60, QColor(0, 255, 255));
    shine.setColorAt(0.65, QColor(0, 0, 255));
    shine.setColorAt(0.70, QColor(192, 192, 192));
    shine.setColorAt(0.88, QColor(255, 255, 255));
    shine.setColorAt(0.96, QColor(192, 192, 192));
    shine.setColorAt(1.00, QColor(192, 192, 192));

    p.setPen(QPen(QColor(128, 128, 128), 1.0));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    // Clear plastic hub round the centre, then the hole: too small to
    // smooth, so set on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(QRect(14, 6, 5, 5));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRect(15, 6, 3, 5));
    p.drawRect(QRect(14, 7, 5, 3));
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setBrush(Qt::black);
    p.drawRect(QRect(16, 7, 1, 3));
    p.drawRect(QRect(15, 8, 3, 1));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

int nearestEntry(QRgb colour)
{
    int best = 1;
    int bestDistance = std::numeric_limits<int>::max();
    for (int i = 1; i < int(kIconPalette.size()); ++i) {
        const int dr = qRed(colour) - qRed(kIconPalette[size_t(i)]);
        const int dg = qGreen(colour) - qGreen(kIconPalette[size_t(i)]);
        const int db = qBlue(colour) - qBlue(kIconPalette[size_t(i)]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

QImage drawIcon()
{
    QImage art(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    paintBox(p);
    paintDisc(p);
    p.end();

    const QImage straight = art.convertToFormat(QImage::Format_ARGB32);
    QImage icon(kSize, kSize, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(kIconPalette.begin(), kIconPalette.end()));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb c = straight.pixel(x, y);
            icon.setPixel(x, y, qAlpha(c) < 128 ? 0 : uint(nearestEntry(c)));
        }
    }
    return icon;
}

}  // namespace kvart
