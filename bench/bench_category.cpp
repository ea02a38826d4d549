// Category click benchmark: a catalogue of 32,767 lines, loaded by a click
// on a menu label of the real window, against the least any program must do
// to hold what the list holds.
//
//   bench_category [runs]     (default 21 of each, interleaved)
//
// (a) floor:  the file read as the program reads it (64 KiB read() calls
//             into one chunk), split at the same line ends (CR LF, lone
//             CR), the line limit counted, and each non-empty line copied
//             into one contiguous buffer and case-folded into a second with
//             the code page's fold, its end noted. No decode: the list
//             decodes only the rows it paints. Its buffers are kept from
//             one run to the next, as the list keeps its store.
// (b) click:  a mouse click through the window system on "Demoverze" or
//             "Plné hry" (alternately; both files hold the same catalogue),
//             and the event loop after it, until the list has painted: up
//             to the list's first painted screen. The pointer moves onto
//             the label beforehand, outside the timing.
// The two take turns, which one goes first alternating, after a few
// warm-ups. The first of each in the process, cold (memory not yet
// touched), is shown beside the warm medians; where page faults are dear
// (some virtual machines) the cold figures are mostly faults.
//
// Memory: VmRSS of the window at start (before the first click, with VmHWM
// reset there) against VmRSS and VmHWM with the category loaded, once and
// after a few more loads.

#include "BenchCatalogue.h"
#include "BenchClock.h"
#include "TestWindow.h"

#include "platform/CodePage.h"
#include "platform/ListBox.h"
#include "window/Categories.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 32767;
constexpr double kTimeGoal = 2.0;       // warm click / floor
constexpr double kMemoryGoalMiB = 8.0;  // loaded - at start
constexpr int kWarmUps = 3;
constexpr int kReloads = 8;
constexpr std::int64_t kPaintTimeoutNs = 5'000'000'000;

// The floor: what the list must end up holding, made with no more work than
// that takes.
class Floor {
public:
    static constexpr qsizetype kChunkSize = 64 * 1024;

    // The number of entries, -1 when the file can't be read.
    qsizetype load(const char* path)
    {
        bytes_.clear();
        ends_.assign(1, 0);
        lines_ = 0;
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat info;
        if (::fstat(fd, &info) != 0)
            return ::close(fd), -1;
        const auto size = size_t(info.st_size);
        bytes_.reserve(size);
        if (foldedCapacity_ < size) {
            folded_.reset(new char[size]);
            foldedCapacity_ = size;
        }
        ends_.reserve(std::min<size_t>(size / 2 + 1, kLines) + 1);

        bool afterCr = false;
        ssize_t n;
        while ((n = ::read(fd, chunk_.get(), size_t(kChunkSize))) > 0) {
            const char* p = chunk_.get();
            const char* const end = p + n;
            if (afterCr && *p == '\n')
                ++p;
            afterCr = false;
            while (p < end) {
                const auto* cr = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
                if (!cr) {
                    bytes_.append(p, size_t(end - p));
                    break;
                }
                bytes_.append(p, size_t(cr - p));
                if (!endLine())
                    return ::close(fd), -1;
                p = cr + 1;
                if (p == end)
                    afterCr = true;
                else if (*p == '\n')
                    ++p;
            }
        }
        ::close(fd);
        if (n < 0 || (qsizetype(bytes_.size()) > ends_.back() && !endLine()))
            return -1;
        return qsizetype(ends_.size()) - 1;
    }

    QByteArrayView folded(qsizetype i) const
    {
        return QByteArrayView(folded_.get() + ends_[size_t(i)], ends_[size_t(i) + 1] - ends_[size_t(i)]);
    }

private:
    bool endLine()
    {
        if (++lines_ > kLines || bytes_.size() > foldedCapacity_)
            return false;
        const qsizetype at = ends_.back();
        const qsizetype size = qsizetype(bytes_.size()) - at;
        if (size > 0) {
            platform::foldCodePage(QByteArrayView(bytes_.data() + at, size), folded_.get() + at);
            ends_.push_back(qsizetype(bytes_.size()));
        }
        return true;
    }

    std::unique_ptr<char[]> chunk_ = std::make_unique<char[]>(size_t(kChunkSize));
    std::string bytes_;
    // Room for the whole file, which no catalogue's entries outgrow.
    std::unique_ptr<char[]> folded_;
    size_t foldedCapacity_ = 0;
    std::vector<qsizetype> ends_;
    qsizetype lines_ = 0;
};

// Counts the paint events of the list's viewport, so the benchmark knows
// the forced repaint really painted.
class PaintCounter : public QObject {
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

struct Timing {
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
    QByteArray catalogue = bench::makeCatalogue(kLines);
    const qsizetype catalogueBytes = catalogue.size();
    bw.writeCatalogue(QStringLiteral("Dema.dat"), catalogue);
    bw.writeCatalogue(QStringLiteral("Plne.dat"), catalogue);
    catalogue = QByteArray();
    const QByteArray path = QFile::encodeName(bw.dataFolder() + QStringLiteral("/Dema.dat"));
    platform::ListBox& list = *bw.window().lstSeznam();
    PaintCounter painted;
    list.viewport()->installEventFilter(&painted);

    Floor floor;
    auto runFloor = [&] {
        const long faultsBefore = bench::minorFaults();
        const std::int64_t t0 = bench::monotonicNs();
        const qsizetype entries = floor.load(path.constData());
        const std::int64_t t1 = bench::monotonicNs();
        if (entries != kLines) {
            std::fprintf(stderr, "the floor read %lld entries\n", static_cast<long long>(entries));
            std::exit(2);
        }
        return Timing{(t1 - t0) / 1e6, (t1 - t0) / 1e6, bench::minorFaults() - faultsBefore};
    };

