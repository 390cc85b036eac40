#!/bin/sh
# Runs a command (the Windows tests) with a fresh Wine prefix in the Windows build folder and
# one Wine server kept up for the whole run, ended afterwards. Started here, with its output
# going nowhere, the server and Wine's own services are not started again by each test program
# and do not hold CTest's pipes open after the program has ended.
#
# usage: wine-session.sh BUILD_WINDOWS COMMAND...
set -eu
build=$(realpath "$1")
shift
export WINEPREFIX="$build/wine-prefix"
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
"$build/run-under-wine" wineboot --init </dev/null >/dev/null 2>&1
# The window tests need no X server: Wine's null display driver gives them windows, input
# and drawing of their own. (The end-to-end test makes a prefix of its own on an X server.)
# The desktop that wineboot started chose its driver before; the server and Wine's services
# start again, here as above, so that the default desktop takes the null driver too.
"$build/run-under-wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f \
  </dev/null >/dev/null 2>&1
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p </dev/null >/dev/null 2>&1
"$build/run-under-wine" wineboot --init </dev/null >/dev/null 2>&1
"$@"
