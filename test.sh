#!/bin/sh
# Builds the program and its tests (incrementally) and runs all tests.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh test
cmake -S . -B build -DKV_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)"
