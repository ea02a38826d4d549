// The menu rows: the translucent slate tabs with their knobs on the
// background, and the pictures that the window lays over a tab (hover bar,
// selection bar, selection marker), plus the plain plum highlight.
//
// A tab and the bars over it share one pattern across their 148 columns:
// a darker band at the left end, the two thin lines of the strip's double
// line with a lighter band between them, the body, and at the right end a
// thin grey line followed by a darker edge.
#include "Drawings.h"
#include "Palette.h"

#include <QPainter>

namespace kvart {

namespace {

// Columns of the pattern, relative to the left edge of a bar.
constexpr int kLine1 = kDoubleLineX1 - kBarLeft;
constexpr int kLine2 = kDoubleLineX2 - kBarLeft;
constexpr int kEndLine = kBarWidth - 5;

struct BarColours {
    QColor body;
    QColor ends;
    QColor between;
};

void paintBarPattern(QPainter& p, const QRect& bar, const BarColours& c)
{
    p.fillRect(bar, c.body);
    p.fillRect(QRect(bar.left(), bar.top(), kLine1, bar.height()), c.ends);
    p.fillRect(QRect(bar.left() + kLine1 + 1, bar.top(), kLine2 - kLine1 - 1, bar.height()), c.between);
    p.fillRect(QRect(bar.left() + kLine1, bar.top(), 1, bar.height()), kBarLineGrey);
    p.fillRect(QRect(bar.left() + kLine2, bar.top(), 1, bar.height()), kBarLineGrey);
    p.fillRect(QRect(bar.left() + kEndLine, bar.top(), 1, bar.height()), kBarLineGrey);
    p.fillRect(QRect(bar.left() + kEndLine + 1, bar.top(), bar.width() - kEndLine - 1, bar.height()), c.ends);
}

QImage drawBar(const BarColours& c)
{
    QImage image(kBarWidth, kBarHeight, QImage::Format_RGB32);
    QPainter p(&image);
    paintBarPattern(p, image.rect(), c);
    p.end();
    return image;
}

QPointF knobCentre(int row)
{
    return QPointF(kMarkerLeft + kMarkerSize / 2.0, kMarkerTops[size_t(row)] + kMarkerSize / 2.0);
}

}  // namespace

void paintMenuTabs(QPainter& p)
{
    p.save();
    for (size_t row = 0; row < kRowTops.size(); ++row) {
        const QRect tab(kBarLeft, kRowTops[row], kBarWidth, kBarHeight);
        // Translucent slate: the tab takes on the ground under it, darker
        // over the left strip than over the navy.
        p.fillRect(tab, QColor(128, 146, 190, 96));
        p.fillRect(QRect(tab.left(), tab.top(), kLine1, tab.height()), QColor(0, 0, 20, 70));
        p.fillRect(QRect(tab.left() + kLine1 + 1, tab.top(), kLine2 - kLine1 - 1, tab.height()),
                   QColor(255, 255, 255, 26));
        p.fillRect(QRect(tab.left() + kLine1, tab.top(), 1, tab.height()), kBarLineGrey);
        p.fillRect(QRect(tab.left() + kLine2, tab.top(), 1, tab.height()), kBarLineGrey);
        p.fillRect(QRect(tab.left() + kEndLine, tab.top(), 1, tab.height()), kBarLineGrey);
        p.fillRect(QRect(tab.left() + kEndLine + 1, tab.top(), tab.width() - kEndLine - 1, tab.height()),
                   QColor(0, 0, 20, 110));
        // A faint light top edge gives the tab some body.
        p.fillRect(QRect(tab.left() + kLine2 + 1, tab.top(), kEndLine - kLine2 - 1, 1), QColor(255, 255, 255, 34));

        // The thin line between this tab and the next one of its block.
        const bool lastOfBlock = row == 4 || row == 9;
        if (!lastOfBlock)
            p.fillRect(QRect(tab.left(), tab.bottom() + 1, tab.width(), 1), QColor(150, 164, 204, 150));
    }

    // Knobs: a short stem out of the tab's right end, then a grey disc centred
    // on the selection marker's place.
    p.setRenderHint(QPainter::Antialiasing);
    for (size_t row = 0; row < kRowTops.size(); ++row) {
        const QPointF c = knobCentre(int(row));
        const int stemLeft = kBarLeft + kBarWidth;
        p.fillRect(QRectF(stemLeft, c.y() - 1.5, c.x() - stemLeft, 3), kKnobEdge);
        p.setPen(QPen(kKnobEdge, 1.2));
        p.setBrush(kKnobGrey);
        p.drawEllipse(c, kKnobRadius + 0.4, kKnobRadius + 0.4);
    }
    p.restore();
}

QImage drawHoverBar()
{
    return drawBar({kPlum, kPlumDark, kPlumLight});
}

QImage drawSelectionBar()
{
    return drawBar({kRed, kRedDark, kRedLight});
}

QImage drawSelectionMarker()
{
    QImage image(kMarkerSize, kMarkerSize, QImage::Format_RGB32);
    image.fill(kKnobGrey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(kMarkerSize / 2.0, kMarkerSize / 2.0), 4.5, 4.5);
    p.end();
    return image;
}

QImage drawHighlight()
{
    QImage image(65, 16, QImage::Format_RGB32);
    image.fill(kPlum);
    return image;
}

}  // namespace kvart
