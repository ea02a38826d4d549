/*
 * Paints a pixmap at its own size from the top-left corner, or scaled to the widget, and reports
 * mouse moves as a signal.
 */
#include "window/Picture.h"

#include <QPainter>

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setPicture(const QPixmap& pixmap, bool stretch)
{
    pixmap_ = pixmap;
    stretch_ = stretch;
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), pixmap_);
    else
        painter.drawPixmap(0, 0, pixmap_);
}

void Picture::mouseMoveEvent(QMouseEvent*)
{
    emit mouseMove();
}
