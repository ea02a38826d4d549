// The real window, offscreen, loading catalogues one after another as
// clicks on their menu labels do, and what each step costs in memory.
//
//   memory_probe <program folder> <step>...
//
// A step is a catalogue's name without ".dat" (Dema, Plne, ...): a click on
// its menu label; "drag": the first entry of the list dragged out, its text
// taken as a drop target takes it; or "limit+<MiB>": from now on the
// process may take at most that much more address space than it has (as
// `ulimit -v` limits it; a later limit replaces it). After every step one
// line:
//
//   <step> entries=<n> rss=<KiB> peak=<KiB> report=<the report, or ->
//
// rss is VmRSS after the step, peak the VmHWM during it (reset before it).

#include "Menu.h"
#include "ProcMemory.h"
#include "TestWindow.h"

#include "platform/ListBox.h"

#include <QApplication>
#include <QMimeData>

#include <cstdio>
#include <memory>

#include <sys/resource.h>

namespace {

// The menu label whose catalogue is <name>.dat.
const MenuRow* menuRowNamed(const QString& name)
{
    for (const MenuRow& row : menu()) {
        if (catalogueOf(row.label) == name + QStringLiteral(".dat"))
            return &row;
    }
    return nullptr;
}

// Lets the process take at most `mib` MiB more address space than it has
// now (the soft limit only, so a later step may set another).
bool limitAddressSpace(long mib)
{
    rlimit limit{};
    const long size = readProcMemory().sizeKiB;
    if (size < 0 || getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    limit.rlim_cur = rlim_t(size + mib * 1024) * 1024;
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max)
        return false;
    return setrlimit(RLIMIT_AS, &limit) == 0;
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
    TestWindow window(QString::fromLocal8Bit(argv[1]));
    window.settle();
    platform::ListBox& list = window.list();

    for (int i = 2; i < argc; ++i) {
        const QString step = QString::fromLocal8Bit(argv[i]);
        const qsizetype reportsBefore = window.errors().size();
        resetPeakMemory();
        if (step == QLatin1String("drag")) {
            std::unique_ptr<QMimeData> mime(list.model()->mimeData({list.model()->index(0, 0)}));
            if (!mime || mime->data(QStringLiteral("text/plain")).isEmpty()) {
                std::fprintf(stderr, "nothing to drag\n");
                return 2;
            }
        } else if (step.startsWith(QLatin1String("limit+"))) {
            bool number = false;
            const long mib = step.mid(6).toLong(&number);
            if (!number || !limitAddressSpace(mib)) {
                std::fprintf(stderr, "cannot set the address-space limit: %s\n", argv[i]);
                return 2;
            }
        } else if (const MenuRow* row = menuRowNamed(step)) {
            window.click(row->label);
        } else {
            std::fprintf(stderr, "no such step: %s\n", argv[i]);
            return 2;
        }
        window.settle();
        const QStringList reports = window.errors().mid(reportsBefore);
        const ProcMemory memory = readProcMemory();
        std::printf("%s entries=%d rss=%ld peak=%ld report=%s\n", argv[i], list.listCount(), memory.rssKiB,
                    memory.hwmKiB, reports.isEmpty() ? "-" : qPrintable(reports.join(QLatin1Char(' '))));
        std::fflush(stdout);
    }
    return 0;
}
