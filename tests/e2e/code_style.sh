#!/usr/bin/env bash
# End to end on a real X server, by keyboard: "Code &Style..." of the "Cl&ass" menu sets a code
# style, "C&reate Class" writes a class in it, "Save Description &As..." saves its description,
# from which quillmark-gen writes the same files. "&Open Description..." in a new document
# window opens that description, whose Create Class writes them once more; the style is in the
# profile after the program's exit.
#
# Usage: code_style.sh PATH_TO_QUILLMARK PATH_TO_QUILLMARK_GEN
set -euo pipefail

readonly quillmark=$1
readonly gen=$2
source "$(dirname "$0")/session.sh"

export SOURCE_DATE_EPOCH=826034820 TZ=UTC
mkdir "$work/opened" "$work/gen"

start_quillmark "$quillmark"
main=$(window '^C\+\+ Quillmark - \[Quillmark1\]$') || fail "no main window with Quillmark1"

xdotool windowfocus --sync "$main" key alt+a s  # "Cl&ass", "Code &Style..."
focus '^Code Style$'
xdotool key alt+p  # "Use #&pragma once"
xdotool key alt+n
xdotool type --delay 20 'geo::shapes'
xdotool key alt+x ctrl+a  # "Header e&xtension:", its text selected
xdotool type --delay 20 '.hpp'
xdotool key Return
until_gone '^Code Style$'

xdotool windowfocus --sync "$main" key alt+r  # "C&reate Class"
focus '^Create Class$'
xdotool key Tab  # from Cancel to the class name
xdotool type --delay 20 'CShape'
xdotool key alt+l
xdotool type --delay 20 "$work/Shape"
xdotool key Return
until_gone '^Create Class$'

xdotool windowfocus --sync "$main" key alt+a a  # "Save Description &As...": Shape.json offered
focus '^Save As$'
xdotool key Return
until_gone '^Save As$'

xdotool windowfocus --sync "$main" key ctrl+n
main2=$(window '^C\+\+ Quillmark - \[?Quillmark2\]?$') || fail "no second document window"
xdotool windowfocus --sync "$main2" key alt+a o  # "&Open Description..."
focus '^Open$'
xdotool type --delay 20 "$work/Shape.json"
xdotool key Return
until_gone '^Open$'
xdotool key alt+r
focus '^Create Class$'
xdotool key alt+l ctrl+a
xdotool type --delay 20 "$work/opened/Shape"
xdotool key Return
until_gone '^Create Class$'
exit_quillmark "$main2"

"$gen" -o "$work/gen/Shape" "$work/Shape.json" || fail "quillmark-gen refused the saved description"
for ext in hpp cpp; do
    cmp "$work/Shape.$ext" "$work/gen/Shape.$ext" || fail "quillmark-gen's Shape.$ext differs"
    cmp "$work/Shape.$ext" "$work/opened/Shape.$ext" || fail "the opened description's Shape.$ext differs"
done
grep -q $'^// Header File Shape.hpp\r$' "$work/Shape.hpp" || fail "Shape.hpp names another file"
grep -q $'^#pragma once\r$' "$work/Shape.hpp" || fail "no #pragma once"
profile="$XDG_CONFIG_HOME/quillmark/quillmark.ini"
grep -qx 'namespace=geo::shapes' "$profile" || fail "the profile lacks the namespace"
grep -qx 'headerExtension=.hpp' "$profile" || fail "the profile lacks the header extension"
echo "PASS"
