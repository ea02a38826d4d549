#include "window/Kelvaron.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Kelvaron window;
    window.show();
    return app.exec();
}
