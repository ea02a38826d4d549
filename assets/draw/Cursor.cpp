// The hand cursor: a hand pointing up with the index finger, the other
// fingers curled, the thumb along the left. Black outline, white fill and
// transparent elsewhere, set pixel by pixel. The tip of the finger is at
// column 6, row 1, the cursor's hot spot.
#include "Drawings.h"

#include <array>

namespace kvart {

namespace {

// '#' black, 'o' white, anything else transparent.
constexpr std::array<const char*, 23> kHand{
    "                    ", "     ###            ", "    #ooo#           ", "    #ooo#           ",
    "    #ooo#           ", "    #ooo#           ", "    #ooo#           ", "    #ooo####        ",
    "    #ooo#ooo###     ", "    #ooo#ooo#oo###  ", "    #ooo#ooo#oo#oo# ", " ## #ooo#ooo#oo#oo# ",
    "#oo##ooooooooooooo# ", "#ooo#ooooooooooooo# ", " #oo#ooooooooooooo# ", " #oooooooooooooooo# ",
    "  #ooooooooooooooo# ", "   #oooooooooooooo# ", "    #oooooooooooo#  ", "    #oooooooooooo#  ",
    "     #oooooooooo#   ", "     ############   ", "                    ",
};

}  // namespace

QImage drawHandCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < int(kHand.size()); ++y) {
        for (int x = 0; kHand[size_t(y)][x] != '\0'; ++x) {
            const char c = kHand[size_t(y)][x];
            if (c == '#')
                image.setPixel(x, y, qRgba(0, 0, 0, 255));
            else if (c == 'o')
                image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

}  // namespace kvart
