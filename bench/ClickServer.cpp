/*
 * Runs one side of the click benchmark as a command loop. A FrameWatch on the window and list
 * times each click from the press to the frame with the list's rows. Each answer is flushed so the
 * driver, reading through a pipe, sees it at once.
 */
#include "ClickServer.h"

#include "BenchClock.h"
#include "FrameWatch.h"

#include <QAbstractItemView>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace bench {
namespace {

// How long the window must stay without a frame to count as settled.
constexpr int kQuietMs = 25;
constexpr int kTimeoutMs = 5000;

// Prints the reason to standard error and gives 2, which serveClicks returns as the exit status.
int failed(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return 2;
}

}  // namespace

int serveClicks(const ClickSide& side)
{
    FrameWatch watch(side.window, side.list, side.expectedRows);
    watch.settle(kQuietMs);
    resetPeakMemory();
    const QRect place = side.list.geometry();
    std::printf("ready %d %d %d %d\n", place.x(), place.y(), place.width(), place.height());
    std::fflush(stdout);

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        int turn = 0;
        if (std::strcmp(line, "quit\n") == 0) {
            return 0;
        } else if (std::strcmp(line, "memory\n") == 0) {
            const ProcMemory memory = readProcMemory();
            std::printf("memory %ld %ld %ld %ld\n", memory.rssKiB, memory.hwmKiB, memory.anonKiB, memory.fileKiB);
        } else if (std::sscanf(line, "click %d", &turn) == 1) {
            side.moveOver(turn);
            watch.settle(kQuietMs);
            // Armed only after the pointer's move has settled, so hover frames do not count as the
            // click's.
            watch.arm();
            const std::int64_t t0 = monotonicNs();
            side.click(turn);
            const std::int64_t call = monotonicNs() - t0;
            if (!watch.waitForRows(kTimeoutMs))
                return failed("the click did not bring a frame with the list's rows");
            watch.settle(kQuietMs);
            watch.disarm();
            const QString problem = side.problem();
            if (!problem.isEmpty())
                return failed(qPrintable(problem));
            // Each moment is printed relative to the press. One that did not happen is still 0 in
            // the watch and so prints as minus t0, a large negative number.
            std::printf("click %lld %lld %lld %lld %d %d %d\n", static_cast<long long>(watch.rowsFrameNs() - t0),
                        static_cast<long long>(watch.resetNs() - t0), static_cast<long long>(watch.firstFrameNs() - t0),
                        static_cast<long long>(call), watch.framesToRows(), watch.frames(), watch.rowsInFrame());
        } else {
            return failed("unknown command");
        }
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace bench