    auto clickAndPaint = [&](const Category& row) {
        bw.moveOver(row.label);
        bw.settle();
        const int paintsBefore = painted.count;
        const long faultsBefore = bench::minorFaults();
        const std::int64_t t0 = bench::monotonicNs();
        bw.clickHere(row.label);
        const std::int64_t t1 = bench::monotonicNs();
        // The event loop goes on as the program's would, until the list has
        // painted (the click may have come that far already).
        while (painted.count == paintsBefore && bench::monotonicNs() - t0 < kPaintTimeoutNs)
            QCoreApplication::processEvents();
        const std::int64_t t2 = bench::monotonicNs();
        const long faults = bench::minorFaults() - faultsBefore;
        if (list.listCount() != kLines || painted.count == paintsBefore || list.indexAt(QPoint(2, 2)).row() != 0
            || !bw.errors().isEmpty()) {
            std::fprintf(stderr, "the click did not load and paint the catalogue (%d entries, %d paints)\n",
                         list.listCount(), painted.count - paintsBefore);
            std::exit(2);
        }
        return Timing{(t2 - t0) / 1e6, (t1 - t0) / 1e6, faults};
    };

    // The floor's first run, cold. Its buffers stay, as the list's store
    // does; they count for the window at start.
    const Timing coldFloor = runFloor();

    // The first click, with the memory of the window at start before it.
    bw.settle();
    const bool peakReset = bench::resetPeakMemory();
    const bench::ProcMemory atStart = bench::readProcMemory();
    const Timing cold = clickAndPaint(demo);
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
    // The floor holds what the list holds, folded.
    for (int i : {0, 1, kLines / 2, kLines - 1}) {
        if (floor.folded(i) != QByteArrayView(platform::foldedCodePage(list.entries().store().bytes(i)))) {
            std::fprintf(stderr, "the floor's entry %d is not the list's\n", i);
            return 2;
        }
    }

    // (a) and (b) in turns, in warm memory.
    std::vector<double> floorMs, floorFaults, totalMs, clickMs, paintMs, faults;
    for (int i = -kWarmUps; i < runs; ++i) {
        Timing f;
        Timing c;
        if (i % 2) {
            f = runFloor();
            c = clickAndPaint(i % 4 == 1 ? demo : plne);
        } else {
            c = clickAndPaint(i % 4 == 0 ? demo : plne);
            f = runFloor();
        }
        if (i < 0)
            continue;
        floorMs.push_back(f.totalMs);
        floorFaults.push_back(double(f.faults));
        totalMs.push_back(c.totalMs);
        clickMs.push_back(c.clickMs);
        paintMs.push_back(c.totalMs - c.clickMs);
        faults.push_back(double(c.faults));
    }

    const double floorMed = bench::median(floorMs);
    const double totalMed = bench::median(totalMs);
    std::printf("bench_category: %d-line catalogue (%lld bytes, %.1f characters a line), platform %s, "
                "%d runs each (interleaved), medians\n\n",
                kLines, static_cast<long long>(catalogueBytes), double(catalogueBytes) / kLines - 2,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);
    std::printf("  (a) floor: read + split + copy and fold      %8.2f ms  (min %.2f, max %.2f)\n", floorMed,
                bench::minimum(floorMs), bench::maximum(floorMs));
    std::printf("        page faults                            %8.0f\n", bench::median(floorFaults));
    std::printf("  (b) category click to first painted list    %8.2f ms  (min %.2f, max %.2f)\n", totalMed,
                bench::minimum(totalMs), bench::maximum(totalMs));
    std::printf("        of which the click and its events      %8.2f ms\n", bench::median(clickMs));
    std::printf("        of which the events up to the paint    %8.2f ms\n", bench::median(paintMs));
    std::printf("        page faults                            %8.0f\n", bench::median(faults));
    std::printf("  first of the process (cold): floor %.2f ms, %ld page faults; click %.2f ms (click alone %.2f), "
                "%ld page faults: %.2fx\n",
                coldFloor.totalMs, coldFloor.faults, cold.totalMs, cold.clickMs, cold.faults,
                cold.totalMs / coldFloor.totalMs);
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
    std::printf("    above the start, %d more loads:      RSS %+.2f MiB, peak %+.2f MiB\n", kReloads, rssReloadedDelta,
                hwmReloadedDelta);

    const double ratio = totalMed / floorMed;
    const double rssMost = std::max(rssDelta, rssReloadedDelta);
    const double peakMost = std::max(hwmDelta, hwmReloadedDelta);
    const bool timeMet = ratio <= kTimeGoal;
    const bool rssMet = rssMost <= kMemoryGoalMiB;
    const bool peakMet = peakMost <= kMemoryGoalMiB;
    std::printf("\n  goal: warm click to painted list <= %.1fx the floor: %.2fx ... %s\n", kTimeGoal, ratio,
                bench::verdict(timeMet));
    std::printf("  goal: memory with the category loaded <= start + %.0f MiB: RSS %+.2f MiB at most ... %s\n",
                kMemoryGoalMiB, rssMost, bench::verdict(rssMet));
    std::printf("        and its peak while loading (VmHWM):                %+.2f MiB at most ... %s\n", peakMost,
                bench::verdict(peakMet));
    const bool memoryMet = rssMet && peakMet;
    return timeMet && memoryMet ? 0 : 1;
}
