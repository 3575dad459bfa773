#!/usr/bin/env bash
# Configures and builds everything (program, tests, benchmarks, fuzz targets) into build/ with
# clang (the fuzz targets need it), warnings as errors.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" "$top/scripts/debian-packages.txt" "$top/scripts/debian-packages-tests.txt"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DZEV_TESTS=ON -DZEV_WERROR=ON "$@" >/dev/null
cmake --build "$top/build" --parallel "$(nproc)"
