#!/bin/sh
# Builds the program (incrementally) and starts it. A compiler's warning does
# not stop the build here; ./test.sh, in build folders of its own, makes
# warnings errors.
set -eu
cd "$(dirname "$0")"
scripts/deps.sh run
cmake -S . -B build -DKV_WERROR=OFF >/dev/null
cmake --build build -j"$(nproc)" --target kvdatabaze
exec build/kvdatabaze
