#!/usr/bin/env bash
# Starts the test prefix's wine server for the run and seeds the prefix's registry with the keys
# the back-end tests read, through wine's own reg command, as an installer would leave them.
set -euo pipefail
run=$1
prefix=$2
trap 'echo "seed-registry: line $LINENO failed: $BASH_COMMAND" >&2' ERR
# A server still running in the prefix (the build's test discovery, an earlier run) would make
# the persistent one refuse to start: it is ended first.
WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
# A server that stays for the whole run, until the cleanup stops it (its output away from
# ctest, which would wait for it).
WINEPREFIX=$prefix WINEDEBUG=-all wineserver -p </dev/null >/dev/null 2>&1
# Every output away from ctest: the services wine starts for reg stay as long as the server.
reg() { "$run" reg "$@" /f </dev/null >/dev/null 2>&1; }
u='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
reg add "$u\\ZevText" /v DisplayName /t REG_SZ /d 'Zevrolan Café Edition'
reg add "$u\\ZevNumber" /v DisplayName /t REG_DWORD /d 7
reg add "$u\\ZevNoName" /v Publisher /t REG_SZ /d Nobody
v='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
reg add "$v" /v ProductName /t REG_SZ /d 'Windows 7 Professional'
reg add "$v" /v CurrentVersion /t REG_SZ /d 6.1
t='HKCU\Software\Zevrolan\Test'
reg delete "$t" >/dev/null 2>&1 || true
reg add "$t" /v Text /t REG_SZ /d abc
reg add "$t" /v Expand /t REG_EXPAND_SZ /d '%TEMP%\x'
reg add "$t" /v Number /t REG_DWORD /d 4294967295
reg add "$t" /v Binary /t REG_BINARY /d 010203
reg add "$t" /v Empty /t REG_SZ /d ''
reg add "$t\\Alpha"
reg add "$t\\Beta"
echo "registry seeded"
