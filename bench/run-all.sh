#!/bin/sh
# Builds the benchmarks and runs them all, one after the other: the start-up
# offscreen and under an X server of its own (Xvfb), the category click and
# the search offscreen.
#   bench/run-all.sh [build-dir]     (default: build-bench in the repository)
# A build directory that has no cache yet is configured as a Release build.
# Exits 0 only when every goal is met; 1 when any goal is missed, 2 when a
# benchmark could not run.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-bench}
mkdir -p "$build"
build=$(cd "$build" && pwd)

if [ -f "$build/CMakeCache.txt" ]; then
    cmake -S "$repo" -B "$build" >/dev/null
else
    cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target bench_startup bench_category bench_search

status=0
note() {
    if [ "$1" -gt "$status" ]; then
        status=$1
    fi
}
run() {
    echo
    rc=0
    "$@" || rc=$?
    note "$rc"
}

# An X server of our own, on the first free display it finds.
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=$(head -n 1 "$work/display" || true)

QT_QPA_PLATFORM=offscreen run "$build/bench/bench_startup"
if [ -n "$display" ]; then
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb run "$build/bench/bench_startup"
else
    echo "bench_startup: no X server (Xvfb) could be started"
    cat "$work/xvfb.log"
    note 2
fi
QT_QPA_PLATFORM=offscreen run "$build/bench/bench_category"
QT_QPA_PLATFORM=offscreen run "$build/bench/bench_search"

echo
case $status in
    0) echo "all benchmark goals met" ;;
    1) echo "some benchmark goals missed" ;;
    *) echo "a benchmark failed to run" ;;
esac
exit "$status"
