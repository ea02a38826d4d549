// The yardstick for the start-up benchmark: a Qt program that shows a
// frameless window of the main window's size with one line of text in a
// QLabel, and nothing else. Any window that shows text pays for setting up
// its fonts; this one does so too.

#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    bench::StartMarks marks;
    QApplication app(argc, argv);
    marks.mark("app");
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(641, 480);
    QLabel line(QStringLiteral("KV - Databáze"), &window);
    line.move(8, 8);
    marks.mark("window");
    bench::FirstPaintProbe probe(marks, window);
    window.show();
    marks.mark("shown");
    return app.exec();
}
