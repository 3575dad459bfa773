#!/usr/bin/env bash
# Makes a fresh wine prefix for the tests: initialised, and with the environment that Qt reads
# there (wine hands Windows programs the environment of the prefix's HKCU\Environment, not the
# QT_* variables of the calling shell).
set -euo pipefail
run=$1
prefix=$2
rm -rf "$prefix"
mkdir -p "$prefix"
"$run" wineboot -i >/dev/null 2>&1
setenv() { "$run" reg add 'HKCU\Environment' /v "$1" /t REG_SZ /d "$2" /f >/dev/null 2>&1; }
# The offscreen platform reads the font files of one folder, not of its sub-folders: it gets a
# folder of links to Debian's TrueType fonts.
mkdir -p "$prefix/qtfonts"
find /usr/share/fonts/truetype -name '*.ttf' -exec ln -sf {} "$prefix/qtfonts/" \;
setenv QT_QPA_FONTDIR "$("$run" winepath -w "$prefix/qtfonts" 2>/dev/null | tr -d '\r')"
# QtTest and qDebug write to the console, not to the debugger's output.
setenv QT_FORCE_STDERR_LOGGING 1
WINEPREFIX=$prefix WINEDEBUG=-all wineserver -w
touch "$prefix/zevrolan-ready"
