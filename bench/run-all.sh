#!/bin/sh
# Builds the benchmarks and runs them all, one after the other: the start-up
# offscreen and under an X server of its own (Xvfb, the xcb platform), the
# category click under that X server and offscreen, the loading and the
# search offscreen. Every benchmark's output is printed as it comes.
#   bench/run-all.sh [build-dir]     (default: build-bench in the repository)
# A build directory that has no cache yet is configured as a Release build.
# Exits 0 only when every goal is met; 1 when any goal is missed, 2 when a
# benchmark could not run.
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build-bench}
mkdir -p "$build"
build=$(cd "$build" && pwd)

# The build's output is shown only when it fails.
configure() {
    if [ -f "$build/CMakeCache.txt" ]; then
        cmake -S "$repo" -B "$build"
    else
        cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release
    fi
}
log=$(mktemp)
if ! configure >"$log" 2>&1 \
    || ! cmake --build "$build" -j"$(nproc)" --target bench_startup bench_click bench_load bench_search >>"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    echo "the benchmarks could not be built"
    exit 2
fi
rm -f "$log"
echo "built in $build ($(grep -m1 '^CMAKE_BUILD_TYPE' "$build/CMakeCache.txt" | cut -d= -f2))"

# The machine the figures come from, and how busy it is as they start.
cpu=$(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')
vm=""
if grep -qw hypervisor /proc/cpuinfo; then
    vm=", virtual machine"
fi
echo "machine: $(nproc) cores, ${cpu:-unknown CPU}$vm; load average $(cut -d' ' -f1-3 /proc/loadavg)"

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

# An X server of our own, on the first free display it finds. Its screen is
# wide enough that the click benchmark's two windows (the program's in the
# middle of the screen, the plain one at the top left) do not overlap.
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
Xvfb -displayfd 3 -screen 0 2560x1440x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=$(head -n 1 "$work/display" || true)

no_x_server() {
    echo "$1: no X server (Xvfb) could be started"
    cat "$work/xvfb.log"
    note 2
}

QT_QPA_PLATFORM=offscreen run "$build/bench/bench_startup"
if [ -n "$display" ]; then
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb run "$build/bench/bench_startup"
    DISPLAY=":$display" QT_QPA_PLATFORM=xcb run "$build/bench/bench_click"
else
    no_x_server bench_startup
    no_x_server bench_click
fi
QT_QPA_PLATFORM=offscreen run "$build/bench/bench_click"
QT_QPA_PLATFORM=offscreen run "$build/bench/bench_load"
QT_QPA_PLATFORM=offscreen run "$build/bench/bench_search"

echo
case $status in
    0) echo "all benchmark goals met" ;;
    1) echo "some benchmark goals missed" ;;
    *) echo "a benchmark failed to run" ;;
esac
exit "$status"
