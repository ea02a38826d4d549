// Category click benchmark: a mouse click on a category label of the real
// window to the frame in which the list shows the category's entries, with
// a catalogue of 32,767 lines, against a plain Qt program doing the same
// job as one would write it (click_plain.cpp: QFile::readAll,
// QStringDecoder for windows-1250, the lines split at their ends, a
// QStringListModel in a QListView with uniform item sizes, of the size and
// in the place of the program's list).
//
//   bench_click [runs]        (default 61 turns, after 3 warm-ups)
//
// Each side is a process of its own (bench_click_window, bench_click_plain;
// protocol and timing in ClickServer.h), so each has its own memory figures
// and its own cold first click, and neither warms the other's caches. The
// driver takes turns between them, which one goes first alternating. Both
// are timed alike: the clock starts just before the press and stops when
// the frame in which the list paints its rows has been flushed, noted when
// control comes back to the event loop; a frame that paints the list
// without rows does not stop it (FrameWatch.h). The children run on the
// platform QT_QPA_PLATFORM names (offscreen unless told otherwise).
//
// Goals: under xcb, the program's warm click at most 0.5x the plain
// program's (elsewhere reported); the program's frames per click are
// reported (one is the aim). Memory: the program's VmRSS with the category
// loaded, once and after every later click, at most its VmRSS at start +
// 3.5 MiB; the peaks (VmHWM) beside.

#include "BenchCatalogue.h"
#include "BenchClock.h"
#include "SetUp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kLines = 32767;
constexpr double kTimeGoal = 0.5;       // program / plain, under xcb
constexpr double kMemoryGoalMiB = 3.5;  // loaded - at start
constexpr int kWarmUps = 3;
constexpr int kTimeoutMs = 60000;

// Something the benchmark needs failed: main says so and ends with status 2,
// after the children and the folder are gone.
struct CannotRun {
    std::string why;
};

[[noreturn]] void cannotRun(const std::string& why)
{
    throw CannotRun{why};
}

