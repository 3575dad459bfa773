#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, benchmarks or fuzz targets, and
# warnings are not errors) into build-run/, lays out the portable program folder portable/
# (the program file beside its data files; starting data files only where missing) and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
opts=()
command -v ninja >/dev/null 2>&1 && opts+=(-G Ninja)
command -v clang++ >/dev/null 2>&1 && opts+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
[ -f "$top/build-run/CMakeCache.txt" ] && opts=() # keep the generator and compiler it was made with
cmake -S "$top" -B "$top/build-run" "${opts[@]}" \
      -DZEV_TESTS=OFF -DZEV_WERROR=OFF -DCMAKE_INSTALL_PREFIX="$top/portable" >/dev/null
cmake --build "$top/build-run" --parallel "$(nproc)"
cmake --install "$top/build-run" >/dev/null
exec "$top/portable/zevrolan"
