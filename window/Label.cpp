#include "window/Label.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

Label::Label(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    const bool first = caption_.isEmpty() && announced_.isEmpty();
    caption_ = caption;
    advance_ = -1;
    update();
    if (first) {
        announced_ = caption;
        return;
    }
    // The caption is the label's name to assistive technology (a screen
    // reader follows the count so). It hears of a change once the handler
    // that made it is done, as the user sees it: a count set to "0" and then
    // to the number of entries in one click is one change, or none.
    if (!announcePending_) {
        announcePending_ = true;
        QMetaObject::invokeMethod(this, &Label::announceCaption, Qt::QueuedConnection);
    }
}

void Label::announceCaption()
{
    announcePending_ = false;
    if (caption_ == announced_)
        return;
    announced_ = caption_;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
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
    if (advance_ < 0)
        advance_ = QFontMetricsF(font()).horizontalAdvance(caption_, option);
    const qreal needed = advance_;
    if (needed > box.width() && needed <= box.width() * 1.1) {
        painter.scale(box.width() / needed, 1.0);
        box.setWidth(needed);
    }
    painter.drawText(box, caption_, option);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        advance_ = -1;
    QWidget::changeEvent(event);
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

// The second press of a double click is no new press: a double click gives
// one click, the first. A later press, after the double click, arms a click
// again.
void Label::mouseDoubleClickEvent(QMouseEvent*)
{
    pressed_ = false;
}
