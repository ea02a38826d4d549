// The author's photo for the info panel: a stylised head-and-shoulders
// portrait of a teenage boy in a dark sweater against a studio backdrop.
// Drawn four times larger and scaled down, so that it has the soft edges of
// a small photograph.
#include "Drawings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kvart {

namespace {

// All the paint functions below work in these units, which are the output's pixels; only drawPhoto
// uses kScale, so shapes can be changed without thinking about the larger canvas.
constexpr int kWidth = 50;
constexpr int kHeight = 67;
// With 4 the canvas is 200 x 268 pixels, and the smooth scale in drawPhoto folds each 4 x 4 block
// back into one pixel, which softens the antialiased edges further.
constexpr int kScale = 4;

const QColor kSkin(232, 190, 158);
const QColor kSkinShade(196, 146, 116);
const QColor kHair(70, 44, 28);

void paintBackdrop(QPainter& p)
{
    // Points farther than 46 units from (22, 24), such as the bottom right corner at about 51, get
    // the end colour, since the gradient pads past its radius.
    QRadialGradient backdrop(QPointF(22, 24), 46);
    backdrop.setColorAt(0.0, QColor(168, 184, 206));
    backdrop.setColorAt(1.0, QColor(70, 84, 112));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), backdrop);
}

void paintShoulders(QPainter& p)
{
    QPainterPath body;
    // The outline starts at (-2, 69) and ends at (52, 69), outside the 50 x 67 canvas, so no
    // antialiased edge shows along the sides or the bottom.
    body.moveTo(-2, kHeight + 2);
    body.lineTo(-1, 60);
    body.cubicTo(2, 53, 10, 50, 19, 48);
    body.lineTo(31, 48);
    body.cubicTo(40, 50, 48, 53, 51, 60);
    body.lineTo(52, kHeight + 2);
    body.closeSubpath();
    QLinearGradient wool(0, 48, 0, kHeight);
    wool.setColorAt(0.0, QColor(44, 70, 62));
    wool.setColorAt(1.0, QColor(22, 36, 32));
    p.setPen(Qt::NoPen);
    p.setBrush(wool);
    p.drawPath(body);

    // Neck, with a shadow under the chin.
    QLinearGradient neck(0, 38, 0, 52);
    // The shade at the chin, y 38, blends to full skin by y 45 and stays skin down to y 52, where
    // the collar drawn next overlaps it.
    neck.setColorAt(0.0, kSkinShade);
    neck.setColorAt(0.5, kSkin);
    p.setBrush(neck);
    p.drawRoundedRect(QRectF(20, 38, 10, 14), 3, 3);

    // White shirt collar in the sweater's V-neck.
    p.setBrush(QColor(236, 238, 240));
    // The collar's outer edge (18.5, 48), (25, 56), (31.5, 48) is also the vee's inner edge, so
    // the dark vee drawn after it borders the collar with no gap.
    QPainterPath collar;
    collar.moveTo(18.5, 48);
    collar.lineTo(25, 56);
    collar.lineTo(31.5, 48);
    collar.lineTo(29, 47);
    collar.lineTo(25, 52);
    collar.lineTo(21, 47);
    collar.closeSubpath();
    p.drawPath(collar);
    p.setBrush(QColor(30, 48, 42));
    QPainterPath vee;
    vee.moveTo(17, 48.5);
    vee.lineTo(25, 60);
    vee.lineTo(33, 48.5);
    vee.lineTo(31.5, 48);
    vee.lineTo(25, 56);
    vee.lineTo(18.5, 48);
    vee.closeSubpath();
    p.drawPath(vee);
}

void paintHead(QPainter& p)
{
    // Ears first, the face over them.
    p.setPen(Qt::NoPen);
    // The ears at x 13.8 and 36.2 with radius 2.2 reach past the head's sides at x 14 and 36, so
    // only their outer parts stay visible once the face covers them.
    p.setBrush(kSkinShade);
    p.drawEllipse(QPointF(13.8, 29), 2.2, 3.4);
    p.drawEllipse(QPointF(36.2, 29), 2.2, 3.4);

    // The face gradient is centred at x 23, left of the head's middle at 25, so the right side of
    // the face gets more of the shade colour.
    QRadialGradient face(QPointF(23, 26), 15);
    face.setColorAt(0.0, QColor(244, 206, 176));
    face.setColorAt(0.7, kSkin);
    face.setColorAt(1.0, kSkinShade);
    p.setBrush(face);
    QPainterPath head;
    head.moveTo(14, 24);
    head.cubicTo(14, 12, 36, 12, 36, 24);
    head.cubicTo(36, 34, 33, 41, 25, 43);
    head.cubicTo(17, 41, 14, 34, 14, 24);
    p.drawPath(head);

    // Hair: a rounded crown with a fringe swept to one side.
    QPainterPath hair;
    // The hair's lower edge runs back from (37, 28) through (33, 19) and (17, 18), so the closed
    // shape leaves the forehead below it uncovered.
    hair.moveTo(13, 28);
    hair.cubicTo(11, 14, 20, 9, 26, 9.5);
    hair.cubicTo(34, 10, 39, 16, 37, 28);
    hair.cubicTo(36, 24, 35, 21, 33, 19);
    hair.cubicTo(28, 22, 21, 21, 17, 18);
    hair.cubicTo(15.5, 21, 15, 24, 13, 28);
    hair.closeSubpath();
    QLinearGradient hairShine(14, 10, 34, 24);
    hairShine.setColorAt(0.0, QColor(110, 74, 46));
    hairShine.setColorAt(1.0, kHair);
    p.setBrush(hairShine);
    p.drawPath(hair);

    // Eyebrows, eyes, nose, mouth.
    p.setPen(QPen(QColor(80, 52, 34), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 25), QPointF(22.5, 24.4));
    p.drawLine(QPointF(27.5, 24.4), QPointF(31.5, 25));
    p.setPen(Qt::NoPen);
    // Each eye is three layered ellipses (white, iris, pupil), with the iris and pupil 0.3 to the
    // right of the white.
    p.setBrush(QColor(250, 250, 248));
    p.drawEllipse(QPointF(20.5, 28), 2.0, 1.2);
    p.drawEllipse(QPointF(29.5, 28), 2.0, 1.2);
    p.setBrush(QColor(70, 90, 110));
    p.drawEllipse(QPointF(20.8, 28), 1.1, 1.1);
    p.drawEllipse(QPointF(29.8, 28), 1.1, 1.1);
    p.setBrush(QColor(20, 20, 24));
    p.drawEllipse(QPointF(20.8, 28), 0.5, 0.5);
    p.drawEllipse(QPointF(29.8, 28), 0.5, 0.5);

    p.setPen(QPen(kSkinShade, 0.9, Qt::SolidLine, Qt::RoundCap));
    // With no brush the open nose and mouth paths are only stroked; a brush would fill them as
    // closed shapes.
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(25.5, 29);
    nose.lineTo(26.3, 33.5);
    nose.lineTo(24.5, 34);
    p.drawPath(nose);

    p.setPen(QPen(QColor(170, 96, 86), 1.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(22, 37.2);
    mouth.quadTo(25, 38.8, 28, 37.2);
    p.drawPath(mouth);
}

}  // namespace

QImage drawPhoto()
{
    QImage large(kWidth * kScale, kHeight * kScale, QImage::Format_RGB32);
    QPainter p(&large);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    paintBackdrop(p);
    paintShoulders(p);
    paintHead(p);
    // The painter must end before the image is read for scaling; the target is exactly a quarter
    // of the canvas in each direction, so ignoring the aspect ratio distorts nothing.
    p.end();
    return large.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace kvart
