#pragma once

// The two sides of the click benchmark, the program's window and the plain
// Qt program, are child processes of bench_click. Each serves the driver's
// commands, one a line on standard input, and answers on standard output:
//
//   click <turn>   one timed click (below); answers
//                  "click <total> <reset> <first> <call> <frames to rows> <frames> <rows>"
//                  with the moments in ns after the press: the frame with
//                  the list's rows done (total), the list's model reset
//                  with its entries, the first frame done, the press and
//                  release handled (call); frames up to the rows' frame and
//                  all of the click's; rows painted in the rows' frame
//   memory         answers "memory <VmRSS> <VmHWM> <RssAnon> <RssFile>" (KiB)
//   quit
//
// A click: the pointer moves onto what turn `turn` clicks and the window
// settles (untimed); the clock starts, the button is pressed and released
// there, and the event loop runs until the frame in which the list paints
// its new rows is done (FrameWatch.h); then the window settles again, and
// the frames that still come count for the click too.
//
// What goes wrong goes to standard error, and the child ends with status 2.

#include <QString>

#include <functional>

class QAbstractItemView;
class QWidget;

namespace bench {

struct ClickSide {
    QWidget& window;
    QAbstractItemView& list;
    int expectedRows;
    std::function<void(int turn)> moveOver;
    // Presses and releases the left button where the pointer is.
    std::function<void(int turn)> click;
    // What is not as it should be after a click; empty when all is well.
    std::function<QString()> problem;
};

// Resets the peak memory, says "ready <x> <y> <width> <height>" (the list's
// place in the window) and serves until "quit" or the end of the input.
// Gives the exit status.
int serveClicks(const ClickSide& side);

}  // namespace bench
