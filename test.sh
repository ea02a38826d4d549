#!/bin/sh
# Builds the program and its tests (incrementally) and runs all tests, three
# times over:
#   build-test/  the program as it ships (warnings are errors);
#   build-asan/  the same tests under AddressSanitizer and
#                UndefinedBehaviorSanitizer: any report fails its test;
#   build-fuzz/  the libFuzzer targets (clang), each run for a bounded time
#                from its seeds in fuzz/corpus.
# Every stage runs even when an earlier one failed; the script fails if any
# did. KV_FUZZ_SECONDS (default 60) sets how long each fuzz target runs.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh test
jobs=$(nproc)
fuzz_seconds=${KV_FUZZ_SECONDS:-60}

# A sanitizer report ends the process with an error status, which fails the
# test. Leaks that system libraries keep for the process's life are listed,
# with reasons, in scripts/lsan.supp.
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
LSAN_OPTIONS="suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

failed=""
passed_count=0
failed_count=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run_tests() {
    echo "=== tests in $1"
    dir=$1
    shift
    (cd "$dir" && ctest --output-on-failure -j"$jobs" "$@") >"$log" 2>&1 || failed="$failed $dir"
    cat "$log"
    # "100% tests passed, 0 tests failed out of 15"
    summary=$(grep -E "tests passed, [0-9]+ tests failed out of [0-9]+" "$log" | tail -n 1)
    bad=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')
    all=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/')
    if [ -n "$summary" ]; then
        passed_count=$((passed_count + all - bad))
        failed_count=$((failed_count + bad))
    fi
}

cmake -S . -B build-test -DKV_WERROR=ON >/dev/null
cmake --build build-test -j"$jobs"
run_tests build-test

cmake -S . -B build-asan -DKV_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
run_tests build-asan

cmake -S . -B build-fuzz -DKV_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build build-fuzz -j"$jobs" --target kv_fuzzers
run_tests build-fuzz -L fuzz
# How much each fuzz target got through.
awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 } /^stat::(number_of_executed_units|average_exec_per_sec|new_units_added):/ { print "  " name ": " $0 }' \
    build-fuzz/Testing/Temporary/LastTest.log

if [ -n "$failed" ]; then
    echo "FAILED in:$failed"
    echo "$passed_count passed, $failed_count failed"
    exit 1
fi
echo "$passed_count passed, $failed_count failed"
