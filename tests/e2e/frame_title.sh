#!/usr/bin/env bash
# End to end under a window manager: the main window's title follows every change of the
# active document window's state that the user makes with the mouse or the Window menu:
# "C++ Quillmark - [d]" while it is maximised, "C++ Quillmark - d" otherwise, "C++ Quillmark"
# without a document window.
#
# Usage: frame_title.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
source "$(dirname "$0")/session.sh"

# Where the buttons of a maximised document window sit at the right of the menu bar, and
# where the title bar of the first cascaded one is, in the main window of the first start
# (960 × 768 pixels, three quarters of the screen).
readonly minimise_button=(908 8) restore_button=(928 8) first_cascaded_title=(150 60)

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with [Quillmark1]"
xdotool windowfocus --sync "$main"

click_at "$main" "${restore_button[@]}"
until_title "$main" 'C++ Quillmark - Quillmark1'
xdotool key alt+w c  # Window > Cascade
xdotool mousemove --sync --window "$main" "${first_cascaded_title[@]}" click --repeat 2 1
until_title "$main" 'C++ Quillmark - [Quillmark1]'
click_at "$main" "${minimise_button[@]}"
until_title "$main" 'C++ Quillmark - Quillmark1'
xdotool key ctrl+n  # a new document, not maximised
until_title "$main" 'C++ Quillmark - Quillmark2'
xdotool key alt+w c
xdotool mousemove --sync --window "$main" "${first_cascaded_title[@]}" click --repeat 2 1
until_title "$main" 'C++ Quillmark - [Quillmark2]'
xdotool key alt+w t  # Window > Tile
until_title "$main" 'C++ Quillmark - Quillmark2'
xdotool key alt+f c  # File > Close
until_title "$main" 'C++ Quillmark - Quillmark1'
xdotool key alt+f c
until_title "$main" 'C++ Quillmark'

exit_quillmark "$main"
echo "PASS"
