// The magazine's title logo: "Kelvaron" in white bold italic over a yellow
// swash underline. The background carries it at the top left with "databáze"
// in red-outlined white below; the logo picture of the info panel is a small
// version with "DATABÁZE" in spaced capitals.
#include "Drawings.h"
#include "Palette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kvart {

namespace {

QFont nameFont(double pixelSize)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qRound(pixelSize));
    f.setBold(true);
    f.setItalic(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 96);
    return f;
}

// The swash under the name: thick under the middle of the word, thinning to
// points at both ends, slightly rising to the right.
QPainterPath underline(const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.bottom() - r.height() * 0.10);
    path.cubicTo(r.left() + r.width() * 0.30, r.top() + r.height() * 0.35, r.left() + r.width() * 0.65, r.top(),
                 r.right(), r.top());
    path.cubicTo(r.left() + r.width() * 0.70, r.top() + r.height() * 0.90, r.left() + r.width() * 0.30,
                 r.bottom() + r.height() * 0.10, r.left(), r.bottom() - r.height() * 0.10);
    path.closeSubpath();
    return path;
}

}  // namespace

void paintKelvaronName(QPainter& p, const QRectF& box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The name takes the upper three quarters of the box, the swash the rest.
    const double nameHeight = box.height() * 0.76;
    QFont font = nameFont(nameHeight * 1.02);
    const QString name = QStringLiteral("Kelvaron");
    QPainterPath text;
    text.addText(0, 0, font, name);
    const QRectF tb = text.boundingRect();
    const double scale = std::min(box.width() / tb.width(), nameHeight / tb.height());
    QTransform t;
    t.translate(box.left() - tb.left() * scale, box.top() - tb.top() * scale);
    t.scale(scale, scale);
    const QPainterPath placed = t.map(text);
    const QRectF pb = placed.boundingRect();

    // Swash just under the letters, a little wider than the word.
    const double thickness = box.height() * 0.24;
    const QRectF swash(pb.left() - box.width() * 0.03, pb.bottom() + box.height() * 0.02, pb.width() * 1.05, thickness);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(underline(swash).translated(1.5, 1.5));
    p.setBrush(kLogoYellow);
    p.drawPath(underline(swash));

    // A soft dark shadow behind the white letters keeps them apart from the
    // ground and from the swash.
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(placed.translated(std::max(1.0, box.height() / 30), std::max(1.0, box.height() / 30)));
    p.setBrush(kLogoWhite);
    p.drawPath(placed);
    p.restore();
}

void paintBackgroundTitle(QPainter& p)
{
    paintKelvaronName(p, QRectF(14, 10, 206, 52));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    QPainterPath word;
    word.addText(0, 0, font, QStringLiteral("databáze"));
    const QRectF wb = word.boundingRect();
    // Right-aligned under the name, baseline well above the first menu row.
    word.translate(214 - wb.right(), 91);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLogoOutlineRed, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(word);
    p.setPen(Qt::NoPen);
    p.setBrush(kLogoWhite);
    p.drawPath(word);
    p.restore();
}

QImage drawLogo()
{
    QImage image(151, 57, QImage::Format_RGB32);
    image.fill(QColor(8, 10, 52));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A faint lighter band behind the name lifts it off the dark ground.
    QLinearGradient glow(0, 0, 0, 57);
    glow.setColorAt(0.0, QColor(22, 30, 92));
    glow.setColorAt(0.6, QColor(8, 10, 52));
    p.fillRect(image.rect(), glow);

    paintKelvaronName(p, QRectF(10, 4, 131, 34));

    QFont caps(QStringLiteral("Liberation Sans"));
    caps.setPixelSize(11);
    caps.setBold(true);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 5.0);
    const QString word = QStringLiteral("DATABÁZE");
    QFontMetricsF fm(caps);
    // The tracking adds space after the last letter too; leave it out when
    // centring.
    const double width = fm.horizontalAdvance(word) - 5.0;
    p.setFont(caps);
    p.setPen(kLogoWhite);
    p.drawText(QPointF((151 - width) / 2.0, 52), word);
    p.end();
    return image;
}

}  // namespace kvart
