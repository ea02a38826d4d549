// The real window, offscreen, loading catalogues one after another as
// clicks on their menu labels do, and what each step costs in memory.
//
//   memory_probe <program folder> <step>...
//
// A step is a catalogue's name without ".dat" (Dema, Plne, ...): a click on
// its menu label; or "drag": the first entry of the list dragged out, its
// text taken as a drop target takes it. After every step one line:
//
//   <step> entries=<n> rss=<KiB> peak=<KiB> report=<the report, or ->
//
// rss is VmRSS after the step, peak the VmHWM during it (reset before it).

#include "platform/AppPath.h"
#include "platform/ErrorReport.h"
#include "platform/ListBox.h"
#include "window/Categories.h"
#include "window/Kelvaron.h"
#include "window/Label.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

long statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

const Category* categoryNamed(const QString& name)
{
    for (const Category& c : categories()) {
        if (QLatin1String(c.file) == QStringLiteral("/Data/%1.dat").arg(name))
            return &c;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: memory_probe <program folder> <step>...\n");
        return 2;
    }
    platform::setAppPathForTesting(QString::fromLocal8Bit(argv[1]));
    QStringList reports;
    platform::setErrorSink([&reports](const QString& message) { reports << message; });
    Kelvaron window;
    window.show();
    QCoreApplication::processEvents();
    platform::ListBox& list = *window.lstSeznam();

    for (int i = 2; i < argc; ++i) {
        const QString step = QString::fromLocal8Bit(argv[i]);
        reports.clear();
        resetPeak();
        if (step == QLatin1String("drag")) {
            std::unique_ptr<QMimeData> mime(list.model()->mimeData({list.model()->index(0, 0)}));
            if (!mime || mime->data(QStringLiteral("text/plain")).isEmpty()) {
                std::fprintf(stderr, "nothing to drag\n");
                return 2;
            }
        } else if (const Category* c = categoryNamed(step)) {
            emit window.label(c->label)->click();
            (void)list.viewport()->grab();
        } else {
            std::fprintf(stderr, "no such step: %s\n", argv[i]);
            return 2;
        }
        QCoreApplication::processEvents();
        const long peak = statusKiB("VmHWM:");
        std::printf("%s entries=%d rss=%ld peak=%ld report=%s\n", argv[i], list.listCount(), statusKiB("VmRSS:"),
                    peak, reports.isEmpty() ? "-" : qPrintable(reports.join(QLatin1Char(' '))));
        std::fflush(stdout);
    }
    return 0;
}
