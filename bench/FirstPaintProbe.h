#pragma once

// The start-up probe of the bare window and of the real one. With
// KV_BENCH_FIRST_PAINT set, the program notes a few moments of its start
// and, once its window has painted the first frame, prints them and its
// memory to standard output and quits. Without the variable it does nothing
// at all, and the program runs as usual.
//
// Output, one "key value" a line:
//   mark <name> <CLOCK_MONOTONIC ns>   (main, app, window, shown, paint, frame)
//   vm-hwm-kib <n>
//   vm-rss-kib <n>

#include "BenchClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace bench {

class StartMarks {
public:
    StartMarks() { mark("main"); }

    static bool enabled() { return std::getenv("KV_BENCH_FIRST_PAINT") != nullptr; }

    void mark(const char* name)
    {
        if (on_)
            marks_.emplace_back(name, monotonicNs());
    }

    void print() const
    {
        for (const auto& [name, ns] : marks_)
            std::printf("mark %s %lld\n", name, static_cast<long long>(ns));
        const ProcMemory memory = readProcMemory();
        std::printf("vm-hwm-kib %ld\nvm-rss-kib %ld\n", memory.hwmKiB, memory.rssKiB);
        std::fflush(stdout);
    }

private:
    bool on_ = enabled();
    std::vector<std::pair<const char*, std::int64_t>> marks_;
};

// Watches the window for its first paint event. The frame is complete (all
// children painted and the backing store flushed) when control comes back
// to the event loop, so the report is made from a zero timer.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(StartMarks& marks, QWidget& window)
        : marks_(marks)
    {
        if (StartMarks::enabled())
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            marks_.mark("paint");
            QTimer::singleShot(0, this, [this] {
                marks_.mark("frame");
                marks_.print();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    StartMarks& marks_;
    bool painted_ = false;
};

}  // namespace bench
