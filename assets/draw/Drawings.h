// Every picture the program ships, each drawn by its own file.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <initializer_list>

class QPainter;
class QRectF;

namespace kvart {

// A closed polygon through the points, in order.
QPainterPath polygonPath(std::initializer_list<QPointF> points);

// Full-window background, 640 x 480.
QImage drawBackground();

// Menu tabs and knobs on the background (menu bars file).
void paintMenuTabs(QPainter& p);

// The pictures laid over a menu tab: hover bar and selection bar 148 x 24,
// selection marker 11 x 11; and the plum highlight 65 x 16.
QImage drawHoverBar();
QImage drawSelectionBar();
QImage drawSelectionMarker();
QImage drawHighlight();

// The title logo: the name "Kelvaron" over a yellow underline, fitted to
// the given rectangle (title logo file). The background shows it with
// "databáze" below; the logo picture, 151 x 57, with "DATABÁZE".
void paintKelvaronName(QPainter& p, const QRectF& box);
void paintBackgroundTitle(QPainter& p);
QImage drawLogo();

// Start picture, 264 x 204.
QImage drawStartPicture();

// Author's photo, 50 x 67.
QImage drawPhoto();

// Window icon, 32 x 32, 16 colours (Format_Indexed8, 16-entry table; the
// pixels outside the drawing are transparent).
QImage drawIcon();

// Hand cursor, 32 x 32: black, white and transparent only. Hot spot (6, 1).
QImage drawHandCursor();

}  // namespace kvart
