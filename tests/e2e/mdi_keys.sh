#!/usr/bin/env bash
# End to end under a window manager: the keys of the classic MDI client reach the program with
# the focus in a template box. Ctrl+F6 and Ctrl+Tab go to the next document window,
# Ctrl+Shift+F6 to the previous one (in the order of the Window menu, round the end), and
# Ctrl+F4 closes the active one; the maximised window's title in the main window's shows
# which one is active.
#
# Usage: mdi_keys.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
source "$(dirname "$0")/session.sh"

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with [Quillmark1]"
xdotool windowfocus --sync "$main" key ctrl+n
until_title "$main" 'C++ Quillmark - [Quillmark2]'
xdotool key ctrl+n
until_title "$main" 'C++ Quillmark - [Quillmark3]'

# Usage: press KEY TITLE_OF_THE_WINDOW_IT_LEADS_TO
press() {
    xdotool key "$1"
    until_title "$main" "C++ Quillmark - [$2]"
}
press ctrl+F6 Quillmark1
press ctrl+Tab Quillmark2
press ctrl+shift+F6 Quillmark1
press ctrl+shift+F6 Quillmark3
press ctrl+F6 Quillmark1

xdotool key ctrl+F4
until_title "$main" 'C++ Quillmark - [Quillmark3]'
press ctrl+F6 Quillmark2
xdotool key ctrl+F4
until_title "$main" 'C++ Quillmark - [Quillmark3]'
xdotool key ctrl+F4
until_title "$main" 'C++ Quillmark'

exit_quillmark "$main"
echo "PASS"
