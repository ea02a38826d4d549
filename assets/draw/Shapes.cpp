// Shapes that several pictures draw.
#include "Drawings.h"

namespace kvart {

// The first point opens the subpath with moveTo, each later point adds a straight edge, and
// closeSubpath adds the edge back to the first point.
QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

}  // namespace kvart
