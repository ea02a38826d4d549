// Category click benchmark: a catalogue of 32,767 lines, loaded by a click
// on a menu label of the real window, against the least any program must do
// with that file: read it, split it into lines and decode every line.
//
//   bench_category [runs]     (default 21 of each)
//
// (a) floor:  QFile::readAll, split at CR LF, QStringDecoder("windows-1250")
//             on every line into a QStringList.
// (b) click:  a mouse click through the window system on "Demoverze" or
//             "Plné hry" (alternately; both files hold the same catalogue),
//             then a forced repaint of the list: up to the list's first
//             painted screen. The pointer moves onto the label beforehand,
//             outside the timing.
// Both are timed in warm memory (see below); the first of each, cold, is
// shown too. Where page faults are dear (some virtual machines) the cold
// figures are mostly faults.
//
// Memory: VmRSS of the window at start (before the first click, with VmHWM
// reset there) against VmRSS and VmHWM with the category loaded, once and
// after a few more loads.

#include "BenchClock.h"
#include "BenchCatalogue.h"
#include "TestWindow.h"

#include "platform/ListBox.h"
#include "window/Categories.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kLines = 32767;
constexpr double kTimeGoal = 2.0;       // click / floor
constexpr double kMemoryGoalMiB = 8.0;  // loaded - at start
constexpr int kWarmUps = 3;
constexpr int kReloads = 8;

QStringList readDecoded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
    QStringList lines;
    lines.reserve(qsizetype(std::count(data.begin(), data.end(), '\n')));
    const char* p = data.constData();
    const char* const end = p + data.size();
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        const char* next = lf ? lf + 1 : end;
        const char* lineEnd = lf && lf > p && lf[-1] == '\r' ? lf - 1 : (lf ? lf : end);
        lines.append(decoder.decode(QByteArrayView(p, lineEnd - p)));
        p = next;
    }
    return lines;
}

// Counts the paint events of the list's viewport, so the benchmark knows
// the forced repaint really painted.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

struct ClickTime {
    double totalMs = 0;
    double clickMs = 0;  // the click alone: handler and load
    long faults = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    TestWindow bw;
    const Category& demo = categories()[0];
    const Category& plne = categories()[1];
    qsizetype catalogueBytes = 0;
    {
        const QByteArray catalogue = bench::makeCatalogue(kLines);
        catalogueBytes = catalogue.size();
        bw.writeCatalogue(QStringLiteral("Dema.dat"), catalogue);
        bw.writeCatalogue(QStringLiteral("Plne.dat"), catalogue);
    }
    const QString path = bw.dataFolder() + QStringLiteral("/Dema.dat");
    platform::ListBox& list = *bw.window().lstSeznam();
    PaintCounter painted;
    list.viewport()->installEventFilter(&painted);

    // The floor's first run: the file read and decoded cold, as a program
    // would on its first load.
    double coldFloorMs = 0;
    long coldFloorFaults = 0;
    {
        const long faultsBefore = bench::minorFaults();
        const std::int64_t t0 = bench::monotonicNs();
        const QStringList lines = readDecoded(path);
        coldFloorMs = (bench::monotonicNs() - t0) / 1e6;
        coldFloorFaults = bench::minorFaults() - faultsBefore;
        if (lines.size() != kLines) {
            std::fprintf(stderr, "the floor read %lld lines\n", static_cast<long long>(lines.size()));
            return 2;
        }
    }
    // What the floor freed goes back to the system, so that it neither
    // counts for the window at start nor hides what the click takes.
    malloc_trim(0);

    auto clickAndPaint = [&](const Category& row) {
        bw.moveOver(row.label);
        bw.settle();
        const int paintsBefore = painted.count;
        const long faultsBefore = bench::minorFaults();
        const std::int64_t t0 = bench::monotonicNs();
        bw.clickHere(row.label);
        const std::int64_t t1 = bench::monotonicNs();
        list.viewport()->repaint();
        const std::int64_t t2 = bench::monotonicNs();
        const long faults = bench::minorFaults() - faultsBefore;
        if (list.listCount() != kLines || painted.count == paintsBefore || list.indexAt(QPoint(2, 2)).row() != 0
            || !bw.errors().isEmpty()) {
            std::fprintf(stderr, "the click did not load and paint the catalogue (%d entries, %d paints)\n",
                         list.listCount(), painted.count - paintsBefore);
            std::exit(2);
        }
        return ClickTime{(t2 - t0) / 1e6, (t1 - t0) / 1e6, faults};
    };

    // The first click, with the memory of the window at start before it.
    bw.settle();
    const bool peakReset = bench::resetPeakMemory();
    const bench::ProcMemory atStart = bench::readProcMemory();
    const ClickTime cold = clickAndPaint(demo);
    const bench::ProcMemory loaded = bench::readProcMemory();
    bw.settle();
    const bench::ProcMemory settled = bench::readProcMemory();
    // Loading again frees the old entries first; what the heap keeps of
    // them shows after a few reloads.
    for (int i = 0; i < kReloads; ++i) {
        clickAndPaint(i % 2 ? demo : plne);
        bw.settle();
    }
    const bench::ProcMemory reloaded = bench::readProcMemory();

