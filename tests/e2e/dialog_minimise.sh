#!/usr/bin/env bash
# End to end under a window manager: a dialog offers move and close only. Openbox still
# minimises any window on request, and takes a modal dialog's owner down with it; the About
# box, a message box and a dialog of the program come back at once, with the main window,
# and still answer their keys.
#
# Usage: dialog_minimise.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
source "$(dirname "$0")/session.sh"

# Whether window $1 is on the screen and not minimised.
shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' &&
        ! xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN
}

# Asks the window manager to minimise dialog $1 (named $3) of main window $2, waits until it
# did, then until both windows are back. xprop prints WM_STATE once at the start and again at
# each change; it may read Normal again by the time it looks, as the dialog comes back at
# once, so a second print is the sign of the minimise.
expect_minimise_refused() {
    local deadline=$((SECONDS + limit)) spy
    xprop -spy -id "$1" WM_STATE >"$work/wm_state" 2>/dev/null &
    spy=$!
    until [[ $(grep -c 'window state:' "$work/wm_state") -ge 1 ]]; do
        ((SECONDS < deadline)) || fail "no WM_STATE on $3"
        sleep 0.01
    done
    xdotool windowminimize "$1"
    until [[ $(grep -c 'window state:' "$work/wm_state") -ge 2 ]]; do
        ((SECONDS < deadline)) || fail "the window manager did not minimise $3"
        sleep 0.01
    done
    kill "$spy"
    wait "$spy" 2>/dev/null || true
    until shown "$1" && shown "$2"; do
        ((SECONDS < deadline)) || fail "$3 stayed minimised"
        sleep 0.05
    done
}

# A damaged settings file: a message box before the About box.
mkdir -p "$XDG_CONFIG_HOME/quillmark"
printf '\0\1 not a settings file' >"$XDG_CONFIG_HOME/quillmark/quillmark.ini"
launch_quillmark "$quillmark"
message=$(window '^C\+\+ Quillmark$') || fail "no message about the damaged settings"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window"
expect_minimise_refused "$message" "$main" "the message box"
xdotool windowfocus --sync "$message" key Return
about=$(window '^About Quillmark$') || fail "no About box"
expect_minimise_refused "$about" "$main" "the About box"
xdotool windowfocus --sync "$about" key Return
until_gone '^About Quillmark$'

xdotool windowfocus --sync "$main" key alt+r  # Create Class
dialog=$(window '^Create Class$') || fail "no Create Class dialog"
expect_minimise_refused "$dialog" "$main" "the Create Class dialog"
xdotool windowfocus --sync "$dialog" key Escape
until_gone '^Create Class$'
exit_quillmark "$main"
echo "PASS"
