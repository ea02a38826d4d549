// The program's own start, as the program's main does it, with the start-up
// probe watching the window.

#include "FirstPaintProbe.h"

#include "window/Kelvaron.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    bench::StartMarks marks;
    QApplication app(argc, argv);
    marks.mark("app");
    Kelvaron window;
    marks.mark("window");
    bench::FirstPaintProbe probe(marks, window);
    window.show();
    marks.mark("shown");
    return app.exec();
}
