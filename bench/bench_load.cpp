// Loading benchmark: platform::loadCatalogue reading a catalogue of 32,767
// lines into a list box, against the least work that loading needs.
//
//   bench_load [runs]         (default 101 of each, interleaved)
//
// (a) floor:  CatalogueFloor (CatalogueFloor.h): the same file read with
//             read() in the same 64 KiB chunks, split at the same line ends,
//             each non-empty line's bytes kept in one buffer with the offset
//             where each ends. No fold, no decode.
// (b) load:   platform::loadCatalogue(list, path) into a platform::ListBox
//             that is never shown, emptied beforehand outside the timing. A
//             list box that is not shown lays nothing out and paints
//             nothing, so this is the loader (and the model's one reset at
//             its end), not the view; the click benchmark has the view.
// The two take turns, which one goes first alternating, after a few
// warm-ups; medians of the warm turns. The first load of each in the
// process (cold: its memory not yet touched) is shown beside them.
//
// Goal: the warm load at most 1.5x the floor.

#include "BenchCatalogue.h"
#include "BenchClock.h"
#include "CatalogueFloor.h"
#include "SetUp.h"

#include "platform/Catalogue.h"
#include "platform/EntryStore.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kLines = 32767;
constexpr double kGoal = 1.5;  // load / floor
constexpr int kWarmUps = 5;

struct Timing {
    double ms = 0;
    long faults = 0;
};

template <typename F>
Timing timed(F&& f)
{
    const long faults = bench::minorFaults();
    const std::int64_t t0 = bench::monotonicNs();
    f();
    const std::int64_t t1 = bench::monotonicNs();
    return Timing{(t1 - t0) / 1e6, bench::minorFaults() - faults};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;

    QTemporaryDir dir;
    if (!dir.isValid())
        setUpFailed(QStringLiteral("no temporary folder: ") + dir.errorString());
    const QString path = dir.filePath(QStringLiteral("Dema.dat"));
    const QByteArray catalogue = bench::makeCatalogue(kLines);
    writeFile(path, catalogue);
    const QByteArray encodedPath = QFile::encodeName(path);

    platform::ListBox list;  // never shown
    bench::CatalogueFloor floor;
    long floorEntries = 0;
    platform::CatalogueLoad load;
    auto runFloor = [&] { return timed([&] { floorEntries = floor.load(encodedPath.constData()); }); };
    auto runLoad = [&] {
        list.clear();
        return timed([&] { load = platform::loadCatalogue(list, path); });
    };
    auto check = [&] {
        if (floorEntries != kLines || load.failed() || list.listCount() != kLines) {
            std::fprintf(stderr, "a load went wrong: floor %ld entries, list %d (%s)\n", floorEntries, list.listCount(),
                         qPrintable(load.report));
            std::exit(2);
        }
    };

    // The first of each in the process, cold.
    const Timing coldLoad = runLoad();
    const Timing coldFloor = runFloor();
    check();
    // The floor holds what the list holds.
    const platform::EntryStore& store = list.entries().store();
    for (qsizetype i = 0; i < kLines; ++i) {
        const std::string_view kept = floor.entry(std::size_t(i));
        if (store.bytes(i) != QByteArrayView(kept.data(), qsizetype(kept.size()))) {
            std::fprintf(stderr, "the floor's entry %lld is not the list's\n", static_cast<long long>(i));
            return 2;
        }
    }

    std::vector<double> floorMs, floorFaults, loadMs, loadFaults;
    for (int i = -kWarmUps; i < runs; ++i) {
        Timing f;
        Timing l;
        if (i % 2) {
            f = runFloor();
            l = runLoad();
        } else {
            l = runLoad();
            f = runFloor();
        }
        check();
        if (i < 0)
            continue;
        floorMs.push_back(f.ms);
        floorFaults.push_back(double(f.faults));
        loadMs.push_back(l.ms);
        loadFaults.push_back(double(l.faults));
    }

    const double floorMed = bench::median(floorMs);
    const double loadMed = bench::median(loadMs);
    std::printf("bench_load: %d-line catalogue (%lld bytes), platform %s, %d runs each (interleaved, after %d "
                "warm-ups), medians\n\n",
                kLines, static_cast<long long>(catalogue.size()), qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")),
                runs, kWarmUps);
    auto row = [](const char* what, double med, const std::vector<double>& all, const std::vector<double>& faults) {
        std::printf("  %-48s %7.3f ms  (min %.3f, max %.3f), %.0f page faults\n", what, med, bench::minimum(all),
                    bench::maximum(all), bench::median(faults));
    };
    row("(a) floor: read(), split, keep the bytes", floorMed, floorMs, floorFaults);
    row("(b) loadCatalogue into a list box not shown", loadMed, loadMs, loadFaults);
    std::printf("  first of the process (cold): floor %.3f ms (%ld page faults), load %.3f ms (%ld page faults): "
                "%.2fx\n",
                coldFloor.ms, coldFloor.faults, coldLoad.ms, coldLoad.faults, coldLoad.ms / coldFloor.ms);
    std::printf("  one page fault on fresh memory costs %.2f us here\n", bench::pageFaultMicroseconds());

    const double ratio = loadMed / floorMed;
    const bool met = ratio <= kGoal;
    std::printf("\n  goal: warm load <= %.1fx the floor: %.2fx ... %s\n", kGoal, ratio, bench::verdict(met));
    return met ? 0 : 1;
}