// A child that answers one line for each line it is sent.
class Child {
public:
    Child(std::string name, std::vector<std::string> args)
        : name_(std::move(name))
    {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            cannotRun("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
        if (spawned != 0)
            cannotRun("cannot start " + args[0]);
    }
    ~Child()
    {
        close(to_);
        close(from_);
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The answer's words after its first, which must be `what`.
    std::istringstream ask(const std::string& command, const std::string& what)
    {
        if (!command.empty()) {
            const std::string line = command + "\n";
            if (write(to_, line.data(), line.size()) != ssize_t(line.size()))
                cannotRun(name_ + " does not listen");
        }
        std::string answer = readLine();
        std::istringstream words(answer);
        std::string first;
        words >> first;
        if (first != what)
            cannotRun(name_ + " answered \"" + answer + "\" to \"" + command + "\"");
        return words;
    }

    // Ends the child and waits for it.
    bool quit()
    {
        const char line[] = "quit\n";
        const bool sent = write(to_, line, sizeof line - 1) == ssize_t(sizeof line - 1);
        int status = 0;
        const bool ended = sent && waitpid(pid_, &status, 0) == pid_;
        pid_ = ended ? 0 : pid_;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    std::string readLine()
    {
        const std::int64_t deadline = bench::monotonicNs() + std::int64_t(kTimeoutMs) * 1'000'000;
        for (;;) {
            const std::size_t end = buffer_.find('\n');
            if (end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd p{from_, POLLIN, 0};
            const int left = int((deadline - bench::monotonicNs()) / 1'000'000);
            if (left <= 0 || poll(&p, 1, left) <= 0)
                cannotRun(name_ + " did not answer in time");
            char chunk[512];
            const ssize_t n = read(from_, chunk, sizeof chunk);
            if (n <= 0)
                cannotRun(name_ + " ended");
            buffer_.append(chunk, std::size_t(n));
        }
    }

    std::string name_;
    pid_t pid_ = 0;
    int to_ = -1;
    int from_ = -1;
    std::string buffer_;
};

struct Click {
    double totalMs = 0;
    double resetMs = 0;
    double firstFrameMs = 0;
    double callMs = 0;
    int framesToRows = 0;
    int frames = 0;
    int rows = 0;
};

Click click(Child& child, int turn)
{
    std::istringstream words = child.ask("click " + std::to_string(turn), "click");
    long long total = 0;
    long long reset = 0;
    long long first = 0;
    long long call = 0;
    Click c;
    words >> total >> reset >> first >> call >> c.framesToRows >> c.frames >> c.rows;
    c.totalMs = total / 1e6;
    c.resetMs = reset / 1e6;
    c.firstFrameMs = first / 1e6;
    c.callMs = call / 1e6;
    return c;
}

struct Memory {
    long rssKiB = 0;
    long hwmKiB = 0;
    long anonKiB = 0;  // of VmRSS: anonymous memory, the heap among it
    long fileKiB = 0;  // of VmRSS: pages of files (code, libraries, fonts)
};

Memory memory(Child& child)
{
    std::istringstream words = child.ask("memory", "memory");
    Memory m;
    words >> m.rssKiB >> m.hwmKiB >> m.anonKiB >> m.fileKiB;
    return m;
}

struct Side {
    const char* name;
    std::vector<Click> warm;
    Click cold;

    std::vector<double> values(double Click::*field) const
    {
        std::vector<double> v;
        for (const Click& c : warm)
            v.push_back(c.*field);
        return v;
    }
    double med(double Click::*field) const { return bench::median(values(field)); }
    // "1 (5 of 21), 2 (16 of 21)": which values the warm clicks gave, and
    // how often.
    std::string count(int Click::*field) const
    {
        std::map<int, int> n;
        for (const Click& c : warm)
            ++n[c.*field];
        std::string out;
        for (const auto& [value, clicks] : n) {
            out += (out.empty() ? "" : ", ") + std::to_string(value) + " (" + std::to_string(clicks) + " of "
                   + std::to_string(warm.size()) + ")";
        }
        return out;
    }
};

int run(int runs)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string platform = std::getenv("QT_QPA_PLATFORM");

    // The program folder both sides read from: the catalogue as Dema.dat and
    // Plne.dat ("Demoverze" and "Plné hry").
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir(folder.path()).mkdir(QStringLiteral("Data")))
        cannotRun("no program folder");
    const QByteArray catalogue = bench::makeCatalogue(kLines);
    for (const char* name : {"/Data/Dema.dat", "/Data/Plne.dat"})
        writeFile(folder.path() + QLatin1String(name), catalogue);

    const std::string dir = bench::programDir();
    const std::string lines = std::to_string(kLines);
    Child program("bench_click_window",
                  {dir + "/bench_click_window", QFile::encodeName(folder.path()).toStdString(), lines});
    std::istringstream place = program.ask("", "ready");
    std::string x, y, w, h;
    place >> x >> y >> w >> h;
    Child plain("bench_click_plain",
                {dir + "/bench_click_plain",
                 QFile::encodeName(folder.path() + QStringLiteral("/Data/Dema.dat")).toStdString(), lines, x, y, w, h});
    plain.ask("", "ready");

    Side real{"Kelvaron", {}, {}};
    Side bare{"plain Qt", {}, {}};
    const Memory atStart = memory(program);
    const Memory plainAtStart = memory(plain);
    Memory loaded;
    Memory plainLoaded;
    for (int turn = 0; turn <= kWarmUps + runs; ++turn) {
        const bool programFirst = turn % 2 == 0;
        Click c[2];
        for (int k = 0; k < 2; ++k) {
            if ((k == 0) == programFirst)
                c[0] = click(program, turn);
            else
                c[1] = click(plain, turn);
        }
        if (turn == 0) {
            real.cold = c[0];
            bare.cold = c[1];
            loaded = memory(program);
            plainLoaded = memory(plain);
        } else if (turn > kWarmUps) {
            real.warm.push_back(c[0]);
            bare.warm.push_back(c[1]);
        }
    }
    const Memory reloaded = memory(program);
    const Memory plainReloaded = memory(plain);
    if (!program.quit() || !plain.quit())
        cannotRun("a side did not end well");

    std::printf("bench_click: a click on a category to the frame that shows its %d entries (%lld bytes), "
                "platform %s, %d turns (interleaved, after %d warm-ups), medians\n\n",
                kLines, static_cast<long long>(catalogue.size()), platform.c_str(), runs, kWarmUps);
    std::printf("  %-44s %12s %12s\n", "", real.name, bare.name);
    auto row = [&](const char* what, double Click::*field) {
        std::printf("  %-44s %9.2f ms %9.2f ms\n", what, real.med(field), bare.med(field));
    };
    row("click to the frame with the rows (warm)", &Click::totalMs);
    std::printf("  %-44s %5.2f-%-6.2f %5.2f-%-6.2f\n", "  min-max (ms)", bench::minimum(real.values(&Click::totalMs)),
                bench::maximum(real.values(&Click::totalMs)), bench::minimum(bare.values(&Click::totalMs)),
                bench::maximum(bare.values(&Click::totalMs)));
    row("  QTest's press, release and event pass", &Click::callMs);
    row("  the list's model reset with the entries", &Click::resetMs);
    row("  the first frame done", &Click::firstFrameMs);
    std::printf("  %-44s %9.2f ms %9.2f ms  (%.2fx)\n", "first click of the process (cold)", real.cold.totalMs,
                bare.cold.totalMs, real.cold.totalMs / bare.cold.totalMs);
    std::printf("\n  frames up to the rows' frame, warm (frames (clicks))\n    %-10s %s\n    %-10s %s\n", real.name,
                real.count(&Click::framesToRows).c_str(), bare.name, bare.count(&Click::framesToRows).c_str());
    std::printf("  frames of the whole click, warm\n    %-10s %s\n    %-10s %s\n", real.name,
                real.count(&Click::frames).c_str(), bare.name, bare.count(&Click::frames).c_str());
    std::printf("  rows painted in the rows' frame, warm\n    %-10s %s\n    %-10s %s\n", real.name,
                real.count(&Click::rows).c_str(), bare.name, bare.count(&Click::rows).c_str());
    std::printf("  cold: %s %d frames up to the rows' frame (%d in all), %s %d (%d)\n", real.name,
                real.cold.framesToRows, real.cold.frames, bare.name, bare.cold.framesToRows, bare.cold.frames);

    std::printf("\n  %-38s %20s %20s\n", "memory (MiB)", real.name, bare.name);
    std::printf("  %-38s %20s %20s\n", "", "VmRSS  VmHWM", "VmRSS  VmHWM");
    auto memoryRow = [](const std::string& what, const Memory& a, const Memory& b) {
        std::printf("    %-36s %13.2f %6.2f %13.2f %6.2f\n", what.c_str(), bench::mib(a.rssKiB), bench::mib(a.hwmKiB),
                    bench::mib(b.rssKiB), bench::mib(b.hwmKiB));
    };
    const std::string allClicks = "after " + std::to_string(kWarmUps + runs) + " more clicks";
    memoryRow("window at start", atStart, plainAtStart);
    memoryRow("after the first click", loaded, plainLoaded);
    memoryRow(allClicks, reloaded, plainReloaded);
    std::printf("  %-38s %20s %20s\n", "above the start", "VmRSS (anon + file)", "VmRSS (anon + file)");
    auto above = [](const std::string& what, const Memory& a, const Memory& a0, const Memory& b, const Memory& b0) {
        std::printf("    %-36s %+6.2f (%+5.2f %+5.2f) %+6.2f (%+5.2f %+5.2f)\n", what.c_str(),
                    bench::mib(a.rssKiB - a0.rssKiB), bench::mib(a.anonKiB - a0.anonKiB),
                    bench::mib(a.fileKiB - a0.fileKiB), bench::mib(b.rssKiB - b0.rssKiB),
                    bench::mib(b.anonKiB - b0.anonKiB), bench::mib(b.fileKiB - b0.fileKiB));
    };
    above("after the first click", loaded, atStart, plainLoaded, plainAtStart);
    above(allClicks, reloaded, atStart, plainReloaded, plainAtStart);
    std::printf("    %-36s %+6.2f %20s %+6.2f\n", "peak (VmHWM)", bench::mib(reloaded.hwmKiB - atStart.rssKiB), "",
                bench::mib(plainReloaded.hwmKiB - plainAtStart.rssKiB));
    const double rssOnce = bench::mib(loaded.rssKiB - atStart.rssKiB);
    const double rssAfter = bench::mib(reloaded.rssKiB - atStart.rssKiB);

    const double ratio = real.med(&Click::totalMs) / bare.med(&Click::totalMs);
    const bool timeCounts = platform == "xcb";
    const bool timeMet = !timeCounts || ratio <= kTimeGoal;
    const double rssMost = std::max(rssOnce, rssAfter);
    const bool memoryMet = rssMost <= kMemoryGoalMiB;
    std::printf("\n  %s: warm click <= %.1fx the plain program's: %.2fx ... %s\n",
                timeCounts ? "goal" : "(goal under xcb)", kTimeGoal, ratio,
                timeCounts ? bench::verdict(timeMet) : "reported");
    std::printf("  frames of the program's click up to its rows (one is the aim): %s; cold %d ... reported\n",
                real.count(&Click::framesToRows).c_str(), real.cold.framesToRows);
    std::printf("  goal: memory with the category loaded <= start + %.1f MiB: VmRSS %+.2f MiB at most ... %s\n",
                kMemoryGoalMiB, rssMost, bench::verdict(memoryMet));
    return timeMet && memoryMet ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    try {
        return run(argc > 1 ? std::max(1, std::atoi(argv[1])) : 61);
    } catch (const CannotRun& e) {
        std::fprintf(stderr, "bench_click: %s\n", e.why.c_str());
        return 2;
    }
}
