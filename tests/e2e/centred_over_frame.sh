#!/usr/bin/env bash
# End to end under a window manager: the About box of the first start, the Code Style dialog,
# and the message that the settings file is damaged, stand centred over the main window where
# openbox has placed it (in the middle of the screen), not where the program would have put it
# before that.
#
# Usage: centred_over_frame.sh PATH_TO_QUILLMARK
set -euo pipefail

readonly quillmark=$1
source "$(dirname "$0")/session.sh"

# Window decorations differ between the main window and a dialog: the centres may differ by
# a title bar's height.
readonly tolerance=24

# Usage: expect_centred_over MAIN_WINDOW WINDOW WHAT
expect_centred_over() {
    local mx my mw mh x y w h
    read -r mx my mw mh < <(geometry_of "$1")
    read -r x y w h < <(geometry_of "$2")
    # Centred over a main window at the screen's origin would prove nothing.
    ((mx > tolerance && my > tolerance)) || fail "main window at $mx,$my"
    local dx=$((x + w / 2 - mx - mw / 2)) dy=$((y + h / 2 - my - mh / 2))
    ((dx * dx <= tolerance * tolerance && dy * dy <= tolerance * tolerance)) ||
        fail "$3 at $x,$y ($w x $h), off the main window's centre by $dx,$dy"
}

launch_quillmark "$quillmark"
about=$(window '^About Quillmark$') || fail "no About box"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with [Quillmark1]"
expect_centred_over "$main" "$about" "the About box"
xdotool windowfocus --sync "$about" key Return
until_gone '^About Quillmark$'
xdotool windowfocus --sync "$main" key alt+a s  # "Cl&ass", "Code &Style..."
style=$(window '^Code Style$') || fail "no Code Style dialog"
expect_centred_over "$main" "$style" "the Code Style dialog"
xdotool windowfocus --sync "$style" key Escape
until_gone '^Code Style$'
exit_quillmark "$main"

printf '\0\1 not a settings file' >"$XDG_CONFIG_HOME/quillmark/quillmark.ini"
launch_quillmark "$quillmark"
message=$(window '^C\+\+ Quillmark$') || fail "no message about the damaged settings"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with [Quillmark1]"
expect_centred_over "$main" "$message" "the message"
xdotool windowfocus --sync "$message" key Return
about=$(window '^About Quillmark$') || fail "no About box after the message"
xdotool windowfocus --sync "$about" key Return
until_gone '^About Quillmark$'
exit_quillmark "$main"
echo "PASS"
