#!/bin/sh
# Builds the benchmarks and runs them all, offscreen, one after the other.
#   bench/run-all.sh [build-dir]     (default: build-bench in the repository)
# A build directory that has no cache yet is configured as a Release build.
# Exits 1 when any goal is missed, 2 when a benchmark could not run.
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

export QT_QPA_PLATFORM=offscreen

status=0
for b in bench_startup bench_category bench_search; do
    echo
    rc=0
    "$build/bench/$b" || rc=$?
    if [ "$rc" -gt "$status" ]; then
        status=$rc
    fi
done
echo
case $status in
    0) echo "all benchmark goals met" ;;
    1) echo "some benchmark goals missed" ;;
    *) echo "a benchmark failed to run" ;;
esac
exit "$status"
