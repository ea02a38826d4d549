// Start-up benchmark: the time from starting the program to its window's
// first painted frame, and the memory it holds then, against a bare Qt
// program that shows a frameless window of the same size with one line of
// text in a QLabel.
//
// Both programs are started as child processes, alternately, with
// KV_BENCH_FIRST_PAINT set; each prints CLOCK_MONOTONIC moments of its start
// (see FirstPaintProbe.h) and quits after its first frame. The driver takes
// the moment just before posix_spawn as the start. The children run on the
// platform QT_QPA_PLATFORM names, offscreen unless told otherwise; the time
// goal holds under a real X server (xcb), where a window is really made and
// shown, and is only reported elsewhere. The memory goal holds everywhere.
//
//   bench_startup [runs]      (default 20 runs of each, after 2 warm-ups)

#include "BenchClock.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The children get this environment, so they inherit the QT_QPA_PLATFORM and KV_BENCH_FIRST_PAINT
// values that main sets before the first spawn.
extern char** environ;

namespace {

// Compared with the ratio of the median totals: with a bare median of 200 ms, the real program
// passes up to 250 ms.
constexpr double kTimeGoal = 1.25;      // real / bare, under xcb
// Compared with the difference between the two programs' median VmHWM, in MiB.
constexpr double kMemoryGoalMiB = 8.0;  // real - bare
constexpr int kWarmUps = 2;
// Counted from the spawn moment until both pipes close; once it passes, the child is killed and
// the run fails.
constexpr int kTimeoutMs = 30000;

// One child's run. It is ok only when parse found all six marks and a positive VmHWM, and the
// child exited with status 0; -1 marks a figure that was never read.
struct Run {
    bool ok = false;
    std::int64_t startNs = 0;
    std::map<std::string, std::int64_t> marks;
    long hwmKiB = -1;
    long rssKiB = -1;
    long maxRssKiB = -1;  // wait4, over the child's whole life
    long faults = -1;     // wait4: minor page faults, whole life
    std::string errors;

    double msTo(const std::string& mark) const { return msBetween("", mark); }
    // An empty from means the driver's spawn moment. marks.at throws for a missing mark, which
    // cannot happen here because main stops at the first run that is not ok.
    double msBetween(const std::string& from, const std::string& to) const
    {
        const std::int64_t a = from.empty() ? startNs : marks.at(from);
        return (marks.at(to) - a) / 1e6;
    }
};

// Reads whitespace-separated tokens: "mark <name> <ns>", "vm-hwm-kib <n>" and "vm-rss-kib <n>",
// skipping any other token one at a time. run is taken by value and returned, so the spawn moment
// and the wait4 figures already in it are kept.
Run parse(const std::string& output, Run run)
{
    std::istringstream in(output);
    std::string key;
    while (in >> key) {
        if (key == "mark") {
            std::string name;
            long long ns = 0;
            in >> name >> ns;
            run.marks[name] = ns;
        } else if (key == "vm-hwm-kib") {
            in >> run.hwmKiB;
        } else if (key == "vm-rss-kib") {
            in >> run.rssKiB;
        }
    }
    // A single missing mark leaves ok false.
    for (const char* needed : {"main", "app", "window", "shown", "paint", "frame"}) {
        if (!run.marks.count(needed))
            return run;
    }
    run.ok = run.hwmKiB > 0;
    return run;
}

// Spawns the program with its stdout and stderr on pipes, drains both until they close or the
// deadline passes, then reaps the child with wait4 to get its resource usage.
Run runOnce(const std::string& program)
{
    Run run;
    int out[2];
    int err[2];
    // O_CLOEXEC keeps every pipe end out of the child; dup2 does not copy that flag, so the child
    // still gets the write ends as descriptors 1 and 2.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        run.errors = "pipe failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};

    pid_t pid = 0;
    // Taken just before the spawn, so the measured time includes the fork and exec.
    run.startNs = bench::monotonicNs();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write ends, or the reads would never see end of file after the
    // child exits.
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        run.errors = "cannot start " + program;
        return run;
    }

    std::string output;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    const std::int64_t deadline = run.startNs + std::int64_t(kTimeoutMs) * 1'000'000;
    while (open > 0) {
        // Milliseconds left before the deadline. Either none left or a poll that returns 0 or an
        // error kills the child and ends the loop.
        const int left = int((deadline - bench::monotonicNs()) / 1'000'000);
        if (left <= 0 || poll(fds, 2, left) <= 0) {
            kill(pid, SIGKILL);
            run.errors += "timed out\n";
            break;
        }
        for (pollfd& p : fds) {
            if (p.fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[4096];
            const ssize_t n = read(p.fd, buffer, sizeof buffer);
            // A read of 0 (end of file) or an error closes that pipe; the loop ends once both are
            // closed.
            if (n <= 0) {
                close(p.fd);
                p.fd = -1;
                --open;
            } else {
                (p.fd == out[0] ? output : run.errors).append(buffer, size_t(n));
            }
        }
    }
    // Only pipes left open by a timeout are still open here.
    for (pollfd& p : fds) {
        if (p.fd >= 0)
            close(p.fd);
    }

    int status = 0;
    rusage usage{};
    // Reached after a kill too, so the child is always reaped. On Linux ru_maxrss is in KiB.
    if (wait4(pid, &status, 0, &usage) == pid) {
        run.maxRssKiB = usage.ru_maxrss;
        run.faults = usage.ru_minflt;
    }
    run = parse(output, run);
    // A crash or a non-zero exit fails the run even when every mark arrived.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        run.ok = false;
    return run;
}

// One program's kept runs. values applies a row's function to each run, and med takes the median
// of those values.
struct Series {
    std::string name;
    std::string program;
    std::vector<Run> runs;

