#include "window/Kelvaron.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while it connects to the display is held back: without a
// display Qt says a good deal and then gives up with an abort of its own
// and advice that does not fit. The user gets one line instead, and the
// program ends with status 1.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
QList<HeldMessage>* heldBack = nullptr;
QtMessageHandler previousHandler = nullptr;

// Hands what was held back to the handler from before, once it is back.
void sayHeldBack()
{
    for (const HeldMessage& m : *heldBack)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    heldBack->clear();
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fputs("kvdatabaze: nelze otevřít displej; nastavte proměnnou DISPLAY na běžící X server "
                   "(např. DISPLAY=:0).\n",
                   stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Any other failure is told as Qt tells it.
        qInstallMessageHandler(previousHandler);
        sayHeldBack();
        qt_message_output(type, context, text);
        return;
    }
    heldBack->append({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

int main(int argc, char* argv[])
{
    QList<HeldMessage> held;
    heldBack = &held;
    previousHandler = qInstallMessageHandler(holdBack);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    // Connected after all: what was held back is said now.
    sayHeldBack();
    heldBack = nullptr;

    Kelvaron window;
    window.show();
    return app.exec();
}
