// The full-window background: navy ground, the dark strip down the left edge
// with its double line, the title logo, the menu tabs, the light grey panel
// on the right with its slate header strip and list area, and the red bars
// at the top right and along the bottom.
#include "Drawings.h"
#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kvart {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void paintLeftStrip(QPainter& p)
{
    p.fillRect(QRect(0, 0, kStripWidth, kHeight), kStrip);
    p.fillRect(QRect(kDoubleLineX1 + 1, 0, kDoubleLineX2 - kDoubleLineX1 - 1, kHeight), QColor(8, 10, 88));
    p.fillRect(QRect(kDoubleLineX1, 0, 1, kHeight), kDoubleLineBlue);
    p.fillRect(QRect(kDoubleLineX2, 0, 1, kHeight), kDoubleLineBlue);

    // The magazine's name, faint and upright, down the strip below the
    // title: read from the bottom up, like the spine of a magazine.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(46);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 9.0);
    QPainterPath spine;
    spine.addText(0, 0, font, QStringLiteral("KELVARON"));
    const QRectF sb = spine.boundingRect();
    p.translate(48 + sb.height() / 2.0, 292 + sb.width() / 2.0);
    p.rotate(-90);
    p.translate(-sb.left(), -sb.bottom());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 18, 96));
    p.drawPath(spine);
    p.restore();
}

// Outline of the slate list area: a large rounded rectangle with a narrower
// rounded notch hanging from the right part of its bottom edge.
QPainterPath listAreaPath()
{
    const QRectF area(286, 98, 318, 296);   // to x 604, y 394
    const QRectF notch(442, 380, 162, 44);  // to y 424
    QPainterPath a;
    a.addRoundedRect(area, 9, 9);
    QPainterPath n;
    n.addRoundedRect(notch, 9, 9);
    QPainterPath shape = a.united(n);
    // Square off the notch's top right corner where it meets the area, and
    // round the inner corner where the notch leaves the area's bottom edge.
    QPainterPath joint;
    joint.addRect(QRectF(notch.right() - 12, area.bottom() - 12, 12, 24));
    shape = shape.united(joint);
    QPainterPath fillet;
    fillet.moveTo(notch.left() - 7, area.bottom());
    fillet.lineTo(notch.left() + 1, area.bottom());
    fillet.lineTo(notch.left() + 1, area.bottom() + 7);
    fillet.quadTo(notch.left() + 1, area.bottom(), notch.left() - 7, area.bottom());
    shape = shape.united(fillet);
    return shape.simplified();
}

void paintSlate(QPainter& p, const QPainterPath& shape)
{
    // A light line below and right of the shape makes it look set into the
    // panel; a dark rim, then the flat slate inside it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawPath(shape.translated(1, 1));
    p.setPen(QPen(kSlateEdge, 2.0));
    p.setBrush(kSlate);
    p.drawPath(shape);
}

void paintPanel(QPainter& p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF panel(278, 46, 334, 386);  // to x 612, y 432

    // Drop shadow on the navy ground.
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 20, 34));
        p.drawRoundedRect(panel.translated(i, i), 20, 20);
    }

    QLinearGradient grey(0, panel.top(), 0, panel.bottom());
    grey.setColorAt(0.0, kPanelGreyTop);
    grey.setColorAt(1.0, kPanelGreyBottom);
    p.setPen(QPen(kPanelEdge, 1.5));
    p.setBrush(grey);
    p.drawRoundedRect(panel, 20, 20);
    // A light inner bevel along the top and left edges.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(2, 2, -2, -2), 18, 18);

    // Header strip under the search caption and the search box.
    QPainterPath strip;
    strip.addRoundedRect(QRectF(284, 54, 322, 36), 9, 9);  // to x 606, y 90
    paintSlate(p, strip);

    // List area with its column header row and the notch below.
    paintSlate(p, listAreaPath());

    // A fine line under the column headers.
    p.fillRect(QRectF(292, 122, 306, 1), QColor(120, 134, 170));

    // Two small screws in the grey beside the notch.
    for (const QPointF& c : {QPointF(292, 418), QPointF(428, 418)}) {
        p.setPen(QPen(QColor(110, 114, 130), 1.0));
        p.setBrush(QColor(226, 228, 234));
        p.drawEllipse(c, 2.6, 2.6);
    }
    p.restore();
}

// A red bar with a darker rim, a lighter line along its top and a flat
// middle for the white texts laid over it.
void paintRedBar(QPainter& p, const QRectF& bar, bool openRight)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = bar.height() / 2.0;
    QPainterPath shape;
    shape.addRoundedRect(bar, radius, radius);
    if (openRight) {
        QPainterPath square;
        square.addRect(QRectF(bar.center().x(), bar.top(), bar.right() - bar.center().x(), bar.height()));
        shape = shape.united(square);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 20, 90));
    p.drawPath(shape.translated(2, 2));
    p.setBrush(QColor(120, 4, 0));
    p.drawPath(shape);
    QPainterPath inner;
    inner.addRoundedRect(bar.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    if (openRight) {
        QPainterPath square;
        square.addRect(QRectF(bar.center().x(), bar.top() + 1.5, bar.right() - bar.center().x(), bar.height() - 3));
        inner = inner.united(square);
    }
    p.setBrush(kRed);
    p.drawPath(inner);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(bar.left() + radius, bar.top() + 2, bar.width() - 2 * radius + (openRight ? radius : 0), 1),
               QColor(236, 60, 40));
    p.restore();
}

}  // namespace

QImage drawBackground()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kNavyGround);
    QPainter p(&image);

    paintLeftStrip(p);
    paintBackgroundTitle(p);
    paintMenuTabs(p);
    paintPanel(p);

    // Under "Info" and "Konec", with a fine divider between the two words.
    paintRedBar(p, QRectF(425, 14, 166, 25), false);
    p.fillRect(QRect(504, 18, 1, 17), kRedDark);
    p.fillRect(QRect(505, 18, 1, 17), QColor(232, 54, 36));
    // Under the date line, running off the right edge.
    paintRedBar(p, QRectF(230, 452, 410, 25), true);

    p.end();
    return image;
}

}  // namespace kvart
