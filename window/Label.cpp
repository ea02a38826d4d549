#include "window/Label.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

Label::Label(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void Label::setTextColor(const QColor& color)
{
    textColor_ = color;
    update();
}

void Label::setAlignment(Qt::Alignment horizontal)
{
    alignment_ = horizontal;
    update();
}

void Label::setOpaque(bool opaque)
{
    if (opaque == opaque_)
        return;
    opaque_ = opaque;
    update();
}

void Label::setBackColor(const QColor& color)
{
    backColor_ = color;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (opaque_)
        painter.fillRect(rect(), backColor_);
    painter.setPen(textColor_);
    painter.setFont(font());
    // Blanks at either end of a caption are part of its layout, so they
    // count for the alignment too.
    QTextOption option(alignment_ | Qt::AlignTop);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setWrapMode(QTextOption::NoWrap);
    // The captions were fitted to their rectangles with the metrics of
    // another renderer; where ours come out a few per cent wider, the text
    // is narrowed to fit rather than cut off.
    QRectF box(rect());
    const qreal needed = QFontMetricsF(font()).horizontalAdvance(caption_, option);
    if (needed > box.width() && needed <= box.width() * 1.1) {
        painter.scale(box.width() / needed, 1.0);
        box.setWidth(needed);
    }
    painter.drawText(box, caption_, option);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

void Label::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMove();
}
