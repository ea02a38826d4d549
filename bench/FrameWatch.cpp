/*
 * Groups paint events into frames and times a click by them. An application-wide filter opens a
 * frame at the window's first paint and closes it from a zero timer. The delegate and a modelReset
 * handler mark when the list's new rows are painted, and waitForRows and settle run nested event
 * loops over that state.
 */
#include "FrameWatch.h"

#include "BenchClock.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

namespace bench {

FrameWatch::FrameWatch(QWidget& window, QAbstractItemView& list, int expectedRows)
    : window_(window)
    , expectedRows_(expectedRows)
    , delegate_(list, [this](const QModelIndex& index) { rowPainted(index); })
{
    // Watches the model the list has now. Resets while disarmed are ignored, and each later reset
    // overwrites resetNs_, so it holds the last one.
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, this, [this] {
        if (!armed_)
            return;
        resetSeen_ = true;
        resetNs_ = monotonicNs();
    });
    // Every widget's paint events, the window's children included.
    qApp->installEventFilter(this);
}

FrameWatch::~FrameWatch()
{
    qApp->removeEventFilter(this);
}

void FrameWatch::arm()
{
    armed_ = true;
    resetSeen_ = false;
    frames_ = 0;
    rowsThisFrame_ = 0;
    framesToRows_ = 0;
    rowsInRowsFrame_ = 0;
    resetNs_ = firstFrameNs_ = rowsFrameNs_ = 0;
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !frameOpen_ && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == &window_) {
        frameOpen_ = true;
        rowsThisFrame_ = 0;
        // frames_ counts whether armed or not; settle() relies on that to see frames, and arm()
        // zeroes it.
        ++frames_;
        QTimer::singleShot(0, this, [this] { closeFrame(); });
    }
    return QObject::eventFilter(watched, event);
}

void FrameWatch::rowPainted(const QModelIndex& index)
{
    if (armed_ && resetSeen_ && index.model()->rowCount() == expectedRows_)
        ++rowsThisFrame_;
}

void FrameWatch::closeFrame()
{
    frameOpen_ = false;
    if (!armed_)
        return;
    const std::int64_t now = monotonicNs();
    if (frames_ == 1)
        firstFrameNs_ = now;
    if (rowsThisFrame_ > 0 && rowsFrameNs_ == 0) {
        rowsFrameNs_ = now;
        framesToRows_ = frames_;
        rowsInRowsFrame_ = rowsThisFrame_;
        if (waiting_)
            waiting_->quit();
    }
}

bool FrameWatch::waitForRows(int timeoutMs)
{
    // The rows may already have come while the click was handled. Otherwise a nested loop runs
    // until closeFrame or the loop-owned timer quits it.
    if (rowsFrameNs_ == 0) {
        QEventLoop loop;
        waiting_ = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        waiting_ = nullptr;
    }
    return rowsFrameNs_ != 0;
}

void FrameWatch::settle(int quietMs)
{
    const std::int64_t until = monotonicNs() + 1'000'000'000;
    for (;;) {
        const int before = frames_;
        QEventLoop loop;
        QTimer::singleShot(quietMs, &loop, &QEventLoop::quit);
        loop.exec();
        // With quietMs 25, a frame during a 25 ms wait starts another wait. The one-second limit
        // is checked only after a wait, so it can be passed by up to quietMs.
        if (frames_ == before || monotonicNs() > until)
            return;
    }
}

}  // namespace bench
