#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (unit, window, smoke and the bounded fuzz
# runs) under ctest; ctest's summary is the last thing printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/build"
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 300
