// The yardstick for the start-up benchmark: a Qt program that shows an empty
// frameless window of the main window's size and nothing else.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    bench::StartMarks marks;
    QApplication app(argc, argv);
    marks.mark("app");
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(641, 480);
    marks.mark("window");
    bench::FirstPaintProbe probe(marks, window);
    window.show();
    marks.mark("shown");
    return app.exec();
}