    // (b) The click. Its buffers are large; once one has been freed the
    // heap keeps blocks of that size, so from the second load on the click
    // works in memory that is already there.
    std::vector<double> totalMs, clickMs, paintMs, faults;
    for (int i = 0; i < runs; ++i) {
        const ClickTime t = clickAndPaint(i % 2 ? demo : plne);
        totalMs.push_back(t.totalMs);
        clickMs.push_back(t.clickMs);
        paintMs.push_back(t.totalMs - t.clickMs);
        faults.push_back(double(t.faults));
    }

    // (a) The floor, last, since the heap is set up for it here for good.
    // Its tens of thousands of small strings, all freed together, would
    // otherwise go back to the system after every run and be faulted in
    // anew by the next: the floor is to count the work, in memory as warm
    // as the click's.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    std::vector<double> floorMs, floorFaults;
    for (int i = -kWarmUps; i < runs; ++i) {
        const long faultsBefore = bench::minorFaults();
        const std::int64_t t0 = bench::monotonicNs();
        const QStringList lines = readDecoded(path);
        const std::int64_t t1 = bench::monotonicNs();
        if (lines.size() != kLines)
            return 2;
        if (i >= 0) {
            floorMs.push_back((t1 - t0) / 1e6);
            floorFaults.push_back(double(bench::minorFaults() - faultsBefore));
        }
    }

    const double floorMed = bench::median(floorMs);
    const double totalMed = bench::median(totalMs);
    std::printf("bench_category: %d-line catalogue (%lld bytes, %.1f characters a line), platform %s, "
                "%d runs each, medians\n\n",
                kLines, static_cast<long long>(catalogueBytes), double(catalogueBytes) / kLines - 2,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);
    std::printf("  (a) floor: read + split + decode all lines  %8.2f ms  (min %.2f, max %.2f)\n", floorMed,
                bench::minimum(floorMs), bench::maximum(floorMs));
    std::printf("        page faults                            %8.0f\n", bench::median(floorFaults));
    std::printf("  (b) category click to first painted list    %8.2f ms  (min %.2f, max %.2f)\n", totalMed,
                bench::minimum(totalMs), bench::maximum(totalMs));
    std::printf("        of which the click (handler, load)     %8.2f ms\n", bench::median(clickMs));
    std::printf("        of which the forced repaint            %8.2f ms\n", bench::median(paintMs));
    std::printf("        page faults                            %8.0f\n", bench::median(faults));
    std::printf("  first of the run (cold): floor %.2f ms, %ld page faults; click %.2f ms (click alone %.2f), "
                "%ld page faults\n",
                coldFloorMs, coldFloorFaults, cold.totalMs, cold.clickMs, cold.faults);
    std::printf("  one page fault on fresh memory costs %.2f us here\n", bench::pageFaultMicroseconds());

    std::printf("\n  %-30s %7s  %7s\n", "memory (MiB)", "VmRSS", "VmHWM");
    auto row = [](const char* what, const bench::ProcMemory& m) {
        std::printf("    %-28s %7.2f  %7.2f\n", what, bench::mib(m.rssKiB), bench::mib(m.hwmKiB));
    };
    row("window at start", atStart);
    row("right after the first load", loaded);
    row("after events settled", settled);
    row(qPrintable(QStringLiteral("after %1 more loads").arg(kReloads)), reloaded);
    if (!peakReset)
        std::printf("    (VmHWM could not be reset: the peaks include what came before the start)\n");
    // Everything against what the window held at start.
    const double rssDelta = bench::mib(settled.rssKiB - atStart.rssKiB);
    const double rssReloadedDelta = bench::mib(reloaded.rssKiB - atStart.rssKiB);
    const double hwmDelta = bench::mib(loaded.hwmKiB - atStart.rssKiB);
    const double hwmReloadedDelta = bench::mib(reloaded.hwmKiB - atStart.rssKiB);
    std::printf("    above the start, loaded once:       RSS %+.2f MiB, peak %+.2f MiB\n", rssDelta, hwmDelta);
    std::printf("    above the start, %d more loads:      RSS %+.2f MiB, peak %+.2f MiB\n", kReloads,
                rssReloadedDelta, hwmReloadedDelta);

    const double ratio = totalMed / floorMed;
    const double rssMost = std::max(rssDelta, rssReloadedDelta);
    const double peakMost = std::max(hwmDelta, hwmReloadedDelta);
    const bool timeMet = ratio <= kTimeGoal;
    const bool rssMet = rssMost <= kMemoryGoalMiB;
    const bool peakMet = peakMost <= kMemoryGoalMiB;
    std::printf("\n  goal: click to painted list <= %.1fx the floor: %.2fx ... %s\n", kTimeGoal, ratio,
                bench::verdict(timeMet));
    std::printf("  goal: memory with the category loaded <= start + %.0f MiB: RSS %+.2f MiB at most ... %s\n",
                kMemoryGoalMiB, rssMost, bench::verdict(rssMet));
    std::printf("        and its peak while loading (VmHWM):                %+.2f MiB at most ... %s\n", peakMost,
                bench::verdict(peakMet));
    const bool memoryMet = rssMet && peakMet;
    return timeMet && memoryMet ? 0 : 1;
}
