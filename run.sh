#!/bin/sh
# Builds the program (incrementally) and starts it.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh run
cmake -S . -B build -DKV_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)" --target kvdatabaze
exec build/kvdatabaze
