#pragma once

// Watches a window's frames for the click benchmark. A frame is the paint
// events of one repaint of the window: Qt paints every widget that needs it
// and flushes the window's backing store in one go, and the frame is done
// when control comes back to the event loop (noted from a zero timer, as
// FirstPaintProbe.h does for the start). The watch also counts the rows a
// list paints (through a RowCountingDelegate in front of the list's own
// delegate) once the list's model has been reset with its expected number
// of rows, so it knows the first frame in which the list shows its entries.
// A frame that paints the list without rows is a frame like any other, but
// not that one.

#include "RowCountingDelegate.h"

#include <QObject>

#include <cstdint>

class QAbstractItemView;
class QEventLoop;
class QWidget;

namespace bench {

class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, QAbstractItemView& list, int expectedRows);
    ~FrameWatch() override;

    // Starts watching one click: what follows is counted from here, until
    // disarm().
    void arm();
    void disarm() { armed_ = false; }
    // Runs the event loop until the frame with the list's rows is done;
    // false when none came within timeoutMs.
    bool waitForRows(int timeoutMs);
    // Runs the event loop until quietMs have passed without a frame (at
    // most a second).
    void settle(int quietMs);

    // Since arm(), CLOCK_MONOTONIC ns; 0 where it has not happened.
    std::int64_t resetNs() const { return resetNs_; }  // the model's last reset
    std::int64_t firstFrameNs() const { return firstFrameNs_; }
    std::int64_t rowsFrameNs() const { return rowsFrameNs_; }
    // Frames since arm(), up to and including the rows' frame, and all.
    int framesToRows() const { return framesToRows_; }
    int frames() const { return frames_; }
    // Rows painted in the rows' frame.
    int rowsInFrame() const { return rowsInRowsFrame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rowPainted(const QModelIndex& index);
    void closeFrame();

    QWidget& window_;
    int expectedRows_;
    RowCountingDelegate delegate_;
    bool armed_ = false;
    bool frameOpen_ = false;
    bool resetSeen_ = false;
    int frames_ = 0;
    int rowsThisFrame_ = 0;
    int framesToRows_ = 0;
    int rowsInRowsFrame_ = 0;
    std::int64_t resetNs_ = 0;
    std::int64_t firstFrameNs_ = 0;
    std::int64_t rowsFrameNs_ = 0;
    QEventLoop* waiting_ = nullptr;  // in waitForRows()
};

}  // namespace bench
