// The start picture: a framed painting in orange and blue. An armoured figure
// stands with a raised sword on a rocky peak; behind it the sky glows orange
// over distant ridges and two planets hang in the deep blue above. Across the
// middle runs the program's title line, near the bottom the silver title logo
// of a game, "Iron Spire".
#include "Drawings.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>

namespace kvart {

namespace {

// The painting's area inside a 6-pixel frame, from (6, 6) to (258, 198); all coordinates below are
// image pixels, so 258 and 198 in the paths are the canvas's right and bottom edges.
constexpr int kWidth = 264;
constexpr int kHeight = 204;
const QRectF kCanvas(6, 6, kWidth - 12, kHeight - 12);

void paintSky(QPainter& p)
{
    // The stops spread over the canvas's 192 rows from y 6: stop 0.66 falls at about y 133 and
    // 0.82 at about y 163, so the orange band lies behind the ridges and the peak.
    QLinearGradient sky(0, kCanvas.top(), 0, kCanvas.bottom());
    sky.setColorAt(0.00, QColor(8, 12, 54));
    sky.setColorAt(0.30, QColor(30, 40, 116));
    sky.setColorAt(0.52, QColor(96, 62, 126));
    sky.setColorAt(0.66, QColor(214, 96, 44));
    sky.setColorAt(0.76, QColor(255, 170, 62));
    sky.setColorAt(0.82, QColor(255, 218, 140));
    sky.setColorAt(1.00, QColor(255, 190, 90));
    p.fillRect(kCanvas, sky);

    // The glow behind the peak.
    QRadialGradient glow(QPointF(176, 140), 110);
    // The last stop is fully transparent, so outside the 110-pixel radius fillRect leaves the sky
    // unchanged.
    glow.setColorAt(0.0, QColor(255, 226, 150, 230));
    glow.setColorAt(0.35, QColor(255, 150, 50, 140));
    glow.setColorAt(1.0, QColor(255, 120, 40, 0));
    p.fillRect(kCanvas, glow);

    // Stars in the blue upper half; a fixed seed keeps the picture the same
    // from build to build.
    QRandomGenerator rng(1403);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // The y offset is the product of two uniform draws, so stars bunch near the top: all lie
        // less than 90 below it, and half of them within about 17.
        const double x = kCanvas.left() + rng.bounded(kCanvas.width());
        const double y = kCanvas.top() + rng.bounded(90.0) * rng.bounded(1.0);
        // Alpha runs from 90 to 249, and one draw in four gives the larger 0.9 radius. Each star
        // takes five draws in a fixed order, so adding or reordering a draw changes every star
        // after it.
        const int alpha = 90 + rng.bounded(160);
        const double r = rng.bounded(4) == 0 ? 0.9 : 0.55;
        p.setBrush(QColor(220, 230, 255, alpha));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void paintPlanets(QPainter& p)
{
    // The large ringed planet at the upper left, lit from the glow.
    const QPointF c(58, 50);
    const double r = 27;
    // The ring is split along its own major axis: the back half is drawn before the body so the
    // planet hides it, and the front half after so it crosses in front. Both clip rectangles go
    // through the same tilt, so the halves meet exactly.
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 46, 9);
    QTransform tilt;
    tilt.translate(c.x(), c.y());
    // In Qt's y-down coordinates rotate(-16) turns counter-clockwise on screen, so the ring rises
    // to the right.
    tilt.rotate(-16);
    const QPainterPath ringPath = tilt.map(ring);
    QPainterPath backHalf;
    backHalf.addRect(QRectF(-60, -20, 120, 20));
    const QPainterPath backClip = tilt.map(backHalf);
    const QPen ringPen(QColor(240, 190, 130, 200), 3.0);
    const QPen ringInner(QColor(120, 80, 90, 160), 1.0);

    // setClipPath replaces the canvas clip set in drawStartPicture; restore puts that clip back.
    p.save();
    p.setClipPath(backClip);
    p.setBrush(Qt::NoBrush);
    p.setPen(ringPen);
    p.drawPath(ringPath);
    p.restore();

    // The centre, offset (9, 8), and the focal point, offset (14, 12), lie toward the lower right,
    // facing the glow; with radius 33.75 the upper left of the disc reaches the end colour.
    QRadialGradient body(c + QPointF(9, 8), r * 1.25, c + QPointF(14, 12));
    body.setColorAt(0.0, QColor(150, 180, 250));
    body.setColorAt(0.45, QColor(60, 90, 190));
    body.setColorAt(1.0, QColor(10, 14, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    // Cloud bands.
    p.save();
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setClipPath(disc);
    p.setPen(QPen(QColor(180, 200, 255, 60), 2.2));
    // Five bands 9 pixels apart, each dropping 10 pixels across the disc's 54-pixel width; for i =
    // -2 a band runs from y 28 to y 38, and the disc clip cuts each at the planet's edge.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(c.x() - r, c.y() + i * 9 - 4), QPointF(c.x() + r, c.y() + i * 9 + 6));
    // Orange rim light on the side that faces the glow.
    p.setPen(QPen(QColor(255, 170, 80, 200), 2.0));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: the arc runs
    // from 80 degrees below that point to 30 above it. The rectangle is inset 1 pixel so the
    // 2-pixel pen stays inside the disc clip.
    p.drawArc(QRectF(c.x() - r + 1, c.y() - r + 1, 2 * r - 2, 2 * r - 2), -80 * 16, 110 * 16);
    p.restore();

    QPainterPath frontHalf;
    frontHalf.addRect(QRectF(-60, 0, 120, 20));
    p.save();
    p.setClipPath(tilt.map(frontHalf));
    p.setBrush(Qt::NoBrush);
    p.setPen(ringPen);
    p.drawPath(ringPath);
    p.setPen(ringInner);
    p.drawPath(tilt.map([] {
        QPainterPath inner;
        inner.addEllipse(QPointF(0, 0), 40, 7);
        return inner;
    }()));
    p.restore();

    // A small orange planet and a bluish moon on the right.
    QRadialGradient orange(QPointF(212, 31), 11, QPointF(209, 28));
    // Each focal point lies up and left of its gradient centre, and each gradient centre up and
    // left of the drawn disc, so the bright spots sit toward the upper left.
    orange.setColorAt(0.0, QColor(255, 214, 130));
    orange.setColorAt(0.6, QColor(230, 120, 40));
    orange.setColorAt(1.0, QColor(110, 40, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawEllipse(QPointF(214, 33), 10, 10);
    QRadialGradient moon(QPointF(237, 60), 5, QPointF(236, 58));
    moon.setColorAt(0.0, QColor(200, 220, 255));
    moon.setColorAt(1.0, QColor(50, 70, 140));
    p.setBrush(moon);
    p.drawEllipse(QPointF(238, 61), 4, 4);
}

void paintRidges(QPainter& p)
{
    // The farther band, drawn first, rises to y 126 and the nearer one only to y 146, so both
    // show; both close down to the canvas's bottom corners, and their alpha of 200 and 230 lets
    // the sky tint them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 96, 200));
    p.drawPath(polygonPath({{6, 150},
                            {26, 138},
                            {44, 142},
                            {70, 126},
                            {92, 136},
                            {112, 128},
                            {134, 140},
                            {160, 132},
                            {190, 144},
                            {214, 130},
                            {236, 138},
                            {258, 128},
                            {258, 198},
                            {6, 198}}));
    p.setBrush(QColor(58, 36, 88, 230));
    p.drawPath(polygonPath({{6, 160},
                            {30, 152},
                            {52, 158},
                            {78, 146},
                            {104, 156},
                            {140, 150},
                            {170, 160},
                            {204, 150},
                            {232, 158},
                            {258, 148},
                            {258, 198},
                            {6, 198}}));
}

QPainterPath peakPath()
{
    // The summit vertex (152, 73) is where paintFigure puts the figure's feet, (152, 73.5);
    // paintPeak's lit faces and rim line reuse these vertices, so moving a point here means moving
    // them too.
    return polygonPath({{6, 198},  {6, 176},   {28, 166},  {50, 158},  {70, 146},  {88, 134},  {102, 122}, {114, 108},
                        {124, 98}, {132, 88},  {138, 80},  {145, 75},  {152, 73},  {160, 74},  {166, 79},  {172, 88},
                        {182, 97}, {194, 108}, {206, 120}, {222, 132}, {240, 142}, {258, 150}, {258, 198}});
}

void paintPeak(QPainter& p)
{
    const QPainterPath peak = peakPath();
    QLinearGradient rock(120, 70, 170, 200);
    rock.setColorAt(0.0, QColor(40, 46, 98));
    rock.setColorAt(0.5, QColor(18, 22, 60));
    rock.setColorAt(1.0, QColor(6, 8, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(rock);
    p.drawPath(peak);

    p.save();
    // Clipped to the peak, the facets and clefts cannot spill onto the sky; each facet shares
    // vertices with the peak's outline.
    p.setClipPath(peak);
    // Lit faces on the side of the glow, and dark clefts.
    p.setBrush(QColor(220, 110, 40, 120));
    p.drawPath(polygonPath({{160, 74}, {166, 79}, {172, 88}, {182, 97}, {170, 104}, {162, 92}}));
    p.drawPath(polygonPath({{194, 108}, {206, 120}, {222, 132}, {208, 134}, {196, 122}}));
    p.drawPath(polygonPath({{222, 132}, {240, 142}, {258, 150}, {258, 160}, {238, 152}}));
    p.setBrush(QColor(70, 90, 170, 90));
    p.drawPath(polygonPath({{114, 108}, {124, 98}, {132, 88}, {134, 104}, {122, 118}}));
    p.drawPath(polygonPath({{50, 158}, {70, 146}, {88, 134}, {84, 150}, {62, 164}}));
    p.setPen(QPen(QColor(0, 0, 10, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath clefts;
    clefts.moveTo(152, 76);
    clefts.lineTo(148, 96);
    clefts.lineTo(152, 118);
    clefts.moveTo(140, 92);
    clefts.lineTo(128, 126);
    clefts.moveTo(176, 100);
    clefts.lineTo(184, 130);
    clefts.lineTo(178, 160);
    clefts.moveTo(96, 140);
    clefts.lineTo(110, 170);
    clefts.moveTo(210, 140);
    clefts.lineTo(220, 176);
    p.drawPath(clefts);
    p.restore();

    // Rim light along the right-hand slopes.
    QPainterPath rim;
    // Drawn after restore and so unclipped; clipped to the peak, a stroke along the outline would
    // lose its outer half.
    rim.moveTo(152, 73);
    rim.lineTo(160, 74);
    rim.lineTo(166, 79);
    rim.lineTo(172, 88);
    rim.lineTo(182, 97);
    rim.lineTo(194, 108);
    rim.lineTo(206, 120);
    rim.lineTo(222, 132);
    rim.lineTo(240, 142);
    rim.lineTo(258, 150);
    p.setPen(QPen(QColor(255, 180, 80, 220), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rim);
}

void paintFigure(QPainter& p)
{
    // A warm halo behind the figure lifts it off the dark upper sky.
    QRadialGradient halo(QPointF(153, 44), 44);
    // The halo is painted before the translate, in image pixels, centred at (153, 44) on the
    // figure's torso; the transparent end stop leaves pixels beyond radius 44 unchanged.
    halo.setColorAt(0.0, QColor(255, 190, 110, 150));
    halo.setColorAt(0.5, QColor(255, 140, 60, 60));
    halo.setColorAt(1.0, QColor(255, 120, 40, 0));
    p.fillRect(kCanvas, halo);

    p.save();
    // Figure coordinates: the origin between the feet on the summit, y up
    // is negative; the figure is 52 units tall.
    p.translate(152, 73.5);
    const QColor outline(10, 10, 26);
    const QColor rimLight(255, 176, 80);
    // Horizontal gradient, dark at x0 and bright at x1; every call passes x0 < x1, so each part is
    // lit on its right, the side facing the glow.
    auto steel = [](double x0, double x1) {
        QLinearGradient g(x0, 0, x1, 0);
        g.setColorAt(0.0, QColor(34, 40, 78));
        g.setColorAt(0.55, QColor(96, 112, 160));
        g.setColorAt(1.0, QColor(190, 206, 240));
        return g;
    };
    const QPen edge(outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Cape streaming to the left in the wind, behind everything else.
    QPainterPath cape;
    cape.moveTo(-7, -38);
    cape.cubicTo(-14, -34, -22, -26, -31, -14);
    cape.cubicTo(-26, -16, -23, -13, -19, -14);
    cape.cubicTo(-16, -10, -12, -12, -6, -18);
    cape.closeSubpath();
    QLinearGradient capeFill(-30, -14, -6, -36);
    capeFill.setColorAt(0.0, QColor(110, 24, 14));
    capeFill.setColorAt(1.0, QColor(210, 72, 24));
    p.setPen(edge);
    p.setBrush(capeFill);
    p.drawPath(cape);

    // Sword raised in the right hand, a glint along the blade.
    p.setPen(QPen(outline, 2.6, Qt::SolidLine, Qt::FlatCap));
    // The blade is two strokes on one line, a 2.6-wide dark one and a 1.6-wide light one on top,
    // leaving 0.5 of outline on each side; the white glint is a shorter line just inside.
    p.drawLine(QPointF(14.5, -53), QPointF(22, -70));
    p.setPen(QPen(QColor(196, 216, 250), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(14.5, -53), QPointF(22, -70));
    p.setPen(QPen(QColor(255, 255, 255), 0.6));
    p.drawLine(QPointF(15.5, -55), QPointF(21.5, -68.5));

    // Legs, apart, with darker boots.
    p.setPen(edge);
    // One gradient across both legs, x -8 to 9, so the light changes smoothly from the left leg to
    // the right.
    p.setBrush(steel(-8, 9));
    p.drawPath(polygonPath({{-6, -21}, {-0.5, -21}, {-2, -10}, {-3, 0}, {-8, 0}, {-6.5, -10}}));
    p.drawPath(polygonPath({{0.5, -21}, {6, -21}, {7, -10}, {9, 0}, {4, 0}, {2.5, -10}}));
    p.setBrush(QColor(30, 26, 40));
    p.drawRect(QRectF(-8.5, -3, 5.5, 3));
    p.drawRect(QRectF(3.5, -3, 6, 3));

    // Cuirass with a gold belt and plated skirt.
    p.setBrush(steel(-8, 8));
    p.drawPath(polygonPath({{-8, -40}, {8, -40}, {6.5, -29}, {5, -21}, {-5, -21}, {-6.5, -29}}));
    p.drawPath(polygonPath({{-6, -23}, {6, -23}, {7.5, -16}, {-7.5, -16}}));
    p.setPen(QPen(QColor(230, 176, 70), 1.2));
    p.drawLine(QPointF(-5.4, -23), QPointF(5.4, -23));
    p.setPen(QPen(QColor(20, 24, 50, 160), 0.6));
    p.drawLine(QPointF(0, -39), QPointF(0, -25));

    // Raised right arm.
    p.setPen(QPen(outline, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arm path is stroked twice, 4.6 dark then 3.0 light, leaving (4.6 - 3.0) / 2 = 0.8 of
    // outline on each side. The dark round cap at (14, -51), radius 2.3, covers the sword's lower
    // end at (14.5, -53).
    QPainterPath arm;
    arm.moveTo(8, -37);
    arm.lineTo(13, -44);
    arm.lineTo(14, -51);
    p.drawPath(arm);
    p.setPen(QPen(QColor(120, 136, 184), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(arm);
    p.setPen(QPen(QColor(230, 176, 70), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, -51), QPointF(18, -54));

    // Shoulder plates.
    p.setPen(edge);
    p.setBrush(steel(-14, -4));
    p.drawEllipse(QPointF(-9, -38.5), 5, 3.6);
    p.setBrush(steel(4, 14));
    p.drawEllipse(QPointF(9, -38.5), 5, 3.6);

    // Helmet with a glowing visor slit and a plume flowing back.
    QPainterPath plume;
    // The plume comes before the helmet so the helmet ellipse, y -51.6 to -40.4, overlaps its
    // root.
    plume.moveTo(0, -52);
    plume.cubicTo(-6, -54, -11, -50, -12, -42);
    plume.cubicTo(-9, -46, -5, -48, 0, -49);
    plume.closeSubpath();
    p.setBrush(QColor(236, 110, 30));
    p.drawPath(plume);
    p.setBrush(steel(-5, 5));
    p.drawEllipse(QPointF(0, -46), 4.6, 5.6);
    p.setPen(QPen(QColor(255, 226, 130), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-2.4, -46), QPointF(2.6, -46));
    p.setPen(QPen(QColor(20, 24, 50), 0.7));
    p.drawLine(QPointF(0.2, -45), QPointF(0.2, -41.5));

    // Kite shield on the left arm: blue, gold rim, orange star.
    QPainterPath shield;
    shield.moveTo(-18, -33);
    shield.lineTo(-8, -33);
    shield.lineTo(-8, -25);
    shield.quadTo(-9, -19, -13, -16);
    shield.quadTo(-17, -19, -18, -25);
    shield.closeSubpath();
    QLinearGradient blue(-18, -33, -8, -17);
    blue.setColorAt(0.0, QColor(70, 110, 210));
    blue.setColorAt(1.0, QColor(24, 40, 120));
    p.setPen(QPen(QColor(236, 186, 80), 1.0));
    p.setBrush(blue);
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 160, 50));
    // Eight vertices: four tips, at y -30 and -20 and at x -9.6 and -16.4, alternating with four
    // inner points near the centre.
    p.drawPath(polygonPath({{-13, -30},
                            {-11.8, -26.4},
                            {-9.6, -25.6},
                            {-11.8, -24.8},
                            {-13, -20},
                            {-14.2, -24.8},
                            {-16.4, -25.6},
                            {-14.2, -26.4}}));

    // Orange rim light on the edges that face the glow.
    p.setPen(QPen(rimLight, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each moveTo starts a separate stroke along the right-hand edges of the cuirass, the right
    // leg, the helmet and the right shoulder plate; the cuirass stroke repeats that polygon's
    // vertices.
    p.setBrush(Qt::NoBrush);
    QPainterPath edges;
    edges.moveTo(8, -40);
    edges.lineTo(6.5, -29);
    edges.lineTo(5, -21);
    edges.moveTo(6.2, -20.5);
    edges.lineTo(7, -10);
    edges.lineTo(8.6, -3);
    edges.moveTo(4.4, -49);
    edges.quadTo(5, -46, 4.2, -43);
    edges.moveTo(13.5, -39);
    edges.quadTo(14.4, -37, 13, -35.5);
    p.drawPath(edges);
    // restore undoes the translate, so the title and logo that follow draw in image pixels.
    p.restore();
}

void paintTitleLine(QPainter& p)
{
    // A dark band across the middle keeps the title readable over the sky.
    QLinearGradient band(0, 92, 0, 120);
    // Over the band's 28 rows from y 92, the 0.3 and 0.7 stops put full alpha 130 from y 100.4 to
    // 111.6, clear at both ends.
    band.setColorAt(0.0, QColor(0, 0, 20, 0));
    band.setColorAt(0.3, QColor(0, 0, 20, 130));
    band.setColorAt(0.7, QColor(0, 0, 20, 130));
    band.setColorAt(1.0, QColor(0, 0, 20, 0));
    p.fillRect(QRectF(kCanvas.left(), 92, kCanvas.width(), 28), band);

    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    font.setBold(true);
    const QString white = QStringLiteral("Kelvaron - ");
    const QString yellow = QStringLiteral("Databáze 1.4");
    QFontMetricsF fm(font);
    const double total = fm.horizontalAdvance(white + yellow);
    // Centring uses the advance of both parts together, x = (264 - total) / 2; the frame is
    // equally wide on both sides, so this also centres on the canvas. The yellow part starts at x
    // plus the white part's advance, so the two join as one line.
    const double x = (kWidth - total) / 2.0;
    const double baseline = 112;

    QPainterPath whitePart;
    whitePart.addText(x, baseline, font, white);
    QPainterPath yellowPart;
    yellowPart.addText(x + fm.horizontalAdvance(white), baseline, font, yellow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    // Both shadows, offset 1.5, go down before either fill, so no shadow lies over a letter.
    p.drawPath(whitePart.translated(1.5, 1.5));
    p.drawPath(yellowPart.translated(1.5, 1.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(whitePart);
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(yellowPart);
}

void paintGameLogo(QPainter& p)
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(30);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    QPainterPath title;
    title.addText(0, 0, font, QStringLiteral("IRON SPIRE"));
    const QRectF tb = title.boundingRect();
    // addText put the baseline at y 0; this shift uses the bounding box to centre the letters
    // across the image and rest their lowest point on y 182.
    title.translate((kWidth - tb.width()) / 2.0 - tb.left(), 182 - tb.bottom());
    const QRectF pb = title.boundingRect();

    // Silver: bright top, a dark horizon line through the middle, a lighter
    // lower half, like polished metal reflecting the sky.
    QLinearGradient silver(0, pb.top(), 0, pb.bottom());
    silver.setColorAt(0.00, QColor(255, 255, 255));
    silver.setColorAt(0.40, QColor(196, 202, 214));
    silver.setColorAt(0.50, QColor(96, 102, 118));
    silver.setColorAt(0.56, QColor(150, 156, 172));
    silver.setColorAt(1.00, QColor(236, 240, 248));

    p.setBrush(Qt::NoBrush);
    // Three passes: a 3-wide dark stroke offset (1, 1.5) as a shadow, a 1.6-wide outline, then the
    // silver fill, which covers the outline's inner half and leaves 0.8 showing outside.
    p.setPen(QPen(QColor(0, 0, 12, 200), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(title.translated(1, 1.5));
    p.setPen(QPen(QColor(30, 32, 44), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(title);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPath(title);

    // Thin rules either side of a small subtitle under it.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(7);
    small.setBold(true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    const QString sub = QStringLiteral("THE LAST BASTION");
    QFontMetricsF fm(small);
    // The 1.5 tracking also follows the last letter, so it is taken off before centring, as
    // drawLogo does.
    const double w = fm.horizontalAdvance(sub) - 1.5;
    const double sx = (kWidth - w) / 2.0;
    p.setFont(small);
    p.setPen(QColor(206, 212, 226));
    p.drawText(QPointF(sx, 192), sub);
    p.setPen(QPen(QColor(170, 176, 192), 0.8));
    // Each rule is 24 pixels long and ends 6 pixels from the text, centred on pixel row 189, 2.5
    // above the baseline.
    p.drawLine(QPointF(sx - 30, 189.5), QPointF(sx - 6, 189.5));
    p.drawLine(QPointF(sx + w + 6, 189.5), QPointF(sx + w + 30, 189.5));
}

void paintFrame(QPainter& p)
{
    // Gilded frame: dark outer line, a bronze moulding, a light inner bevel
    // and a dark line against the painting.
    const QRectF outer(0.5, 0.5, kWidth - 1, kHeight - 1);
    QLinearGradient bronze(0, 0, kWidth, kHeight);
    bronze.setColorAt(0.0, QColor(236, 170, 70));
    bronze.setColorAt(0.5, QColor(170, 100, 30));
    bronze.setColorAt(1.0, QColor(230, 150, 56));
    QPainterPath frame;
    // Two rectangles in one path fill with the default odd-even rule, so the canvas is a hole and
    // only the 6-pixel border gets bronze.
    frame.addRect(QRectF(0, 0, kWidth, kHeight));
    frame.addRect(kCanvas);
    p.setPen(Qt::NoPen);
    p.setBrush(bronze);
    p.drawPath(frame);
    p.setBrush(Qt::NoBrush);
    // The .5 offsets centre each 1-pixel line on a pixel column and row: the outer line on 0 and
    // 263, the bevel on 2 and 261, the inner line on 5 and 258, just outside the canvas.
    p.setPen(QPen(QColor(50, 24, 6), 1.0));
    p.drawRect(outer);
    p.setPen(QPen(QColor(255, 222, 150), 1.0));
    p.drawRect(QRectF(2.5, 2.5, kWidth - 5, kHeight - 5));
    p.setPen(QPen(QColor(40, 20, 4), 1.0));
    p.drawRect(kCanvas.adjusted(-0.5, -0.5, 0.5, 0.5));
}

}  // namespace

QImage drawStartPicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The clip keeps the whole scene inside the canvas; it stays on for every scene layer and is
    // switched off only for the frame, which lies outside it.
    p.setClipRect(kCanvas);
    paintSky(p);
    paintPlanets(p);
    paintRidges(p);
    paintPeak(p);
    // The figure comes after the peak so it stands over the summit, and the title line and logo
    // come last so they lie over everything in the scene.
    paintFigure(p);
    paintTitleLine(p);
    paintGameLogo(p);
    p.setClipping(false);
    paintFrame(p);
    p.end();
    return image;
}

}  // namespace kvart
