#pragma once
#include <QCursor>
#include <QIcon>
#include <QPixmap>

// The pictures built into the program. They are stored decoded, as pixel
// files (PixelFile.h), and shown straight from the program's own memory: no
// image decoder is loaded. Each is made once and then shared.
namespace embedded {

// What each drawn picture is for.
enum class Role { Background, Start, Logo, Photo, HoverBar, SelectionBar, SelectionMarker, Highlight };

// The picture of a role; every control of the role shows this one.
QPixmap pixmap(Role role);
const QIcon& windowIcon();
// The hand over the menu labels and the links, hot spot at the finger tip.
const QCursor& handCursor();

}  // namespace embedded
