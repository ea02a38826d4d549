#include "window/Kelvaron.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while it connects to the display is held back: without a
// display, or with a graphic platform asked for that does not exist, Qt
// says a good deal and then gives up with an abort of its own and advice
// that does not fit. The user gets one line instead, naming what to set,
// and the program ends with status 1.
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

// The graphic platforms that were asked for (QT_QPA_PLATFORM, or Qt's own
// -platform option) and that Qt does not have, from what it said while it
// looked for them; none where one of them was there but could not start,
// which is the display's fault.
QStringList missingPlatforms()
{
    const QLatin1String notFound("Could not find the Qt platform plugin \"");
    QStringList names;
    for (const HeldMessage& m : *heldBack) {
        if (m.text.contains(QLatin1String("even though it was found")))
            return {};
        if (m.text.startsWith(notFound)) {
            const qsizetype end = m.text.indexOf(QLatin1Char('"'), notFound.size());
            names.append(m.text.mid(notFound.size(), end - notFound.size()));
        }
    }
    return names;
}

// The line for platforms that do not exist, naming those Qt has (its fatal
// message lists them).
QString noSuchPlatform(const QStringList& names, const QString& fatalText)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QStringLiteral("„%1“").arg(name));
    // QT_QPA_PLATFORM holds platforms as "name:options", several joined by ";".
    bool fromVariable = false;
    for (const QString& asked : qEnvironmentVariable("QT_QPA_PLATFORM").split(QLatin1Char(';')))
        fromVariable = fromVariable || names.contains(asked.section(QLatin1Char(':'), 0, 0));
    const QString source =
        fromVariable ? QStringLiteral("proměnná QT_QPA_PLATFORM") : QStringLiteral("volba -platform");
    QString line = names.size() == 1 ? QStringLiteral("kvdatabaze: grafická platforma %1, kterou určuje %2, neexistuje")
                                     : QStringLiteral("kvdatabaze: grafické platformy %1, které určuje %2, neexistují");
    line = line.arg(quoted.join(QLatin1String(", ")), source);
    const QLatin1String available("Available platform plugins are: ");
    const qsizetype from = fatalText.indexOf(available);
    if (from >= 0) {
        QString list = fatalText.mid(from + available.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
        if (list.endsWith(QLatin1Char('.')))
            list.chop(1);
        line += QStringLiteral("; dostupné jsou: ") + list;
    }
    return line + QStringLiteral(".\n");
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const QStringList missing = missingPlatforms();
        if (!missing.isEmpty())
            std::fputs(noSuchPlatform(missing, text).toUtf8().constData(), stderr);
        else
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
