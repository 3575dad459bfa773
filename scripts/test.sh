#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under one ctest: the Linux unit, window,
# smoke and bounded fuzz runs, and the Windows build's tests under wine (its unit and window
# tests, the Windows back end against wine's services, and a smoke run of the portable folder).
# ZEV_WINDOWS=0 leaves the Windows build out. ctest's summary is the last thing printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ "${ZEV_WINDOWS:-1}" = 0 ]; then
  "$top/scripts/build.sh" -DZEV_WINDOWS_BUILD=
else
  "$top/scripts/build.sh" -DZEV_WINDOWS_BUILD="$top/build/windows"
  "$top/scripts/build-windows.sh"
fi
cd "$top/build"
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 300
