#pragma once
#include "window/Design.h"

#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The pictures built into the program. They are stored decoded, as pixel
// files (assets/PixelFile.h), and shown straight from the program's own
// memory: no image decoder is loaded. Each is made once and then shared.
namespace pictures {

// The picture of a role; a null pixmap for Art::None.
QPixmap picture(design::Art art);
const QIcon& windowIcon();
// The hand over the menu labels and the links, hot spot at the finger tip.
const QCursor& handCursor();

}  // namespace pictures