    std::vector<double> values(double (*f)(const Run&)) const
    {
        std::vector<double> v;
        for (const Run& r : runs)
            v.push_back(f(r));
        return v;
    }
    double med(double (*f)(const Run&)) const { return bench::median(values(f)); }
};

}  // namespace

int main(int argc, char* argv[])
{
    // A count below 1, or one that does not parse, becomes 1.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // The 0 keeps any platform the caller has already set; the probe switch is always forced on.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("KV_BENCH_FIRST_PAINT", "1", 1);

    const std::string dir = bench::programDir();
    Series bare{"bare label", dir + "/bench_startup_bare", {}};
    Series real{"Kelvaron", dir + "/bench_startup_window", {}};

    // Both programs run in the first kWarmUps rounds, but those runs are discarded.
    for (int i = 0; i < kWarmUps + runs; ++i) {
        // Alternate which one goes first, so neither always follows the other.
        Series* order[2] = {&bare, &real};
        // Round 0 runs bare then real, round 1 runs real then bare, and so on.
        if (i % 2)
            std::swap(order[0], order[1]);
        for (Series* s : order) {
            Run run = runOnce(s->program);
            // A single failed run ends the whole benchmark with status 2.
            if (!run.ok) {
                std::fprintf(stderr, "%s: run failed\n%s\n", s->program.c_str(), run.errors.c_str());
                return 2;
            }
            if (i >= kWarmUps)
                s->runs.push_back(std::move(run));
        }
    }

    std::printf("bench_startup: process start to the first painted frame, platform %s, "
                "%d runs each (alternating, after %d warm-ups), medians\n\n",
                std::getenv("QT_QPA_PLATFORM"), runs, kWarmUps);
    struct Row {
        const char* label;
        double (*f)(const Run&);
        const char* unit;
        // Two decimals unless a row says otherwise; the page-fault count uses 0.
        int decimals = 2;
    };
    const Row rows[] = {
        {"spawn -> main()", [](const Run& r) { return r.msTo("main"); }, "ms"},
        {"main() -> QApplication made", [](const Run& r) { return r.msBetween("main", "app"); }, "ms"},
        {"QApplication -> window made", [](const Run& r) { return r.msBetween("app", "window"); }, "ms"},
        {"window made -> shown", [](const Run& r) { return r.msBetween("window", "shown"); }, "ms"},
        {"shown -> first paint event", [](const Run& r) { return r.msBetween("shown", "paint"); }, "ms"},
        {"first paint event -> frame done", [](const Run& r) { return r.msBetween("paint", "frame"); }, "ms"},
        {"spawn -> first frame (total)", [](const Run& r) { return r.msTo("frame"); }, "ms"},
        {"VmHWM at first frame", [](const Run& r) { return bench::mib(r.hwmKiB); }, "MiB"},
        {"VmRSS at first frame", [](const Run& r) { return bench::mib(r.rssKiB); }, "MiB"},
        {"max RSS over the run (wait4)", [](const Run& r) { return bench::mib(r.maxRssKiB); }, "MiB"},
        {"page faults over the run (wait4)", [](const Run& r) { return double(r.faults); }, "", 0},
    };
    std::printf("  %-34s %12s %12s\n", "", bare.name.c_str(), real.name.c_str());
    for (const Row& row : rows)
        std::printf("  %-34s %9.*f %-3s %8.*f %-3s\n", row.label, row.decimals, bare.med(row.f), row.unit, row.decimals,
                    real.med(row.f), row.unit);
    auto total = [](const Run& r) { return r.msTo("frame"); };
    // The spread of the totals, from minimum to maximum, for each program.
    std::printf("  %-34s %5.2f-%-6.2f %5.2f-%-6.2f\n", "  total min-max (ms)", bench::minimum(bare.values(total)),
                bench::maximum(bare.values(total)), bench::minimum(real.values(total)),
                bench::maximum(real.values(total)));

    std::printf("  one page fault on fresh memory costs %.2f us here\n", bench::pageFaultMicroseconds());

    // A ratio of the two medians, not a median of per-run ratios.
    const double ratio = real.med(total) / bare.med(total);
    auto hwm = [](const Run& r) { return bench::mib(r.hwmKiB); };
    const double extra = real.med(hwm) - bare.med(hwm);
    // getenv cannot return null here, because main set the variable with setenv before any run.
    const bool timeCounts = std::string(std::getenv("QT_QPA_PLATFORM")) == "xcb";
    const bool timeMet = !timeCounts || ratio <= kTimeGoal;
    const bool memoryMet = extra <= kMemoryGoalMiB;
    std::printf("\n  %s: start-up time <= %.2fx the bare window: %.2fx (%+.2f ms) ... %s\n",
                timeCounts ? "goal" : "(goal under xcb)", kTimeGoal, ratio, real.med(total) - bare.med(total),
                timeCounts ? bench::verdict(timeMet) : "reported");
    std::printf("  goal: peak memory <= bare window + %.0f MiB:  %+.2f MiB (VmHWM at first frame) ... %s\n",
                kMemoryGoalMiB, extra, bench::verdict(memoryMet));
    // Exits 0 when both goals are met, 1 when either is missed, and 2 after a failed run.
    return timeMet && memoryMet ? 0 : 1;
}
