#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 into build/windows: zevrolan.exe, its tests,
# and the portable folder build/windows/Zevrolan (the program, its DLLs, Qt's plugins and the
# starting data files); `cmake --install build/windows` lays out the same in portable-windows/.
# The Qt, libjpeg and GoogleTest it links come from scripts/mingw-sdk.sh (built once, cached).
# Warnings are not errors here: the code is held to that by the Linux build (clang), and GCC
# warns of things clang does not.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
sdk=$("$top/scripts/mingw-sdk.sh" | tail -n1)
cmake -S "$top" -B "$top/build/windows" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$sdk/qt;$sdk/jpeg;$sdk/gtest" \
      -DQT_HOST_PATH=/usr \
      -DCMAKE_INSTALL_PREFIX="$top/portable-windows" "$@" >/dev/null
cmake --build "$top/build/windows" --parallel "$(nproc)"
